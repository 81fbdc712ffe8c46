// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace velmoth {

// Gives a read-only box the window's colour as its background in every colour group, so that
// the one box a player types into stands out. Call it again on each PaletteChange: it then
// follows the theme, and finds nothing to change after its own palette is set.
void follow_read_only_look(QWidget& box);

// A box's whole text as its tooltip, shown as typed; a very long text, its beginning.
QString tooltip_for(const QString& text);

}  // namespace velmoth
