// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

namespace velmoth {

// HarfBuzz applies a face's language forms (its locl substitutions) for the language it takes
// from LC_CTYPE the first time it is asked, and Qt gives the shaper no language of its own: under
// zh_CN or ko_KR the Japanese face would draw kanji in their Chinese or Korean forms. This has
// HarfBuzz take the C locale's language, for which the face keeps its own, Japanese, forms.
// Call it before any Q*Application exists: that sets the locale, and Qt may shape text from then
// on.
void keep_japanese_glyph_forms();

// The family that draws kanji and kana in their Japanese forms: Noto Sans CJK JP, or else
// the sans-serif font the system offers for Japanese. Empty when no font covers Japanese.
QString japanese_family();

// The 12-pixel font the layout was drawn for, the same under every locale, platform theme and
// desktop font setting: Latin text in the system's sans for English, then the Japanese family,
// so that kanji take Japanese forms whatever the locale. Every property is set, so that a
// widget given it takes nothing from the application's font. Needs a QGuiApplication.
QFont game_font();

}  // namespace velmoth
