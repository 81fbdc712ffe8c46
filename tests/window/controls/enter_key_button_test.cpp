// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "input_method_events.h"
#include "offscreen_test_main.h"
#include "window/controls/enter_key_button.h"
#include "window/controls/value_box.h"
#include "window/game_window/main_window.h"

namespace {

velmoth::ValueBox* level_box(const velmoth::MainWindow& window) {
    return window.findChild<velmoth::ValueBox*>("battle_s");
}

// The text of every box a rule writes, by name: all but the level box.
QMap<QString, QString> fields(const velmoth::MainWindow& window) {
    QMap<QString, QString> texts;
    for (QWidget* box : window.findChildren<QWidget*>()) {
        if (box->property("readOnly").isValid() && box != level_box(window))
            texts.insert(box->objectName(), box->property("text").toString());
    }
    return texts;
}

}  // namespace

class EnterKeyButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void a_key_on_the_button_presses_it_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("repeats");  // presses of the held key after the first
        QTest::addColumn<int>("clicks");
        // clang-format off
        QTest::newRow("Return")            << int(Qt::Key_Return) << int(Qt::NoModifier)      << 0 << 1;
        QTest::newRow("keypad Enter")      << int(Qt::Key_Enter)  << int(Qt::KeypadModifier)  << 0 << 1;
        QTest::newRow("Space, as ever")    << int(Qt::Key_Space)  << int(Qt::NoModifier)      << 0 << 1;
        QTest::newRow("a held Return")     << int(Qt::Key_Return) << int(Qt::NoModifier)      << 3 << 1;
        QTest::newRow("Ctrl+Return")       << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << 0;
        QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter)
                                           << int(Qt::KeypadModifier | Qt::ControlModifier)   << 0 << 0;
        QTest::newRow("Escape")            << int(Qt::Key_Escape) << int(Qt::NoModifier)      << 0 << 0;
        // clang-format on
    }
    void a_key_on_the_button_presses_it() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, repeats);
        QFETCH(int, clicks);
        velmoth::EnterKeyButton button(QStringLiteral("ok"), nullptr);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setFocus();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        const auto pressed_key = Qt::Key(key);
        const auto held = Qt::KeyboardModifiers(modifiers);
        QTest::keyPress(&button, pressed_key, held);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, pressed_key, held, QString(), true);
            QApplication::sendEvent(&button, &repeat);
        }
        QTest::keyRelease(&button, pressed_key, held);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(QApplication::focusWidget(), &button);
        // Enter anywhere else presses nothing.
        QVERIFY(!button.isDefault());
        QVERIFY(!button.autoDefault());
    }

    // No button is a default button: Enter in a box runs no rule, with or without a
    // composition, and the Enter that commits a composition only commits it.
    void enter_off_a_button_presses_nothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("composed");  // still being composed when Enter is pressed
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("m_hp");  // the opponent ok then sets up
        QTest::newRow("Return in the level box")
            << "battle_s" << QString() << int(Qt::Key_Return) << int(Qt::NoModifier) << "20";
        QTest::newRow("keypad Enter in the level box")
            << "battle_s" << QString() << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "20";
        QTest::newRow("Return while composing")
            << "battle_s" << QStringLiteral("０") << int(Qt::Key_Return) << int(Qt::NoModifier)
            << "2000";
        QTest::newRow("keypad Enter while composing")
            << "battle_s" << QStringLiteral("０") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
            << "2000";
        QTest::newRow("Return in the title")
            << "main" << QString() << int(Qt::Key_Return) << int(Qt::NoModifier) << "20";
        QTest::newRow("Return in a read-only box")
            << "hp" << QString() << int(Qt::Key_Return) << int(Qt::NoModifier) << "20";
    }
    void enter_off_a_button_presses_nothing() {
        QFETCH(QString, focus);
        QFETCH(QString, composed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, m_hp);
        velmoth::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        velmoth::ValueBox* level = level_box(window);
        // "1" typed, so that ok would set up an opponent now.
        commit(level, QStringLiteral("1"));
        const QMap<QString, QString> before = fields(window);
        QWidget* focused = window.findChild<QWidget*>(focus);
        focused->setFocus();
        if (!composed.isEmpty())
            compose(level, composed);
        // An input method that lets the key through while composing leaves it to the box.
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fields(window), before);
        QCOMPARE(level->drawn_text(), QStringLiteral("1") + composed);
        if (!composed.isEmpty()) {
            // The Enter that commits reaches the box as the commit alone.
            commit(level, composed);
            QCOMPARE(level->text(), QStringLiteral("1") + composed);
            QCOMPARE(fields(window), before);
        }
        QVERIFY(window.isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            QVERIFY(!button->isDefault());
        // ok still sets up the opponent of the level in the box.
        QTest::mouseClick(window.findChild<QPushButton*>("battle_s_ok"), Qt::LeftButton);
        QCOMPARE(fields(window).value("m_hp"), m_hp);
        QCOMPARE(fields(window).value("sw"), QStringLiteral("1"));
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<EnterKeyButtonTest>(argc, argv);
}

#include "enter_key_button_test.moc"
