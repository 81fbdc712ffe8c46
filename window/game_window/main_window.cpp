// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_window/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>
#include <limits>
#include <utility>

#include "rules/rules.h"
#include "window/controls/caption.h"
#include "window/controls/enter_key_button.h"
#include "window/controls/long_line_box.h"
#include "window/controls/value_box.h"
#include "window/game_window/click_table.h"
#include "window/game_window/layout_table.h"
#include "window/game_window/window_size.h"
#include "window/resources/game_font.h"
#include "window/speech/announcement.h"
#include "window/words/click_report.h"
#include "window/words/error_report.h"
#include "window/words/qt_text.h"

namespace velmoth {
namespace {

int pixels(int twips) {
    return twips / twips_per_pixel;
}

QSize layout_size() {
    return {pixels(client_width), pixels(client_height)};
}

std::size_t index_of(Field field) {
    return static_cast<std::size_t>(field);
}

// A plain QWidget reads to a screen reader as a filler; the game's window is a window.
QAccessibleInterface* window_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(GameFields fields, QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)) {
    // Once however many windows are built; it must precede the first query.
    static const bool window_accessible_installed =
        (QAccessible::installFactory(window_accessible), true);
    Q_UNUSED(window_accessible_installed);
    setObjectName(QStringLiteral("Velmoth_1"));
    setWindowTitle(QStringLiteral("Velmoth"));
    hold_layout_size(*this, layout_size());
    // Its own font, not the application's, which a platform theme may replace after start.
    setFont(game_font());

    for (const ControlRow& row : layout_table) {
        QWidget* control = create_control(row);
        control->setObjectName(to_qstring(row.name));
        control->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width),
                             pixels(row.height));
        if (!row.accessible_name.empty())
            control->setAccessibleName(to_qstring(row.accessible_name));
    }
    for (const ControlRow& row : layout_table) {
        if (!row.buddy.empty()) {
            auto* caption = findChild<Caption*>(to_qstring(row.name));
            ValueBox* box = boxes_[index_of(field_named(row.buddy).value())];
            caption->setBuddy(box);
            // Boxes overlap their labels by a pixel and are drawn on top; just under its box,
            // a label is also read right before it.
            caption->stackUnder(box);
        }
    }
    for (const ClickRow& click : click_table) {
        auto* button = findChild<EnterKeyButton*>(to_qstring(click.button));
        connect(button, &EnterKeyButton::clicked, this,
                [this, &click, button] { run_click(click, button); });
    }
    show_changed_fields();
    main_box_->setFocus();
}

QWidget* MainWindow::create_control(const ControlRow& row) {
    switch (row.kind) {
        case ControlKind::text_box: {
            // However many refusals it holds, the title line lays out only what is in view.
            if (field_named(row.name) == Field::main)
                return main_box_ = new LongLineBox(this);
            auto* box = new ValueBox(this);
            // QLineEdit cuts texts at 32767 characters unless told otherwise; a field's text
            // reaches its box whole, however many refusals or pasted digits it holds.
            box->setMaxLength(std::numeric_limits<int>::max());
            box->setReadOnly((row.flags & read_only) != 0);
            if ((row.flags & hidden) != 0) {
                // A window of its own that is never shown: screen readers list only the
                // child widgets that are not windows, and the focus chain skips it.
                box->setWindowFlag(Qt::Window);
                box->setFocusPolicy(Qt::NoFocus);
            }
            boxes_[index_of(field_named(row.name).value())] = box;
            return box;
        }
        case ControlKind::label: {
            return new Caption(to_qstring(row.caption), this);
        }
        case ControlKind::button: {
            return new EnterKeyButton(to_qstring(row.caption), this);
        }
    }
    return nullptr;
}

void MainWindow::run_click(const ClickRow& click, EnterKeyButton* button) {
    fields_.set_text(Field::battle_s, boxes_[index_of(Field::battle_s)]->text().toStdString());
    const GameFields start = report_start(fields_);
    try {
        run_click_rule(fields_, click);
    } catch (const RuleError& error) {
        // The fields keep what the rule wrote before it failed, and the player sees that;
        // until then the boxes still show what the rule started from.
        const bool wrote = show_changed_fields();
        show_error_report(error_report_text(error, click.rule, fields_, wrote));
        return;
    }
    show_changed_fields();
    // The boxes that changed are not where focus is, and a screen reader leaves them unread.
    // A refused level changes nothing and is not told, to those who see or hear alike.
    if (const QString report = click_report(click, start, fields_); !report.isEmpty())
        announce(button, report);
}

void MainWindow::show_error_report(const QString& text) {
    // Modal to the window only, and returning at once: the game's own event loop runs the box,
    // not one nested inside the click.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool MainWindow::show_changed_fields() {
    bool changed = false;
    for (std::size_t i = 0; i < field_count; ++i) {
        const QString text = QString::fromStdString(fields_.text(static_cast<Field>(i)));
        if (i == index_of(Field::main)) {
            if (main_box_->text() == text)
                continue;
            main_box_->show_text(text);
        } else {
            if (boxes_[i]->text() == text)
                continue;
            boxes_[i]->show_text(text);
        }
        changed = true;
    }
    return changed;
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(layout_origin_);
    // A plain line in Qt is drawn in the window's text colour.
    painter.setPen(palette().color(QPalette::WindowText));
    for (const LineRow& line : line_table) {
        painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    const QPoint origin = layout_origin(event->size(), layout_size());
    const QPoint shift = origin - layout_origin_;
    if (shift.isNull())
        return;
    layout_origin_ = origin;
    // The hidden sw box is a window of its own, placed nowhere in this one.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow())
            control->move(control->pos() + shift);
    }
}

}  // namespace velmoth
