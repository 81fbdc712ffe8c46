// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/push_button.h"

#include <QKeyEvent>

#include "window/enter_key.h"

namespace velmoth {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (!is_plain_enter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key presses once, as a held Space does.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

}  // namespace velmoth
