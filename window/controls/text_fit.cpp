// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/text_fit.h"

#include <QRegularExpression>

namespace velmoth {
namespace {

constexpr int unstretched = 100;
// Below half width digits run together.
constexpr int narrowest_stretch = 50;
// A cut keeps this many characters of a mantissa at least, or it keeps no exponent.
constexpr int mantissa_kept = 3;

// The exponent of a number in the plain ASCII exponent form, the form format_number writes
// ("E+17" of "3.04831575E+17") and also one typed in either case, with or without its sign
// ("e5" of "1.5e5"); empty for any other text, the full-width and grouped numbers that
// read_number also takes included.
QString exponent_of(const QString& text) {
    static const QRegularExpression number_with_exponent(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][+-]?[0-9]+)$"));
    return number_with_exponent.match(text).captured(1);
}

}  // namespace

TextFit fit_text(const QString& text, int room, const TextWidth& width) {
    // Every character keeps at least a pixel even condensed, so a text with more characters
    // than the box has pixels cannot fit; measuring it whole would cost a layout of all of it.
    if (text.size() > room)
        return {Fit::cut, unstretched};
    if (width(text, unstretched) <= room)
        return {Fit::whole, unstretched};
    // Every stretch is tried from the widest down: a glyph's advance is rounded at each
    // stretch, so a text can be narrower at 95 than at 94, and no estimate can skip ahead.
    for (int stretch = unstretched - 1; stretch >= narrowest_stretch; --stretch) {
        if (width(text, stretch) <= room)
            return {Fit::condensed, stretch};
    }
    // A text that does not fit even condensed keeps the normal width and shows its beginning.
    return {Fit::cut, unstretched};
}

CutEnds cut_ends(const QString& text, int cursor, int cursor_x, int room, const TextWidth& width) {
    // At its first character the view starts at the beginning, and the text is too wide.
    if (cursor == 0)
        return {.start = false, .end = true};
    const QString before = text.left(cursor);
    const QString rest = text.mid(cursor);
    // A pixel of slack at either end: the cursor's rectangle centres on it to a pixel.
    return {
        .start = before.size() > room || cursor_x - width(before, unstretched) < -1,
        .end = rest.size() > room || cursor_x + width(rest, unstretched) > room,
    };
}

EndMark end_mark(const QString& text, int room, const TextWidth& width) {
    const QString exponent = exponent_of(text);
    if (exponent.isEmpty())
        return {cut_mark, unstretched};
    const QString mark = cut_mark + exponent;
    const int beside_mantissa = room - width(text.left(mantissa_kept), unstretched);
    for (int stretch = unstretched; stretch >= narrowest_stretch; --stretch) {
        if (width(mark, stretch) <= beside_mantissa)
            return {mark, stretch};
    }
    return {cut_mark, unstretched};
}

}  // namespace velmoth
