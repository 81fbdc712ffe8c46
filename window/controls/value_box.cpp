// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/value_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "window/controls/ibus_cursor.h"
#include "window/controls/undo_history.h"
#include "window/looks/box_look.h"
#include "window/speech/text_box_accessible.h"
#include "window/words/tooltip_text.h"

namespace velmoth {
namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int line_edit_margin = 2;

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    install_text_box_accessibility();
    // Editable until told otherwise; a palette that arrives later comes by PaletteChange.
    follow_editable_look(*this);
    // Typing in the level box changes its text too, so both ways lead here.
    connect(this, &QLineEdit::textChanged, this, &ValueBox::refit);
    connect(this, &QLineEdit::selectionChanged, this, [this] { selection_from_focus_ = false; });
    bound_undo_history(*this);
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

void ValueBox::refit() {
    const TextFit fit = fit_text(drawn_text(), text_room(), width_in_font());
    fit_ = fit.fit;
    use_stretch(fit.stretch);
    // A tooltip that shows what the box already shows whole tells nothing.
    setToolTip(fit_ == Fit::whole ? QString() : tooltip_for(drawn_text()));
}

TextWidth ValueBox::width_in_font() const {
    return [font = font()](const QString& text, int stretch) mutable {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text);
    };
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

CutEnds ValueBox::cut_ends_in_view() const {
    if (fit_ != Fit::cut)
        return {};
    return cut_ends(drawn_text(), drawn_cursor(), cursor_x() - text_area().left(), text_room(),
                    width_in_font());
}

bool ValueBox::cut_at_end() const {
    return cut_ends_in_view().end;
}

bool ValueBox::cut_at_start() const {
    return cut_ends_in_view().start;
}

QRect ValueBox::character_rect(int offset) const {
    if (offset < 0 || offset >= text().size())
        return {};
    // The composition is drawn at the cursor, between the characters before and after it.
    return drawn_character_rect(
        offset < cursorPosition() ? offset : offset + static_cast<int>(composition_.text.size()));
}

QRect ValueBox::drawn_character_rect(int drawn_offset) const {
    const QString text = drawn_text();
    if (drawn_offset < 0 || drawn_offset >= text.size())
        return {};
    const int cursor = drawn_cursor();
    const QFontMetrics metrics = fontMetrics();
    const int x =
        drawn_offset >= cursor
            ? cursor_x() + metrics.horizontalAdvance(text.mid(cursor, drawn_offset - cursor))
            : cursor_x() - metrics.horizontalAdvance(text.mid(drawn_offset, cursor - drawn_offset));
    const QRect area = text_area();
    return {x, area.top(), metrics.horizontalAdvance(text.mid(drawn_offset, 1)), area.height()};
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
    if (is_composing())
        draw_composition_underlines();
    const CutEnds cut = cut_ends_in_view();
    if (cut.end)
        draw_cut_mark(Qt::RightEdge);
    if (cut.start)
        draw_cut_mark(Qt::LeftEdge);
}

QString ValueBox::end_mark() const {
    return end_mark_and_font().first;
}

std::pair<QString, QFont> ValueBox::end_mark_and_font() const {
    const EndMark mark = velmoth::end_mark(drawn_text(), text_room(), width_in_font());
    QFont mark_font = font();
    mark_font.setStretch(mark.stretch);
    return {mark.text, mark_font};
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
        if (cut_character > 0 && drawn_character_rect(cut_character).left() > mark_left)
            --cut_character;
        const QRect under = drawn_character_rect(cut_character);
        const int from =
            under.isEmpty() ? mark_left : std::clamp(under.left(), area.left(), mark_left);
        covered =
            QRect(QPoint(from, area.top()), QPoint(area.right() + line_edit_margin, area.bottom()));
    } else {
        const int mark_right = area.left() + width - 1;
        cut_character = cursorPositionAt(QPoint(mark_right + 1, area.top()));
        if (drawn_character_rect(cut_character).left() >= mark_right + 1)
            --cut_character;
        const QRect under = drawn_character_rect(cut_character);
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

QVariant ValueBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Qt's read-only line edit still asks for an input method, and then takes its text.
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    if (query == Qt::ImCursorRectangle && ibus_takes_qt_pixels())
        return cursor_for_ibus(*this, QLineEdit::inputMethodQuery(query).toRect());
    return QLineEdit::inputMethodQuery(query);
}

QString ValueBox::drawn_text() const {
    return velmoth::drawn_text(text(), cursorPosition(), composition_);
}

int ValueBox::drawn_cursor() const {
    return cursorPosition() + composition_.cursor;
}

void ValueBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only the level box takes text: any other box shows the game's state alone.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    // QLineEdit draws the composition's text; the box draws its underlines.
    QInputMethodEvent without_underlines(event->preeditString(),
                                         attributes_without_underlines(*event));
    without_underlines.setCommitString(event->commitString(), event->replacementStart(),
                                       event->replacementLength());
    // Set first: a commit changes the text, and the text is measured with what stays composed.
    composition_ = composition_of(*event);
    QLineEdit::inputMethodEvent(&without_underlines);
    event->setAccepted(without_underlines.isAccepted());
    refit();
}

void ValueBox::draw_composition_underlines() {
    const QRect area = text_area();
    const QFontMetrics metrics = fontMetrics();
    // QLineEdit draws the line from the top of its cursor's rectangle; the digits an input
    // method composes come from a font of their own, and make the line's ascent.
    QTextLayout line_layout(drawn_text(), font());
    line_layout.beginLayout();
    const QTextLine line = line_layout.createLine();
    line_layout.endLayout();
    const int baseline = cursorRect().top() + qRound(line.ascent());
    // Below the baseline, as the font puts an underline, but no lower than the box's text.
    const int pen_width = std::max(1, metrics.lineWidth());
    const int y =
        std::min(baseline + std::max(1, metrics.underlinePos()), area.bottom() + 1 - pen_width);
    QPainter painter(this);
    painter.setClipRect(area.adjusted(-line_edit_margin, 0, line_edit_margin, 0));
    for (const Composition::Underline& underline : composition_.underlines) {
        const int start = cursorPosition() + underline.start;
        const QRect first = drawn_character_rect(start);
        const QRect last = drawn_character_rect(start + underline.length - 1);
        if (first.isEmpty() || last.isEmpty())
            continue;
        QPen pen(underline.colour.isValid() ? underline.colour : palette().color(QPalette::Text));
        pen.setWidth(pen_width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setStyle(underline_pen_style(underline.style));
        painter.setPen(pen);
        painter.drawLine(QPointF(first.left(), y + pen_width / 2.0),
                         QPointF(last.right() + 1, y + pen_width / 2.0));
    }
}

}  // namespace velmoth
