// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the game's font families come from, which differs by platform: fontconfig on Linux,
// the fonts shipped beside the program on Windows. Need a QGuiApplication.
namespace velmoth::system_fonts {

// The family the system offers for Japanese sans-serif text; empty when none covers Japanese.
QString japanese_sans();

// The family the system offers for English sans-serif text, one that covers no CJK language;
// empty when there is none.
QString latin_sans();

}  // namespace velmoth::system_fonts
