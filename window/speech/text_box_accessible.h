// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>

class QPoint;

namespace velmoth {

// What a screen reader reads and moves through in a box of one line of text, ValueBox and
// LongLineBox alike. Positions are UTF-16 offsets into the text, 0 <= position <= its length.
class ReadableTextBox {
  public:
    virtual QString text() const = 0;
    virtual bool is_read_only() const = 0;

    virtual int cursor_position() const = 0;
    virtual void set_cursor_position(int position) = 0;  // and selects nothing
    virtual int selection_start() const = 0;             // the cursor where nothing is selected
    virtual int selection_end() const = 0;
    // Selects from `anchor` to `position`, the cursor at `position`.
    virtual void set_selection(int anchor, int position) = 0;
    // Whether the selection is the whole text that Tab selected on entering the box, which a
    // reader would read before the box and then again with it.
    virtual bool selection_is_from_focus() const = 0;

    // Where the character at `position` is drawn in the box; empty where it is not in view.
    virtual QRect character_rect(int position) const = 0;
    // The position nearest to `point` in the box.
    virtual int position_at(QPoint point) const = 0;
    // Scrolls the least that brings `position` into view.
    virtual void scroll_to(int position) = 0;

  protected:
    ~ReadableTextBox() = default;
};

// Makes Qt's accessibility read every ReadableTextBox as a QLineEdit, each value whole and once.
// Each box calls it as it is built, before anything can ask for it; once is enough.
void install_text_box_accessibility();

}  // namespace velmoth
