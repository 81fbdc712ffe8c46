# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# `make package` builds velmoth_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Velmoth developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small battle game against ever stronger opponents")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Velmoth is a battle game in one window. Spend status points on maximum HP, attack and"
    "defense, type the level of the opponent to face, and press one button to fight the whole"
    "battle to its end. Beaten opponents pay their points into your pool. The captions are in"
    "Japanese.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display plugins at run time, so shlibdeps cannot see them, and libqt6gui6 only
# recommends them: without this the window cannot open where recommends are not installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The captions are Japanese; without a CJK font they show as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)

include(CPack)
