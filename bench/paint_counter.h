// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>

namespace velmoth {

// Counts the paints of the widget it filters, so that a run which never drew what it changed
// shows up in its figures.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace velmoth
