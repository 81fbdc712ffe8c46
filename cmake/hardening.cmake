# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# The flags of Debian 12's dpkg-buildflags with hardening=+all, written once here so that every
# build gets them, packaged or not: a position-independent executable, a strong stack protector,
# fortified libc calls, read-only relocations bound at start-up (on Windows: ASLR and DEP).
# Source paths are written relative, as dpkg's reproducible builds write them.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
# _FORTIFY_SOURCE only works with optimisation and warns without it. Where the distribution's
# flags already choose a level (some choose 3), theirs stands: a second definition would lower
# it or be refused as a redefinition.
set(fortified_configs)
foreach(config Release RelWithDebInfo MinSizeRel)
    string(TOUPPER ${config} upper)
    if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}" MATCHES "_FORTIFY_SOURCE")
        list(APPEND fortified_configs ${config})
    endif()
endforeach()
if(fortified_configs)
    list(JOIN fortified_configs "," fortified_configs)
    add_compile_definitions($<$<CONFIG:${fortified_configs}>:_FORTIFY_SOURCE=2>)
endif()
if(WIN32)
    # The PE linker knows no RELRO; Windows' counterparts are ASLR, with 64-bit entropy, and DEP.
    # MinGW's GCC links the stack protector's and fortified calls' library (libssp) only when
    # the link line asks for the protector too.
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--high-entropy-va
                     LINKER:--nxcompat)
else()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
