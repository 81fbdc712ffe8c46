// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

namespace velmoth {

// The family that draws kanji and kana in their Japanese forms: Noto Sans CJK JP, or else
// the sans-serif font the system offers for Japanese. Empty when no font covers Japanese.
QString japanese_family();

// The 12-pixel font the layout was drawn for: Latin text in the platform's sans, then the
// Japanese family before any other CJK family, so that kanji take Japanese forms whatever
// the locale. Needs a QGuiApplication.
QFont game_font();

}  // namespace velmoth
