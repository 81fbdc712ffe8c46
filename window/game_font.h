// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace velmoth {

// The 12-pixel font the layout was drawn for: the platform's sans for Latin text, then
// Noto Sans CJK JP, so that kanji take Japanese glyph forms in every locale. Needs a
// QGuiApplication.
QFont game_font();

}  // namespace velmoth
