// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/value_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "window/box_look.h"
#include "window/value_box_accessible.h"

namespace velmoth {
namespace {

// Below half width digits run together.
constexpr int narrowest_stretch = 50;
// QLineEdit keeps this many pixels free on either side of its text.
constexpr int line_edit_margin = 2;

const QString cut_mark = QStringLiteral("…");

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    install_value_box_accessibility();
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
        int stretch = width > room ? std::min(99, 100 * room / width + 1) : 100;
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
    if (fit == Fit::cut)
        font.setStretch(QFont::Unstretched);
    if (font != this->font())
        setFont(font);
    return fit;
}

int ValueBox::cursor_x() const {
    // QLineEdit tells where its cursor is drawn, not how far it has scrolled its text.
    return cursorRect().center().x();
}

bool ValueBox::shows_cut_mark() const {
    if (fit_ != Fit::cut)
        return false;
    // At its first character the view starts at the beginning, and the text is too wide.
    if (cursorPosition() == 0)
        return true;
    const QString rest = text().mid(cursorPosition());
    if (rest.size() > text_room())
        return true;
    return cursor_x() + fontMetrics().horizontalAdvance(rest) > text_area().right() + 1;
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
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ReadOnlyChange) &&
        isReadOnly()) {
        follow_read_only_look(*this);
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
    if (!shows_cut_mark())
        return;
    // Drawn right after the last character that stays whole, on the box's own background over
    // the rest of the view and the margin that QLineEdit also draws text in.
    const QRect area = text_area();
    const QRect mark(area.right() + 1 - fontMetrics().horizontalAdvance(cut_mark), area.top(),
                     fontMetrics().horizontalAdvance(cut_mark), area.height());
    int first_covered = cursorPositionAt(mark.topLeft());
    if (first_covered > 0 && character_rect(first_covered).left() > mark.left())
        --first_covered;
    const QRect under = character_rect(first_covered);
    const int cover_from =
        under.isEmpty() ? mark.left() : std::clamp(under.left(), area.left(), mark.left());
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(cover_from, area.top()),
                           QPoint(area.right() + line_edit_margin, area.bottom())),
                     palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(mark.translated(cover_from - mark.left(), 0), Qt::AlignLeft | Qt::AlignVCenter,
                     cut_mark);
}

}  // namespace velmoth
