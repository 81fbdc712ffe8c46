// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace velmoth {

QFont game_font() {
    // The general font often names an alias such as "Sans Serif"; a family list needs the
    // real family behind it, or the next family would take over Latin text too.
    const QString sans = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    QFont font;
    font.setFamilies({sans, QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    return font;
}

}  // namespace velmoth
