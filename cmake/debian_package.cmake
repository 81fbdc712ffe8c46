# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# `make package` builds velmoth_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${VELMOTH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small battle game against ever stronger opponents")
# Debian shows the description in 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Velmoth is a battle game in one window. Spend status points on maximum HP,"
    "attack and defense, type the level of the opponent to face, and press one"
    "button to fight the whole battle to its end. Beaten opponents pay their"
    "points into your pool. The captions are in Japanese.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELMOTH_HOMEPAGE})
# The Qt libraries, the xcb display plugin among them (it is in libqt6gui6), come from shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are Japanese; without a Japanese font they show as boxes. Any Japanese gothic
# font will do; the first is the one the layout was drawn for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-japanese-gothic")
# Qt's Wayland plugin: without it a Wayland session runs the game through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# Reproducible: every file of the package carries the time of the last commit, unless the
# packager sets SOURCE_DATE_EPOCH. CPack reads it from its own environment, which the project
# config file below fills in.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VELMOTH_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE VELMOTH_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(VELMOTH_SOURCE_DATE_EPOCH)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack_environment.cmake)
    file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
         "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
         "    set(ENV{SOURCE_DATE_EPOCH} ${VELMOTH_SOURCE_DATE_EPOCH})\n"
         "endif()\n")
else()
    message(WARNING "No git history and no SOURCE_DATE_EPOCH: the .deb takes the build's file times")
endif()

include(CPack)
