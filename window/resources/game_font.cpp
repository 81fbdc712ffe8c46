// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/resources/game_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "window/resources/system_fonts.h"

namespace velmoth {
namespace {

const QString preferred_japanese = QStringLiteral("Noto Sans CJK JP");

QStringList game_families() {
    const QString latin = system_fonts::latin_sans();
    const QString japanese = japanese_family();
    QStringList families;
    // Where no family leaves CJK out, the Japanese family draws Latin text as well.
    if (!latin.isEmpty())
        families << latin;
    if (!japanese.isEmpty())
        families << japanese;
    return families;
}

}  // namespace

QString japanese_family() {
    if (QFontDatabase::families().contains(preferred_japanese))
        return preferred_japanese;
    return system_fonts::japanese_sans();
}

QFont game_font() {
    // Latin text takes the system's sans for English, not the general font: that one follows the
    // locale (under ja_JP it is itself a CJK family, with other digits and metrics) and the
    // platform theme, and the layout is drawn for one look. Looked up once: the system's answers
    // stay for the run, and the application and the window both ask.
    static const QStringList families = game_families();
    // Built from the families alone, not from the application's font, which a platform theme
    // sets: every property is the font's own, and none is left for a theme's font to fill in.
    QFont font(families);
    font.setPixelSize(12);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace velmoth
