# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# The real executable on its own X server; docs/screenshot.png is the scale 1 picture.
foreach(scale 1 2)
    velmoth_add_tool_test(NAME window_xvfb_screenshot_scale_${scale}
        TOOLS Xvfb xdotool xprop import identify compare convert
        COMMAND ${on_xvfb} ${window_tests_dir}/xvfb_screenshot_test.sh
                $<TARGET_FILE:velmoth>
                ${CMAKE_CURRENT_BINARY_DIR}/screenshot_scale_${scale}.png ${scale})
    set_tests_properties(window_xvfb_screenshot_scale_${scale} PROPERTIES TIMEOUT 60)
endforeach()
set_tests_properties(window_xvfb_screenshot_scale_1 PROPERTIES FIXTURES_SETUP default_screenshot)

# A platform theme that replaces the application's font after start, with a large one of its
# own, changes no pixel of the window. The game's log shows that the theme was loaded.
set(qt6ct_plugin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platformthemes/libqt6ct.so)
velmoth_add_tool_test(NAME window_xvfb_screenshot_qt6ct
    TOOLS Xvfb xdotool xprop import identify compare convert FILES ${qt6ct_plugin}
    COMMAND ${on_xvfb} ${window_tests_dir}/xvfb_screenshot_test.sh
            $<TARGET_FILE:velmoth> ${CMAKE_CURRENT_BINARY_DIR}/screenshot_qt6ct.png)
set_tests_properties(window_xvfb_screenshot_qt6ct PROPERTIES TIMEOUT 60
    FIXTURES_SETUP qt6ct_screenshot
    ENVIRONMENT "QT_QPA_PLATFORMTHEME=qt6ct;XDG_CONFIG_HOME=${CMAKE_CURRENT_SOURCE_DIR}/qt6ct_config;QT_LOGGING_RULES=qt6ct.debug=true;EXPECTED_LOG=using qt6ct plugin")
foreach(shot "" _level_18918)
    velmoth_add_tool_test(NAME window_screenshot${shot}_alike_with_qt6ct
        TOOLS Xvfb xdotool xprop import identify compare convert FILES ${qt6ct_plugin}
        COMMAND ${window_tests_dir}/pictures_alike_test.sh
                ${CMAKE_CURRENT_BINARY_DIR}/screenshot_scale_1${shot}.png
                ${CMAKE_CURRENT_BINARY_DIR}/screenshot_qt6ct${shot}.png)
    set_tests_properties(window_screenshot${shot}_alike_with_qt6ct PROPERTIES
        FIXTURES_REQUIRED "default_screenshot;qt6ct_screenshot")
endforeach()

# The real executable draws the same window, kanji forms and Latin letters included, under each
# locale.
set(screenshot_locales ja_JP zh_CN ko_KR en_US de_DE)
foreach(locale ${screenshot_locales})
    velmoth_add_tool_test(NAME window_xvfb_screenshot_${locale}
        TOOLS Xvfb xdotool xprop import identify compare convert locale localedef
        FILES ${locale_sources}
        COMMAND ${on_xvfb} ${window_tests_dir}/xvfb_screenshot_test.sh
                $<TARGET_FILE:velmoth>
                ${CMAKE_CURRENT_BINARY_DIR}/screenshot_${locale}.png)
    set_tests_properties(window_xvfb_screenshot_${locale} PROPERTIES TIMEOUT 60
        ENVIRONMENT "LC_ALL=${locale}.UTF-8;LOCPATH=${locale_dir}"
        FIXTURES_SETUP locale_screenshots)
endforeach()
foreach(shot "" _level_18918)
    set(shots ${screenshot_locales})
    list(TRANSFORM shots REPLACE "(.+)" "${CMAKE_CURRENT_BINARY_DIR}/screenshot_\\1${shot}.png")
    velmoth_add_tool_test(NAME window_screenshots${shot}_alike_across_locales
        TOOLS Xvfb xdotool xprop import identify compare convert locale localedef
        FILES ${locale_sources}
        COMMAND ${window_tests_dir}/pictures_alike_test.sh ${shots})
    set_tests_properties(window_screenshots${shot}_alike_across_locales PROPERTIES
        FIXTURES_REQUIRED locale_screenshots)
endforeach()
