// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

namespace velmoth {

// A push button that Enter and keypad Enter press while it has focus, as Space does. It is
// no default button: Enter elsewhere presses nothing.
class EnterKeyButton : public QPushButton {
    Q_OBJECT

  public:
    EnterKeyButton(const QString& caption, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velmoth
