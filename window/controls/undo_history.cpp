// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/undo_history.h"

#include "window/controls/value_box.h"

namespace velmoth {
namespace {

constexpr qsizetype touched_characters_kept = 100000;

// setText() is Qt's one way to empty the history; it puts the cursor at the end and selects
// nothing, so both are put back.
void drop_undo_history(ValueBox& box) {
    const int cursor = box.cursorPosition();
    int anchor = cursor;
    if (box.hasSelectedText())
        anchor = box.selectionStart() == cursor ? box.selectionEnd() : box.selectionStart();
    box.setText(box.text());
    box.set_selection(anchor, cursor);
}

}  // namespace

void bound_undo_history(ValueBox& box) {
    QObject::connect(
        &box, &QLineEdit::textChanged, &box,
        [&box, length = box.text().size(), touched = qsizetype{0}](const QString& text) mutable {
            // An edit adds at most an undo step for each character of the text before and after.
            touched += length + text.size();
            length = text.size();
            // Setting the text would end an open composition.
            if (touched >= touched_characters_kept && !box.is_composing()) {
                drop_undo_history(box);
                touched = 0;
            }
        });
}

}  // namespace velmoth
