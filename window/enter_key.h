// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeyEvent>

namespace velmoth {

// Return, or Enter on the keypad, with no other modifier: the key that presses a button.
inline bool is_plain_enter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return && event.modifiers() == Qt::NoModifier) ||
           (event.key() == Qt::Key_Enter &&
            (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

}  // namespace velmoth
