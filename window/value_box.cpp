// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/value_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "window/box_look.h"
#include "window/text_box_accessible.h"

namespace velmoth {
namespace {

// Below half width digits run together.
constexpr int narrowest_stretch = 50;
// QLineEdit keeps this many pixels free on either side of its text.
constexpr int line_edit_margin = 2;

const QString cut_mark = QStringLiteral("…");
// A cut keeps this many characters of a mantissa at least, or it keeps no exponent.
constexpr int mantissa_kept = 3;

// The exponent of a number in exponent form ("E+17" of "3.04831575E+17", "e5" of "1.5e5"), as
// the game writes and reads it; empty for any other text.
QString exponent_of(const QString& text) {
    static const QRegularExpression number_with_exponent(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][+-]?[0-9]+)$"));
    return number_with_exponent.match(text).captured(1);
}

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    install_text_box_accessibility();
    // Editable until told otherwise; a palette that arrives later comes by PaletteChange.
    follow_editable_look(*this);
    // Typing in the level box changes its text too, so both ways lead here.
    connect(this, &QLineEdit::textChanged, this, [this] {
        fit_ = fit_text();
        // A tooltip that shows what the box already shows whole tells nothing.
        setToolTip(fit_ == Fit::whole ? QString() : tooltip_for(text()));
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] { selection_from_focus_ = false; });
}

void ValueBox::show_text(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void ValueBox::set_cursor_position(int position) {
    deselect();
    setCursorPosition(position);
}

int ValueBox::selection_start() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int ValueBox::selection_end() const {
    return hasSelectedText() ? selectionEnd() : cursorPosition();
}

QRect ValueBox::text_area() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(line_edit_margin, 0, -line_edit_margin, 0);
}

int ValueBox::text_room() const {
    return text_area().width();
}

ValueBox::Fit ValueBox::fit_text() {
    const int room = text_room();
    QFont font = this->font();
    font.setStretch(QFont::Unstretched);
    // Every character keeps at least a pixel even condensed, so a text with more characters
    // than the box has pixels cannot fit; measuring it whole would cost a layout of all of it.
    Fit fit = text().size() <= room ? Fit::whole : Fit::cut;
    if (fit == Fit::whole) {
        const int width = QFontMetrics(font).horizontalAdvance(text());
        // Every stretch is tried from the widest down: a glyph's advance is rounded at each
        // stretch, so a text can be narrower at 95 than at 94, and no estimate can skip ahead.
        int stretch = width > room ? 99 : 100;
        for (; stretch >= narrowest_stretch; --stretch) {
            font.setStretch(stretch);
            if (QFontMetrics(font).horizontalAdvance(text()) <= room)
                break;
        }
        if (stretch < narrowest_stretch)
            fit = Fit::cut;
        else if (stretch < 100)
            fit = Fit::condensed;
    }
    // A text that does not fit even condensed keeps the normal width and shows its beginning.
    use_stretch(fit == Fit::condensed ? font.stretch() : QFont::Unstretched);
    return fit;
}

void ValueBox::use_stretch(int stretch) {
    // A box that was never condensed has no stretch of its own, which draws unstretched; giving
    // it one anyway would be a font change, and QLineEdit would lay out the whole line again: a
    // second layout of every character pasted.
    const int current =
        font().stretch() == QFont::AnyStretch ? QFont::Unstretched : font().stretch();
    if (stretch == current)
        return;
    QFont font = this->font();
    font.setStretch(stretch);
    setFont(font);
}

int ValueBox::cursor_x() const {
    // QLineEdit tells where its cursor is drawn, not how far it has scrolled its text.
    return cursorRect().center().x();
}

bool ValueBox::cut_at_end() const {
    if (fit_ != Fit::cut)
        return false;
    // At its first character the view starts at the beginning, and the text is too wide.
    if (cursorPosition() == 0)
        return true;
    const QString rest = text().mid(cursorPosition());
    if (rest.size() > text_room())
        return true;
    // A pixel of slack: the cursor's rectangle centres on it to a pixel.
    return cursor_x() + fontMetrics().horizontalAdvance(rest) > text_area().right() + 1;
}

bool ValueBox::cut_at_start() const {
    if (fit_ != Fit::cut || cursorPosition() == 0)
        return false;
    const QString before = text().left(cursorPosition());
    if (before.size() > text_room())
        return true;
    // A pixel of slack, as at the end: the cursor's rectangle centres on it to a pixel.
    return cursor_x() - fontMetrics().horizontalAdvance(before) < text_area().left() - 1;
}

QRect ValueBox::character_rect(int offset) const {
    if (offset < 0 || offset >= text().size())
        return {};
    const int cursor = cursorPosition();
    const QFontMetrics metrics = fontMetrics();
    const int x = offset >= cursor
                      ? cursor_x() + metrics.horizontalAdvance(text().mid(cursor, offset - cursor))
                      : cursor_x() - metrics.horizontalAdvance(text().mid(offset, cursor - offset));
    const QRect area = text_area();
    return {x, area.top(), metrics.horizontalAdvance(text().mid(offset, 1)), area.height()};
}

void ValueBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ReadOnlyChange) {
        if (isReadOnly())
            follow_read_only_look(*this);
        else
            follow_editable_look(*this);
    }
}

void ValueBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Tab selects the whole text to show where focus is; a screen reader that read that
    // selection as well as the box would say the value twice.
    selection_from_focus_ = hasSelectedText();
}

void ValueBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!isReadOnly())
        draw_editable_boundary(*this);
    if (cut_at_end())
        draw_cut_mark(Qt::RightEdge);
    if (cut_at_start())
        draw_cut_mark(Qt::LeftEdge);
}

QString ValueBox::end_mark() const {
    return end_mark_and_font().first;
}

std::pair<QString, QFont> ValueBox::end_mark_and_font() const {
    const QString exponent = exponent_of(text());
    if (exponent.isEmpty())
        return {cut_mark, font()};
    const QString mark = cut_mark + exponent;
    const int room = text_room() - fontMetrics().horizontalAdvance(text().left(mantissa_kept));
    QFont condensed = font();
    for (int stretch = 100; stretch >= narrowest_stretch; --stretch) {
        condensed.setStretch(stretch);
        if (QFontMetrics(condensed).horizontalAdvance(mark) <= room)
            return {mark, condensed};
    }
    return {cut_mark, font()};
}

void ValueBox::draw_cut_mark(Qt::Edge edge) {
    // Drawn next to the last character that stays whole, on the box's own background over the
    // rest of the view and the margin that QLineEdit also draws text in.
    const QRect area = text_area();
    const auto [mark_text, mark_font] =
        edge == Qt::RightEdge ? end_mark_and_font() : std::pair{cut_mark, font()};
    const int width = QFontMetrics(mark_font).horizontalAdvance(mark_text);
    QRect covered;
    int cut_character = 0;
    if (edge == Qt::RightEdge) {
        const int mark_left = area.right() + 1 - width;
        cut_character = cursorPositionAt(QPoint(mark_left, area.top()));
        if (cut_character > 0 && character_rect(cut_character).left() > mark_left)
            --cut_character;
        const QRect under = character_rect(cut_character);
        const int from =
            under.isEmpty() ? mark_left : std::clamp(under.left(), area.left(), mark_left);
        covered =
            QRect(QPoint(from, area.top()), QPoint(area.right() + line_edit_margin, area.bottom()));
    } else {
        const int mark_right = area.left() + width - 1;
        cut_character = cursorPositionAt(QPoint(mark_right + 1, area.top()));
        if (character_rect(cut_character).left() >= mark_right + 1)
            --cut_character;
        const QRect under = character_rect(cut_character);
        const int to =
            under.isEmpty() ? mark_right : std::clamp(under.right(), mark_right, area.right());
        covered =
            QRect(QPoint(area.left() - line_edit_margin, area.top()), QPoint(to, area.bottom()));
    }
    QPainter painter(this);
    painter.fillRect(covered, palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    // Over a selection, as the selection looks: a band of the line's height, as QLineEdit's.
    if (hasSelectedText() && selectionStart() <= cut_character && selectionEnd() > cut_character) {
        const int line_top = area.top() + (area.height() - fontMetrics().height() + 1) / 2;
        painter.fillRect(covered.intersected(QRect(covered.left(), line_top, covered.width(),
                                                   fontMetrics().height())),
                         palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    }
    const QRect mark = edge == Qt::RightEdge
                           ? QRect(covered.left(), area.top(), width, area.height())
                           : QRect(covered.right() + 1 - width, area.top(), width, area.height());
    painter.setFont(mark_font);
    painter.drawText(mark, Qt::AlignCenter, mark_text);
}

}  // namespace velmoth
