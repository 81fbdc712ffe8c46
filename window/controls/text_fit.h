// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

namespace velmoth {

// How a value box shows a text in its room, computed from the text, the room's width in pixels
// and a measure of the text's width in the box's font at a font stretch, so that it can be
// tested without a box.

// The width in pixels of `text` in the box's font at `stretch` (50 to 100, 100 unstretched).
using TextWidth = std::function<int(const QString& text, int stretch)>;

// What a cut draws over an end of the view that hides more of the text.
inline const QString cut_mark = QStringLiteral("…");

enum class Fit { whole, condensed, cut };

struct TextFit {
    Fit fit;
    int stretch;  // drawn at: 100 unless condensed, then the widest stretch at which it fits
};

// Whole where the text fits unstretched; else condensed at the widest stretch from 99 down to
// half width at which it fits; else cut, at the normal width, to show its beginning. The text
// is the one drawn: a box's text with its open composition.
TextFit fit_text(const QString& text, int room, const TextWidth& width);

// Which ends of a cut text are out of view, as the box draws it: `cursor` is the drawn
// cursor's offset in `text`, `cursor_x` where it is drawn, in pixels from the left of the room.
// A mark is drawn at each end out of view, so that no cut number reads as a smaller one.
struct CutEnds {
    bool start = false;
    bool end = false;
};
CutEnds cut_ends(const QString& text, int cursor, int cursor_x, int room, const TextWidth& width);

// What a cut draws at the end, over the text: the mark, followed by the exponent of a number
// in exponent form where the room leaves space for it beside the mantissa's first characters
// ("3.0…E+17"), at the widest stretch down to half width at which it does; else the mark
// alone, unstretched.
struct EndMark {
    QString text;
    int stretch;
};
EndMark end_mark(const QString& text, int room, const TextWidth& width);

}  // namespace velmoth
