# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# velmoth_add_tool_test(NAME name TOOLS program... COMMAND command...)
# A test that needs programs other than the build's own. Where one of them is not on the PATH, the
# test still appears, reported skipped with the names of the missing programs: it never passes
# without having checked. The programs are looked for at each configure, so installing one and
# configuring again brings the test back.
function(velmoth_add_tool_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" NAME "TOOLS;COMMAND")
    set(missing)
    foreach(tool IN LISTS arg_TOOLS)
        find_program(VELMOTH_PROGRAM_${tool} ${tool})
        mark_as_advanced(VELMOTH_PROGRAM_${tool})
        if(NOT VELMOTH_PROGRAM_${tool})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        add_test(NAME ${arg_NAME}
                 COMMAND ${CMAKE_COMMAND} -E echo "Skipped: not on the PATH: ${missing}")
        set_tests_properties(${arg_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "^Skipped: ")
    else()
        add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    endif()
endfunction()
