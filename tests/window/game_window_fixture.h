// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// What the window's tests share: a game window to open and click as a player does, its error
// box, and comparisons whose failures a reader can read (Qt Test prints every character beyond
// ASCII as \uXXXX, and a whole map for one differing field).
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "field_texts.h"
#include "rules/fields.h"
#include "window/game_window/click_table.h"
#include "window/game_window/main_window.h"
#include "window/words/error_report.h"
#include "window/words/qt_text.h"

// QCOMPARE for texts, printed in UTF-8 when they differ.
#define COMPARE_TEXT(actual, expected)                                                     \
    do {                                                                                   \
        if (!texts_compared((actual), (expected), #actual, #expected, __FILE__, __LINE__)) \
            return;                                                                        \
    } while (false)

// QCOMPARE for GameFields, naming only the fields that differ.
#define COMPARE_FIELDS(actual, expected)                                                    \
    do {                                                                                    \
        if (!fields_compared((actual), (expected), #actual, #expected, __FILE__, __LINE__)) \
            return;                                                                         \
    } while (false)

// A text as a failure quotes it: a long one by its beginning and its length.
inline QString quoted(const QString& text) {
    constexpr qsizetype shown = 60;
    if (text.size() <= shown)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("\"%1…\" (%2 characters)").arg(text.left(shown)).arg(text.size());
}

inline bool texts_compared(const QString& actual, const QString& expected, const char* actual_expr,
                           const char* expected_expr, const char* file, int line) {
    if (actual == expected)
        return true;
    const QString message = QStringLiteral(
                                "Compared texts are not the same\n   Actual   (%1): %2\n"
                                "   Expected (%3): %4")
                                .arg(QLatin1String(actual_expr), quoted(actual),
                                     QLatin1String(expected_expr), quoted(expected));
    QTest::qFail(message.toUtf8().constData(), file, line);
    return false;
}

inline bool fields_compared(const velmoth::GameFields& actual, const velmoth::GameFields& expected,
                            const char* actual_expr, const char* expected_expr, const char* file,
                            int line) {
    QStringList differing;
    for (std::size_t i = 0; i < velmoth::field_count; ++i) {
        const auto field = static_cast<velmoth::Field>(i);
        if (actual.text(field) != expected.text(field)) {
            differing << QStringLiteral("   %1: %2, expected %3")
                             .arg(velmoth::to_qstring(velmoth::field_name(field)),
                                  quoted(velmoth::to_qstring(actual.text(field))),
                                  quoted(velmoth::to_qstring(expected.text(field))));
        }
    }
    if (differing.isEmpty())
        return true;
    const QString message = QStringLiteral("Fields differ between %1 and %2:\n%3")
                                .arg(QLatin1String(actual_expr), QLatin1String(expected_expr),
                                     differing.join(QLatin1Char('\n')));
    QTest::qFail(message.toUtf8().constData(), file, line);
    return false;
}

// A new game but for `start`, with `level` typed into the level box.
inline velmoth::GameFields game_at(const FieldTexts& start, const QString& level) {
    velmoth::GameFields fields = game_with(start);
    fields.set_text(velmoth::Field::battle_s, level.toStdString());
    return fields;
}

// The click table's row of a button; a name that is none ends the test run.
inline const velmoth::ClickRow& click_row(const QString& button) {
    const auto row =
        std::ranges::find(velmoth::click_table, button.toStdString(), &velmoth::ClickRow::button);
    if (row == velmoth::click_table.end())
        qFatal("no click row for %s", qPrintable(button));
    return *row;
}

// What the window's tests expect of it: the game's rules run on their own, the clicks one by
// one on `fields` as the window runs them. Throws what a rule throws.
inline void run_clicks(velmoth::GameFields& fields, const QStringList& clicks) {
    for (const QString& button : clicks)
        velmoth::run_click_rule(fields, click_row(button));
}

// The report of the error that ends the click on `failing` when the rules run it on `fields`,
// as the window words it; `fields` are left as the rule left them. Empty if no error came.
inline QString error_report_of(velmoth::GameFields& fields, const QString& failing) {
    const velmoth::GameFields before = fields;
    try {
        run_clicks(fields, {failing});
    } catch (const velmoth::RuleError& error) {
        return velmoth::error_report_text(error, click_row(failing).rule, fields, fields != before);
    }
    return {};
}

// The game's window, opened afresh by each test and clicked as a player clicks.
class GameWindow {
  public:
    // Shows a game whose fields are those of a new game but for `start`; false if the window
    // never came on screen.
    [[nodiscard]] bool open(const FieldTexts& start = {}) {
        window_ = std::make_unique<velmoth::MainWindow>(game_with(start));
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }
    void close() { window_.reset(); }

    velmoth::MainWindow& window() { return *window_; }

    // A control by its name in the layout; a name that is none ends the test run.
    QWidget* control(const QString& name) {
        auto* found = window_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (found == nullptr)
            qFatal("the window has no control %s", qPrintable(name));
        return found;
    }
    QLineEdit* level_box() { return qobject_cast<QLineEdit*>(control(QStringLiteral("battle_s"))); }

    // Types `level` into the level box in place of what it held.
    void type_level(const QString& level) {
        level_box()->clear();
        QTest::keyClicks(level_box(), level);
    }

    // Clicks a button with the mouse. A rule's error opens its box before the click returns.
    void click(const QString& button) {
        auto* pressed = qobject_cast<QPushButton*>(control(button));
        if (pressed == nullptr)
            qFatal("%s is no button", qPrintable(button));
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    // The text a box shows; the title line is no QLineEdit but has its text as the same property.
    QString text_in(const QString& name) { return control(name)->property("text").toString(); }

    // The fields as the boxes show them.
    velmoth::GameFields shown() {
        velmoth::GameFields fields;
        for (std::size_t i = 0; i < velmoth::field_count; ++i) {
            const auto field = static_cast<velmoth::Field>(i);
            fields.set_text(field,
                            text_in(velmoth::to_qstring(velmoth::field_name(field))).toStdString());
        }
        return fields;
    }

    // The error box open over the window, if any.
    QMessageBox* error_box() {
        for (QMessageBox* box : window_->findChildren<QMessageBox*>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }
    // Waits for the error box and returns what it says, or an empty text if none came.
    QString wait_for_error_box() {
        if (!QTest::qWaitFor([this] { return error_box() != nullptr; }))
            return {};
        return error_box()->text();
    }
    // Closes the error box as its button does and waits until it is gone; false if none was
    // open or it stays.
    [[nodiscard]] bool close_error_box() {
        QPointer<QMessageBox> box = error_box();
        if (box.isNull())
            return false;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return QTest::qWaitFor([&box] { return box.isNull(); });
    }

  private:
    std::unique_ptr<velmoth::MainWindow> window_;
};
