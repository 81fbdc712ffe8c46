# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# The Windows build's tests run under wine: CTest starts each test program through
# tools/windows/run-under-wine, in a wine prefix of the build tree's own, with the DLLs of the
# cross Qt and of the MinGW runtime on its search path.
set(VELMOTH_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libstdcxx PARENT_PATH gcc_runtime_dir)
cmake_path(GET winpthread PARENT_PATH winpthread_dir)
cmake_path(NORMAL_PATH winpthread_dir)
set(VELMOTH_WINE_RUN ${PROJECT_SOURCE_DIR}/tools/windows/run-under-wine ${VELMOTH_WINE_PREFIX}
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${gcc_runtime_dir} ${winpthread_dir} --)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMOTH_WINE_RUN})
# The prefix is made now, once: that takes wine longer than CTest gives a test program to list its
# tests.
execute_process(COMMAND ${VELMOTH_WINE_RUN} cmd /c exit COMMAND_ERROR_IS_FATAL ANY)

# The tests' programs find the fonts as velmoth.exe does in the zip: in fonts\ beside them.
file(COPY /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
     DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)

# GoogleTest built for Windows from the sources Debian ships (its googletest package, which
# names its targets GTest::gtest_main and the like itself); the
# rules tests are listed when CTest runs, under wine, not at build time.
if(EXISTS /usr/src/googletest/CMakeLists.txt)
    set(INSTALL_GTEST OFF)
    set(BUILD_GMOCK OFF)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set(GTest_FOUND TRUE)
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
