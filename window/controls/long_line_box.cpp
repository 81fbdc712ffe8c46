// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/long_line_box.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <utility>

#include "window/looks/box_look.h"
#include "window/speech/text_box_accessible.h"
#include "window/words/tooltip_text.h"

namespace velmoth {
namespace {

// QLineEdit keeps this much free between its contents rectangle and its text.
constexpr int horizontal_margin = 2;
constexpr int vertical_margin = 1;

// Characters laid out at first when filling the box; doubled until the box is full.
constexpr int first_reach = 128;
// Characters either side of a position that a word or grapheme boundary is looked for in.
constexpr int boundary_reach = 256;

}  // namespace

LongLineBox::LongLineBox(QWidget* parent) : QWidget(parent) {
    install_text_box_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_MacShowFocusRect);
    setCursor(Qt::IBeamCursor);
    follow_read_only_look(*this);
}

void LongLineBox::show_text(const QString& text) {
    const QString old_text = std::exchange(text_, text);
    cursor_ = anchor_ = first_ = 0;
    drop_view();
    setToolTip(tooltip_for(text_));
    if (QAccessible::isActive()) {
        // A refusal added to the end is announced as just that, not as a new text.
        if (text_.startsWith(old_text)) {
            QAccessibleTextInsertEvent inserted(this, static_cast<int>(old_text.size()),
                                                text_.mid(old_text.size()));
            QAccessible::updateAccessibility(&inserted);
        } else {
            QAccessibleTextUpdateEvent updated(this, 0, old_text, text_);
            QAccessible::updateAccessibility(&updated);
        }
    }
}

void LongLineBox::set_cursor_position(int position) {
    set_selection(position, position);
}

QString LongLineBox::selected_text() const {
    return text_.mid(selection_start(), selection_end() - selection_start());
}

int LongLineBox::boundary_from(int position, QTextBoundaryFinder::BoundaryType type,
                               bool forward) const {
    // Only a stretch around the position is read, so that a step costs the same anywhere in
    // a long text; a word longer than the stretch is crossed in several steps. A character is
    // never split: where the stretch ends inside one (a letter with hundreds of combining
    // marks), it is read again twice as wide.
    for (qsizetype reach = boundary_reach;; reach *= 2) {
        const qsizetype start = std::max<qsizetype>(0, position - reach);
        const qsizetype end = std::min<qsizetype>(length(), position + reach);
        QTextBoundaryFinder finder(type, text_.constData() + start, end - start);
        finder.setPosition(position - start);
        const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
        const qsizetype edge = forward ? end : start;
        int boundary = static_cast<int>(found < 0 ? edge : start + found);
        const bool cut = boundary == edge && edge != (forward ? length() : 0);
        if (cut && type == QTextBoundaryFinder::Grapheme)
            continue;
        if (boundary > 0 && boundary < length() && text_[boundary].isLowSurrogate())
            boundary += forward ? 1 : -1;
        return boundary;
    }
}

// The start of the next word, past any spaces, as QLineEdit's Ctrl+Right goes.
int LongLineBox::next_word(int position) const {
    int next =
        position < length() ? boundary_from(position, QTextBoundaryFinder::Word, true) : position;
    while (next < length() && text_[next].isSpace())
        ++next;
    return next;
}

int LongLineBox::previous_word(int position) const {
    while (position > 0 && text_[position - 1].isSpace())
        --position;
    return position > 0 ? boundary_from(position, QTextBoundaryFinder::Word, false) : 0;
}

void LongLineBox::move_cursor(int position, bool keep_anchor) {
    set_selection(keep_anchor ? anchor_ : position, position);
}

void LongLineBox::set_selection(int anchor, int position) {
    Q_ASSERT(0 <= anchor && anchor <= length() && 0 <= position && position <= length());
    const bool selection_changed = std::minmax(anchor, position) != std::minmax(anchor_, cursor_) &&
                                   (anchor != position || anchor_ != cursor_);
    const int old_cursor = std::exchange(cursor_, position);
    anchor_ = anchor;
    scroll_to(cursor_);
    update();
    if (QAccessible::isActive()) {
        if (selection_changed) {
            QAccessibleTextSelectionEvent selected(this, selection_start(), selection_end());
            selected.setCursorPosition(cursor_);
            QAccessible::updateAccessibility(&selected);
        } else if (old_cursor != cursor_) {
            QAccessibleTextCursorEvent moved(this, cursor_);
            QAccessible::updateAccessibility(&moved);
        }
    }
}

void LongLineBox::copy_to(QClipboard::Mode mode) const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (anchor_ != cursor_ && (mode != QClipboard::Selection || clipboard->supportsSelection()))
        clipboard->setText(selected_text(), mode);
}

void LongLineBox::scroll_to(int position) {
    if (position < first_) {
        first_ = position;
        drop_view();
        return;
    }
    const qreal width = line_rect().width();
    const QTextLayout& shown = view();
    if (position <= view_end_ && shown.lineAt(0).cursorToX(position - first_) <= width)
        return;
    // Lay out the stretch that ends at the position, wide enough to fill the box, and begin
    // the view at its first character that keeps the position in sight.
    QTextLayout stretch;
    int start = position;
    for (int reach = first_reach;; reach *= 2) {
        start = std::max(0, position - reach);
        if (start > 0)
            start = boundary_from(start + 1, QTextBoundaryFinder::Grapheme, false);
        lay_out(stretch, start, position);
        if (start == 0 || stretch.lineAt(0).naturalTextWidth() >= width)
            break;
    }
    const QTextLine line = stretch.lineAt(0);
    const qreal end_x = line.cursorToX(position - start);
    int first = 0;
    while (first < position - start && end_x - line.cursorToX(first) > width)
        first = stretch.nextCursorPosition(first);
    first_ = start + first;
    drop_view();
}

QRect LongLineBox::character_rect(int position) const {
    const QTextLayout& shown = view();
    if (position < first_ || position >= view_end_)
        return {};
    const QTextLine line = shown.lineAt(0);
    const int offset = position - first_;
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(shown.nextCursorPosition(offset));
    const QRect area = line_rect();
    const QRect drawn(area.left() + qRound(left), area.top(), qRound(right - left),
                      fontMetrics().height());
    return drawn.intersects(area) ? drawn : QRect();
}

int LongLineBox::position_at(QPoint point) const {
    const QRect area = line_rect();
    if (point.x() < area.left())
        return first_ > 0 ? boundary_from(first_, QTextBoundaryFinder::Grapheme, false) : 0;
    const QTextLine line = view().lineAt(0);
    return first_ + line.xToCursor(point.x() - area.left());
}

QVariant LongLineBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle)
        return QWidget::inputMethodQuery(query);
    // The cursor is always in view: every move and every new text scrolls to it.
    const QRect area = line_rect();
    const qreal x = view().lineAt(0).cursorToX(cursor_ - first_);
    return QRect(area.left() + qRound(x), area.top(), 1, area.height());
}

void LongLineBox::init_style_option(QStyleOptionFrame* option) const {
    // As QLineEdit::initStyleOption gives a read-only box without a frame of its own.
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// Where the line of text goes: at the top left of the contents, as the box is aligned.
QRect LongLineBox::line_rect() const {
    QStyleOptionFrame option;
    init_style_option(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return {contents.left() + horizontal_margin, contents.top() + vertical_margin,
            contents.width() - 2 * horizontal_margin, fontMetrics().height()};
}

void LongLineBox::lay_out(QTextLayout& layout, int start, int end) const {
    layout.setText(text_.mid(start, end - start));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

const QTextLayout& LongLineBox::view() const {
    if (view_end_ >= 0)
        return view_;
    const qreal width = line_rect().width();
    for (int reach = first_reach;; reach *= 2) {
        int end = std::min(length(), first_ + reach);
        if (end < length())
            end = boundary_from(end - 1, QTextBoundaryFinder::Grapheme, true);
        lay_out(view_, first_, end);
        view_end_ = end;
        if (end == length() || view_.lineAt(0).naturalTextWidth() >= width)
            return view_;
    }
}

void LongLineBox::drop_view() {
    view_end_ = -1;
    update();
}

void LongLineBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    init_style_option(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // As QLineEdit, the text may run into the margins, up to the contents' edges.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    const QRect area = line_rect();
    const QTextLayout& shown = view();
    QList<QTextLayout::FormatRange> selections;
    const int selected_from = std::max(selection_start(), first_);
    const int selected_to = std::min(selection_end(), view_end_);
    if (selected_from < selected_to) {
        QTextLayout::FormatRange selected;
        selected.start = selected_from - first_;
        selected.length = selected_to - selected_from;
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections << selected;
    }
    painter.setPen(palette().color(QPalette::Text));
    // The baseline sits a font ascent below the top, whichever fonts the stretch in view uses,
    // and on a whole pixel as in QLineEdit: at a fractional scale a fractional baseline would
    // round to other device pixels.
    const int ascent_shift = qRound(shown.lineAt(0).ascent()) - fontMetrics().ascent();
    shown.draw(&painter, QPoint(area.left(), area.top() - ascent_shift), selections, contents);
}

enum class LongLineBox::CursorMove {
    next_character,
    previous_character,
    next_word,
    previous_word,
    line_start,
    line_end
};

namespace {

struct KeyRow {
    QKeySequence::StandardKey key;
    LongLineBox::CursorMove move;
    bool selects;  // the anchor stays, so the selection grows or shrinks
};

// The keys of a read-only QLineEdit that move the cursor; a one-line box has no other lines,
// so the document's start and end are the line's.
// clang-format off
constexpr auto key_table = [] {
    using enum LongLineBox::CursorMove;
    return std::array<KeyRow, 16>{{
        {QKeySequence::MoveToNextChar,        next_character,     false},
        {QKeySequence::MoveToPreviousChar,    previous_character, false},
        {QKeySequence::SelectNextChar,        next_character,     true},
        {QKeySequence::SelectPreviousChar,    previous_character, true},
        {QKeySequence::MoveToNextWord,        next_word,          false},
        {QKeySequence::MoveToPreviousWord,    previous_word,      false},
        {QKeySequence::SelectNextWord,        next_word,          true},
        {QKeySequence::SelectPreviousWord,    previous_word,      true},
        {QKeySequence::MoveToStartOfLine,     line_start,         false},
        {QKeySequence::MoveToStartOfDocument, line_start,         false},
        {QKeySequence::MoveToEndOfLine,       line_end,           false},
        {QKeySequence::MoveToEndOfDocument,   line_end,           false},
        {QKeySequence::SelectStartOfLine,     line_start,         true},
        {QKeySequence::SelectStartOfDocument, line_start,         true},
        {QKeySequence::SelectEndOfLine,       line_end,           true},
        {QKeySequence::SelectEndOfDocument,   line_end,           true},
    }};
}();
// clang-format on

}  // namespace

int LongLineBox::position_after(CursorMove move) const {
    switch (move) {
        case CursorMove::next_character:
            return boundary_from(cursor_, QTextBoundaryFinder::Grapheme, true);
        case CursorMove::previous_character:
            return boundary_from(cursor_, QTextBoundaryFinder::Grapheme, false);
        case CursorMove::next_word:
            return next_word(cursor_);
        case CursorMove::previous_word:
            return previous_word(cursor_);
        case CursorMove::line_start:
            return 0;
        case CursorMove::line_end:
            return length();
    }
    return cursor_;
}

void LongLineBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copy_to(QClipboard::Clipboard);
    } else if (event == QKeySequence::SelectAll) {
        select_all();
    } else {
        const auto row = std::ranges::find_if(
            key_table, [event](const KeyRow& key) { return event == key.key; });
        if (row == key_table.end())
            return event->ignore();
        int position = position_after(row->move);
        // As QLineEdit, an arrow without Shift first drops a selection at its end that way.
        if (!row->selects && anchor_ != cursor_ && row->move == CursorMove::next_character)
            position = selection_end();
        if (!row->selects && anchor_ != cursor_ && row->move == CursorMove::previous_character)
            position = selection_start();
        move_cursor(position, row->selects);
    }
    // As QLineEdit, a selection made by the keys is offered to a middle click as one made by
    // the mouse is.
    copy_to(QClipboard::Selection);
}

void LongLineBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    if (is_third_click(*event))
        return select_all();
    move_cursor(position_at(event->position().toPoint()),
                (event->modifiers() & Qt::ShiftModifier) != 0);
}

void LongLineBox::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0)
        return event->ignore();
    move_cursor(position_at(event->position().toPoint()), true);
}

void LongLineBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    copy_to(QClipboard::Selection);
}

void LongLineBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    double_click_ = DoubleClick{event->timestamp(), event->position().toPoint()};
    const int position = position_at(event->position().toPoint());
    if (position >= length())
        return;
    const int start = boundary_from(position + 1, QTextBoundaryFinder::Word, false);
    set_selection(start, boundary_from(start, QTextBoundaryFinder::Word, true));
    copy_to(QClipboard::Selection);
}

// A press soon after a double click and near it, as QLineEdit counts a triple click; the time
// is the events' own, as Qt tells a double click by.
bool LongLineBox::is_third_click(const QMouseEvent& press) const {
    return double_click_ &&
           press.timestamp() - double_click_->timestamp <
               static_cast<quint64>(QApplication::doubleClickInterval()) &&
           (press.position().toPoint() - double_click_->point).manhattanLength() <
               QApplication::startDragDistance();
}

void LongLineBox::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit's words for its read-only menu, so that Qt's translations name them alike.
    QMenu menu;
    QAction* copy =
        menu.addAction(QCoreApplication::translate("QLineEdit", "&Copy") + QLatin1Char('\t') +
                           QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                       this, [this] { copy_to(QClipboard::Clipboard); });
    copy->setEnabled(anchor_ != cursor_);
    menu.addSeparator();
    QAction* all =
        menu.addAction(QCoreApplication::translate("QLineEdit", "Select All") + QLatin1Char('\t') +
                           QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
                       this, [this] { select_all(); });
    all->setEnabled(!text_.isEmpty());
    menu.exec(event->globalPos());
}

void LongLineBox::focusInEvent(QFocusEvent* event) {
    // As QLineEdit: reached by the keyboard, the box offers its whole text at once.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        anchor_ == cursor_) {
        select_all();
    }
    QWidget::focusInEvent(event);
}

void LongLineBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        move_cursor(cursor_, false);
    QWidget::focusOutEvent(event);
}

void LongLineBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        drop_view();
        scroll_to(cursor_);
    }
    if (event->type() == QEvent::PaletteChange)
        follow_read_only_look(*this);
    QWidget::changeEvent(event);
}

void LongLineBox::resizeEvent(QResizeEvent* event) {
    drop_view();
    scroll_to(cursor_);
    QWidget::resizeEvent(event);
}

}  // namespace velmoth
