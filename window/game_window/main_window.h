// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <array>

#include "rules/fields.h"

namespace velmoth {

class LongLineBox;
struct ClickRow;
struct ControlRow;
class EnterKeyButton;
class ValueBox;

// The game window: built from the layout table, wired by the click table; it mirrors
// GameFields in its text boxes and holds no game arithmetic.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    // Shows `fields`, a new game unless given.
    explicit MainWindow(GameFields fields = {}, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A desktop may give the window more room than its layout (maximized, full screen, tiled):
    // the layout stays whole and unscaled, centred on the window's background.
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* create_control(const ControlRow& row);
    // Runs the click's rule; a screen reader hears what it did from `button`, the one pressed.
    void run_click(const ClickRow& click, EnterKeyButton* button);
    // The report of a rule's error, in a box modal to this window that closes with its button.
    void show_error_report(const QString& text);
    // Whether any box had to change.
    bool show_changed_fields();

    GameFields fields_;
    std::array<ValueBox*, field_count> boxes_{};  // all but main's
    LongLineBox* main_box_ = nullptr;
    QPoint layout_origin_;  // where the layout's top left corner is drawn
};

}  // namespace velmoth
