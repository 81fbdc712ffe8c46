// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLineEdit;

namespace velmoth {

// The toolkit's floor for the game's window: the same size, the same 42 controls from the layout
// table as plain QLineEdit, QLabel and QPushButton, with the same texts and captions, and the
// same lines; nothing condensed, no icon, no accessibility of its own. Benchmarks measure the
// game against it.
class StockWindow : public QWidget {
  public:
    StockWindow();

    // The level box, which takes pastes as the game's does.
    QLineEdit* level_box() const { return level_box_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineEdit* level_box_ = nullptr;
};

}  // namespace velmoth
