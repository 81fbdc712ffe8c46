# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# The locales the tests run under, compiled into the build tree as it is built, whatever the
# machine has, from the C library's sources of them (Debian's locales package); where those are
# missing, the tests that need a locale are reported skipped.
set(locale_dir ${CMAKE_CURRENT_BINARY_DIR}/locales)
set(test_locales en_US de_DE ja_JP zh_CN ko_KR)
set(locale_sources ${test_locales})
list(TRANSFORM locale_sources PREPEND /usr/share/i18n/locales/)
find_program(VELMOTH_PROGRAM_localedef localedef)
mark_as_advanced(VELMOTH_PROGRAM_localedef)
set(compiled_locales)
foreach(locale ${test_locales})
    set(source /usr/share/i18n/locales/${locale})
    if(VELMOTH_PROGRAM_localedef AND EXISTS ${source})
        set(compiled ${locale_dir}/${locale}.UTF-8/LC_CTYPE)
        add_custom_command(OUTPUT ${compiled}
            COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/make_locales.sh ${locale_dir} ${locale}
            DEPENDS ${source} COMMENT "Compiling the locale ${locale}.UTF-8 for the tests")
        list(APPEND compiled_locales ${compiled})
    endif()
endforeach()
add_custom_target(window_test_locales ALL DEPENDS ${compiled_locales})
