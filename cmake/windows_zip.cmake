# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# The target windows_zip (make windows) writes velmoth-<version>-windows-x86_64.zip in the build
# tree: what a Windows player unpacks and runs.
set(VELMOTH_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/velmoth-${PROJECT_VERSION}-windows-x86_64.zip)
set(make_zip ${PROJECT_SOURCE_DIR}/tools/windows/make-zip)
add_custom_command(OUTPUT ${VELMOTH_WINDOWS_ZIP}
    COMMAND ${make_zip} ${VELMOTH_WINDOWS_ZIP} $<TARGET_FILE:velmoth> ${QT6_INSTALL_PREFIX}
            ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/data/README.md
            ${CMAKE_BINARY_DIR}/data/README.ja.md
    DEPENDS velmoth ${make_zip} ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/data/README.md
            ${CMAKE_BINARY_DIR}/data/README.ja.md
    COMMENT "Packing ${VELMOTH_WINDOWS_ZIP}")
add_custom_target(windows_zip DEPENDS ${VELMOTH_WINDOWS_ZIP})
