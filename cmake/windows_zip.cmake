# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# The target windows_zip (make windows) writes velmoth-<version>-windows-x86_64.zip in the build
# tree: what a Windows player unpacks and runs.
set(VELMOTH_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/velmoth-${PROJECT_VERSION}-windows-x86_64.zip)
set(make_zip ${PROJECT_SOURCE_DIR}/tools/windows/make-zip)
# The zip's README.txt and README.ja.txt: how to start and remove the game on Windows, then the
# players' documents every build installs.
set(zip_readmes)
foreach(language "" .ja)
    set(windows_part ${PROJECT_SOURCE_DIR}/docs/player/windows${language}.md)
    set(player_part ${PROJECT_SOURCE_DIR}/docs/player/README${language}.md)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${windows_part} ${player_part})
    file(READ ${windows_part} windows_text)
    file(READ ${player_part} player_text)
    file(WRITE ${CMAKE_BINARY_DIR}/README${language}.txt "${windows_text}${player_text}")
    list(APPEND zip_readmes ${CMAKE_BINARY_DIR}/README${language}.txt)
endforeach()
add_custom_command(OUTPUT ${VELMOTH_WINDOWS_ZIP}
    COMMAND ${make_zip} ${VELMOTH_WINDOWS_ZIP} $<TARGET_FILE:velmoth> ${QT6_INSTALL_PREFIX}
            ${PROJECT_SOURCE_DIR} ${zip_readmes}
    DEPENDS velmoth ${make_zip} ${PROJECT_SOURCE_DIR}/LICENSE ${zip_readmes}
    COMMENT "Packing ${VELMOTH_WINDOWS_ZIP}")
add_custom_target(windows_zip DEPENDS ${VELMOTH_WINDOWS_ZIP})
