# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# velmoth_add_tool_test(NAME name [TOOLS program...] [FILES path...] COMMAND command...)
# A test that needs programs other than the build's own, or files of the system's (the sources of
# a locale). Where a program is not on the PATH or a file is missing, the test still appears,
# reported skipped with what is missing: it never passes without having checked. They are looked
# for at each configure, so installing what was missing and configuring again brings the test
# back.
# velmoth_add_skipped_test(name reason): a test that is reported skipped, saying why.
function(velmoth_add_skipped_test name reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "Skipped: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^Skipped: ")
endfunction()

function(velmoth_add_tool_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" NAME "TOOLS;FILES;COMMAND")
    set(missing)
    foreach(tool IN LISTS arg_TOOLS)
        find_program(VELMOTH_PROGRAM_${tool} ${tool})
        mark_as_advanced(VELMOTH_PROGRAM_${tool})
        if(NOT VELMOTH_PROGRAM_${tool})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    foreach(file IN LISTS arg_FILES)
        if(NOT EXISTS ${file})
            list(APPEND missing ${file})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        velmoth_add_skipped_test(${arg_NAME} "missing: ${missing}")
    else()
        add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    endif()
endfunction()
