// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/value_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <iterator>
#include <utility>

#include "window/looks/box_look.h"
#include "window/speech/text_box_accessible.h"
#include "window/words/tooltip_text.h"

namespace velmoth {
namespace {

// Below half width digits run together.
constexpr int narrowest_stretch = 50;
// QLineEdit keeps this many pixels free on either side of its text.
constexpr int line_edit_margin = 2;

const QString cut_mark = QStringLiteral("…");

// The underlines a pen draws as the input method asks; any other is drawn solid, as a wave
// needs rows the box does not have below its text.
constexpr std::pair<QTextCharFormat::UnderlineStyle, Qt::PenStyle> underline_pens[] = {
    {QTextCharFormat::DashUnderline, Qt::DashLine},
    {QTextCharFormat::DotLine, Qt::DotLine},
    {QTextCharFormat::DashDotLine, Qt::DashDotLine},
    {QTextCharFormat::DashDotDotLine, Qt::DashDotDotLine},
};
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
    connect(this, &QLineEdit::textChanged, this, &ValueBox::refit);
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

void ValueBox::refit() {
    fit_ = fit_text();
    // A tooltip that shows what the box already shows whole tells nothing.
    setToolTip(fit_ == Fit::whole ? QString() : tooltip_for(drawn_text()));
}

ValueBox::Fit ValueBox::fit_text() {
    const QString text = drawn_text();
    const int room = text_room();
    QFont font = this->font();
    font.setStretch(QFont::Unstretched);
    // Every character keeps at least a pixel even condensed, so a text with more characters
    // than the box has pixels cannot fit; measuring it whole would cost a layout of all of it.
    Fit fit = text.size() <= room ? Fit::whole : Fit::cut;
    if (fit == Fit::whole) {
        const int width = QFontMetrics(font).horizontalAdvance(text);
        // Every stretch is tried from the widest down: a glyph's advance is rounded at each
        // stretch, so a text can be narrower at 95 than at 94, and no estimate can skip ahead.
        int stretch = width > room ? 99 : 100;
        for (; stretch >= narrowest_stretch; --stretch) {
            font.setStretch(stretch);
            if (QFontMetrics(font).horizontalAdvance(text) <= room)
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
    if (drawn_cursor() == 0)
        return true;
    const QString rest = drawn_text().mid(drawn_cursor());
    if (rest.size() > text_room())
        return true;
    // A pixel of slack: the cursor's rectangle centres on it to a pixel.
    return cursor_x() + fontMetrics().horizontalAdvance(rest) > text_area().right() + 1;
}

bool ValueBox::cut_at_start() const {
    if (fit_ != Fit::cut || drawn_cursor() == 0)
        return false;
    const QString before = drawn_text().left(drawn_cursor());
    if (before.size() > text_room())
        return true;
    // A pixel of slack, as at the end: the cursor's rectangle centres on it to a pixel.
    return cursor_x() - fontMetrics().horizontalAdvance(before) < text_area().left() - 1;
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
    if (cut_at_end())
        draw_cut_mark(Qt::RightEdge);
    if (cut_at_start())
        draw_cut_mark(Qt::LeftEdge);
}

QString ValueBox::end_mark() const {
    return end_mark_and_font().first;
}

std::pair<QString, QFont> ValueBox::end_mark_and_font() const {
    const QString exponent = exponent_of(drawn_text());
    if (exponent.isEmpty())
        return {cut_mark, font()};
    const QString mark = cut_mark + exponent;
    const int room =
        text_room() - fontMetrics().horizontalAdvance(drawn_text().left(mantissa_kept));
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
    return QLineEdit::inputMethodQuery(query);
}

QString ValueBox::drawn_text() const {
    if (!is_composing())
        return text();
    // Every move of the cursor commits an open composition, so it stands at the cursor.
    return QString(text()).insert(cursorPosition(), composition_.text);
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
    // The box is lower than the font's line, so the underline the input method asks for would
    // fall below the room QLineEdit draws in: it is taken out here and drawn inside the box.
    Composition composition{
        event->preeditString(), static_cast<int>(event->preeditString().size()), {}};
    QList<QInputMethodEvent::Attribute> attributes;
    for (QInputMethodEvent::Attribute attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            composition.cursor = attribute.start;
        if (attribute.type == QInputMethodEvent::TextFormat) {
            QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid() && format.underlineStyle() != QTextCharFormat::NoUnderline) {
                composition.underlines.append({attribute.start, attribute.length,
                                               format.underlineStyle(), format.underlineColor()});
                format.setUnderlineStyle(QTextCharFormat::NoUnderline);
                attribute.value = format;
            }
        }
        attributes.append(attribute);
    }
    QInputMethodEvent without_underlines(event->preeditString(), attributes);
    without_underlines.setCommitString(event->commitString(), event->replacementStart(),
                                       event->replacementLength());
    // Set first: a commit changes the text, and the text is measured with what stays composed.
    composition_ = std::move(composition);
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
    for (const Underline& underline : composition_.underlines) {
        const int start = cursorPosition() + underline.start;
        const QRect first = drawn_character_rect(start);
        const QRect last = drawn_character_rect(start + underline.length - 1);
        if (first.isEmpty() || last.isEmpty())
            continue;
        QPen pen(underline.colour.isValid() ? underline.colour : palette().color(QPalette::Text));
        pen.setWidth(pen_width);
        pen.setCapStyle(Qt::FlatCap);
        const auto drawn_as =
            std::ranges::find(underline_pens, underline.style,
                              &std::pair<QTextCharFormat::UnderlineStyle, Qt::PenStyle>::first);
        pen.setStyle(drawn_as != std::end(underline_pens) ? drawn_as->second : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(first.left(), y + pen_width / 2.0),
                         QPointF(last.right() + 1, y + pen_width / 2.0));
    }
}

}  // namespace velmoth
