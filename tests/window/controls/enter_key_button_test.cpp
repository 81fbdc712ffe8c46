// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "game_window_fixture.h"
#include "input_method_events.h"
#include "offscreen_test_main.h"
#include "rules/battle.h"
#include "window/controls/enter_key_button.h"
#include "window/controls/value_box.h"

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
        // clang-format off
        QTest::newRow("Return in the level box")
            << "battle_s" << QString()          << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter in the level box")
            << "battle_s" << QString()          << int(Qt::Key_Enter)  << int(Qt::KeypadModifier);
        QTest::newRow("Return while composing")
            << "battle_s" << QStringLiteral("０") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter while composing")
            << "battle_s" << QStringLiteral("０") << int(Qt::Key_Enter)  << int(Qt::KeypadModifier);
        QTest::newRow("Return in the title line")
            << "main"     << QString()          << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Return in a read-only box")
            << "hp"       << QString()          << int(Qt::Key_Return) << int(Qt::NoModifier);
        // clang-format on
    }
    void enter_off_a_button_presses_nothing() {
        QFETCH(QString, focus);
        QFETCH(QString, composed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        GameWindow game;
        QVERIFY(game.open());
        auto* level = qobject_cast<velmoth::ValueBox*>(game.level_box());
        // "1" typed, so that ok would set up an opponent now.
        commit(level, QStringLiteral("1"));
        const velmoth::GameFields before = game.shown();
        QWidget* focused = game.control(focus);
        focused->setFocus();
        if (!composed.isEmpty())
            compose(level, composed);
        // An input method that lets the key through while composing leaves it to the box.
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        COMPARE_FIELDS(game.shown(), before);
        COMPARE_TEXT(level->drawn_text(), QStringLiteral("1") + composed);
        // The Enter that commits reaches the box as the commit alone.
        commit(level, composed);
        velmoth::GameFields typed = before;
        typed.set_text(velmoth::Field::battle_s, (QStringLiteral("1") + composed).toStdString());
        COMPARE_FIELDS(game.shown(), typed);
        QVERIFY(game.window().isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(game.error_box() == nullptr);
        for (const QPushButton* button : game.window().findChildren<QPushButton*>())
            QVERIFY(!button->isDefault());

        // ok still sets up the opponent of the level in the box, as the rule does for it.
        velmoth::GameFields set_up = game.shown();
        velmoth::start_battle(set_up);
        game.click(QStringLiteral("battle_s_ok"));
        COMPARE_FIELDS(game.shown(), set_up);
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<EnterKeyButtonTest>(argc, argv);
}

#include "enter_key_button_test.moc"
