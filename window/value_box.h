// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace velmoth {

// A text box that shows one value field whole where it can: a text wider than the box is
// drawn condensed until it fits, down to half width, and the whole text (or, for a very
// long one, its beginning) is the tooltip. A read-only box has the window's background,
// so that the one box a player types into stands out.
class ValueBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit ValueBox(QWidget* parent);

    // Shows text from its beginning; the cursor, and so the view, would stay at its end.
    void show_text(const QString& text);

    // The room the box draws its text in, in pixels of width.
    int text_room() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fit_text();
};

}  // namespace velmoth
