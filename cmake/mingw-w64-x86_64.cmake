# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's MinGW-w64, for Qt's own build
# (tools/windows/build-qt) and for the game's (make windows). The posix-threads flavour: Qt needs
# std::thread and std::mutex, which the win32 flavour of this GCC lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Libraries and headers come from the MinGW tree and from the cross Qt only, never from the
# build machine's /usr; programs (the host Qt's moc, rcc, uic) come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(DEFINED VELMOTH_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${VELMOTH_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${VELMOTH_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
