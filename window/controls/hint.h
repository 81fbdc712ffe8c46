// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

namespace velmoth {

// A short note drawn as a tooltip is, right above a control, until the player's next key or
// click anywhere in the game. It is a window of its own, so that it covers no control for good
// and screen readers, which hear the same words from the window, do not find it among the
// controls.
class Hint : public QWidget {
    Q_OBJECT

  public:
    explicit Hint(QWidget* window);

    void show_above(QWidget* control, const QString& text);
    const QString& text() const { return text_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int margin() const;
    void dismiss();

    QString text_;
};

}  // namespace velmoth
