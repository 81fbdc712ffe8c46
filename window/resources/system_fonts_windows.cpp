// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include "window/resources/game_font.h"
#include "window/resources/system_fonts.h"

namespace velmoth {
namespace {

const QString shipped_latin = QStringLiteral("DejaVu Sans");
const QString shipped_japanese = QStringLiteral("Noto Sans CJK JP");

// Windows has neither font the layout was drawn for, and under its own Japanese fonts the
// captions' lines run taller than their boxes; so the game carries the two in fonts\ beside
// velmoth.exe, and adds them to the program's own font database once.
const QStringList& shipped_families() {
    static const QStringList families = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        QStringList loaded;
        const QStringList files =
            folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.ttc")}, QDir::Files);
        for (const QString& file : files) {
            const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
            loaded += QFontDatabase::applicationFontFamilies(id);
        }
        return loaded;
    }();
    return families;
}

QString shipped(const QString& family) {
    return shipped_families().contains(family) ? family : QString();
}

}  // namespace

// Qt on Windows leaves the C library's locale at "C", from which HarfBuzz takes no language:
// the Japanese face keeps its own forms whatever the system's language.
void keep_japanese_glyph_forms() {}

namespace system_fonts {

QString japanese_sans() {
    return shipped(shipped_japanese);
}

QString latin_sans() {
    return shipped(shipped_latin);
}

}  // namespace system_fonts
}  // namespace velmoth
