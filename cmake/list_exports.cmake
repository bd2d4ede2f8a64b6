# Derives the list of exports from the prototypes in the public header.
#
#   cmake -DINCLUDE_DIR=DIR -DOUTPUT_DIR=DIR -P list_exports.cmake
#
# exports.inc  one ZELM_EXPORT(slot, name, argument bytes on 32-bit Windows, "parameter names") per operation
# exports.def  the DLL's undecorated names and their ordinals, which follow the byte order of the names

set(names zelmGetLibVersion)
set(bytes_zelmGetLibVersion 0)

file(GLOB headers "${INCLUDE_DIR}/zelm/*.h")
foreach(header IN LISTS headers)
    file(READ "${header}" text)
    string(REGEX MATCHALL "\nZelmStatus ZELM_API[ \n]+zelm[A-Za-z0-9_]+\\([^)]*\\)" prototypes "${text}")
    foreach(prototype IN LISTS prototypes)
        string(REGEX MATCH "(zelm[A-Za-z0-9_]+)\\(([^)]*)\\)" _ "${prototype}")
        set(name "${CMAKE_MATCH_1}")
        set(parameters "${CMAKE_MATCH_2},")
        list(APPEND names ${name})

        # Every argument takes one 4-byte slot, a double two.
        string(REGEX MATCHALL ",|double " slots "${parameters}")
        list(LENGTH slots slot_count)
        math(EXPR bytes_${name} "4 * ${slot_count}")

        string(REGEX MATCHALL "[A-Za-z0-9]+," parameter_names "${parameters}")
        string(REGEX REPLACE ",;?" " " parameters_${name} "${parameter_names}")
    endforeach()
endforeach()
list(SORT names)

set(inc "")
set(def "EXPORTS\n")
set(ordinal 0)
set(slot 0)
foreach(name IN LISTS names)
    math(EXPR ordinal "${ordinal} + 1")
    string(APPEND def "    ${name}@${bytes_${name}} @${ordinal} == ${name}\n")
    if(NOT name STREQUAL "zelmGetLibVersion") # exported directly, without an entry
        string(APPEND inc "ZELM_EXPORT(${slot}, ${name}, ${bytes_${name}}, \"${parameters_${name}}\")\n")
        math(EXPR slot "${slot} + 1")
    endif()
endforeach()

file(WRITE "${OUTPUT_DIR}/exports.inc" "${inc}")
file(WRITE "${OUTPUT_DIR}/exports.def" "${def}")
