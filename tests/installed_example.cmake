# Installs the library, builds the example against the installed copy, and runs it.
set(prefix "${WORK_DIR}/prefix")
set(COMMAND_OPTIONS COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" ${COMMAND_OPTIONS})
# The program goes beside the DLLs, where Windows looks for them.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${EXAMPLE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
            "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-DCMAKE_PREFIX_PATH=${prefix}"
            "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${prefix}/bin"
    ${COMMAND_OPTIONS})
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/build" ${COMMAND_OPTIONS})
execute_process(COMMAND ${EMULATOR} "${prefix}/bin/example${SUFFIX}" OUTPUT_VARIABLE output ${COMMAND_OPTIONS})
if(NOT output MATCHES "1 2 3\r?\n3 2 1")
    message(FATAL_ERROR "The example printed:\n${output}")
endif()
