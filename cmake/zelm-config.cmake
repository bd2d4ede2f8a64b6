include("${CMAKE_CURRENT_LIST_DIR}/zelm-targets.cmake")
