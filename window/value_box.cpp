// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/value_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "window/box_look.h"

namespace velmoth {
namespace {

// Below half width digits run together.
constexpr int narrowest_stretch = 50;
// QLineEdit keeps this many pixels free on either side of its text.
constexpr int line_edit_margin = 2;

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    // Typing in the level box changes its text too, so both ways lead here.
    connect(this, &QLineEdit::textChanged, this, [this] {
        fit_text();
        setToolTip(tooltip_for(text()));
    });
}

void ValueBox::show_text(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

int ValueBox::text_room() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * line_edit_margin;
}

void ValueBox::fit_text() {
    const int room = text_room();
    QFont font = this->font();
    font.setStretch(QFont::Unstretched);
    // Every character keeps at least a pixel even condensed, so a text with more characters
    // than the box has pixels cannot fit; measuring it whole would cost a layout of all of it.
    bool fits = text().size() <= room;
    if (fits) {
        const int width = QFontMetrics(font).horizontalAdvance(text());
        int stretch = width > room ? std::min(99, 100 * room / width + 1) : 100;
        for (; stretch >= narrowest_stretch; --stretch) {
            font.setStretch(stretch);
            if (QFontMetrics(font).horizontalAdvance(text()) <= room)
                break;
        }
        fits = stretch >= narrowest_stretch;
    }
    // A text that does not fit even condensed keeps the normal width and shows its beginning.
    if (!fits)
        font.setStretch(QFont::Unstretched);
    if (font != this->font())
        setFont(font);
}

void ValueBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ReadOnlyChange) &&
        isReadOnly()) {
        follow_read_only_look(*this);
    }
}

}  // namespace velmoth
