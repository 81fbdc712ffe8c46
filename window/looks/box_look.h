// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace velmoth {

// Gives a read-only box the window's colour as its background in every colour group, so that
// the one box a player types into stands out. Call it again on each PaletteChange: it then
// follows the theme, and finds nothing to change after its own palette is set.
void follow_read_only_look(QWidget& box);

// The editable box keeps its text readable, 4.5:1 against its fill at least, whatever colours the
// platform's palette gives: the palette's text colour, or one pushed towards black or white as
// far as needed. Call it on each PaletteChange, as follow_read_only_look.
void follow_editable_look(QWidget& box);

// Draws the editable box's boundary over its frame, in editable_boundary(): the style's own frame
// may stand out from the window barely.
void draw_editable_boundary(QWidget& box);

// The colour of the editable box's boundary: the window's text colour mixed into the window's
// colour just far enough to stand 3:1 against the window around the box, as what identifies a
// control must; black or white where even the text colour does not. With focus, the highlight
// colour, pushed towards black or white as far as it needs.
QColor editable_boundary(const QPalette& palette, QPalette::ColorGroup group, bool focused);

}  // namespace velmoth
