# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# velmoth.exe: a GUI program, which Windows starts without a console window beside it, with the
# icon Explorer shows and the version record of its Properties.
set_target_properties(velmoth PROPERTIES WIN32_EXECUTABLE ON)
target_sources(velmoth PRIVATE command_line_output_windows.cpp)

# The .ico holds the committed 256-pixel picture at each size Explorer and the task bar ask for.
find_program(VELMOTH_PROGRAM_convert convert REQUIRED)
mark_as_advanced(VELMOTH_PROGRAM_convert)
set(velmoth_ico ${CMAKE_CURRENT_BINARY_DIR}/velmoth.ico)
set(icon_png ${PROJECT_SOURCE_DIR}/data/icons/io.github.velmoth-256.png)
add_custom_command(OUTPUT ${velmoth_ico}
    COMMAND ${VELMOTH_PROGRAM_convert} ${icon_png} -define icon:auto-resize=256,128,64,48,32,16
            ${velmoth_ico}
    DEPENDS ${icon_png} COMMENT "Making the Windows icon velmoth.ico")
configure_file(velmoth.rc.in velmoth.rc @ONLY)
target_sources(velmoth PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/velmoth.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/velmoth.rc PROPERTIES
    OBJECT_DEPENDS ${velmoth_ico})
