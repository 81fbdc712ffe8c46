// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "window/controls/value_box.h"

// What a screen reader reads in the game's boxes, through the accessible text interface that
// text_box_accessible gives ValueBox and LongLineBox alike.
class TextBoxAccessibleTest : public QObject {
    Q_OBJECT

  private:
    GameWindow game;

  private slots:
    void cleanup() { game.close(); }

    void a_box_is_read_whole_in_one_run_and_not_described_by_its_value_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("box");
        QTest::newRow("a short value") << ""
                                       << "hp";
        QTest::newRow("a value cut, with its whole text as tooltip") << "1000000"
                                                                     << "m_stp";
        QTest::newRow("the title line") << ""
                                        << "main";
    }
    void a_box_is_read_whole_in_one_run_and_not_described_by_its_value() {
        QFETCH(QString, level);
        QFETCH(QString, box);
        QVERIFY(game.open());
        game.level_box()->setText(level);
        if (!level.isEmpty())
            game.click("battle_s_ok");
        const QString text = game.text_in(box);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(game.control(box));
        QAccessibleTextInterface* reader = accessible->textInterface();
        COMPARE_TEXT(reader->text(0, reader->characterCount()), text);
        // A reader that joins runs of attributes must end up with the whole text.
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            reader->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
        COMPARE_TEXT(accessible->text(QAccessible::Description), QString());
    }

    void the_selection_tab_makes_is_not_read_a_second_time() {
        QVERIFY(game.open());
        auto* hp = qobject_cast<velmoth::ValueBox*>(game.control("hp"));
        QAccessibleTextInterface* reader =
            QAccessible::queryAccessibleInterface(hp)->textInterface();
        QTest::keyClick(game.control("main"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), hp);
        QVERIFY(hp->hasSelectedText());  // seen on screen
        QCOMPARE(reader->selectionCount(), 0);
        // A selection the player makes is read.
        QTest::keyClick(hp, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(reader->selectionCount(), 1);
        int start = -1;
        int end = -1;
        reader->selection(0, &start, &end);
        COMPARE_TEXT(reader->text(start, end), hp->selectedText());
    }

    // A reader's edit leaves the cursor after what it put in, where the player types on.
    void an_edit_through_the_reader_puts_the_cursor_after_it_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("put_in");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("then_5_typed");
        QTest::newRow("34 inserted at 1") << 1 << 1 << "34" << 3 << "13452";
        QTest::newRow("the 1 replaced by 9") << 0 << 1 << "9" << 1 << "952";
        QTest::newRow("the 1 deleted") << 0 << 1 << "" << 0 << "52";
    }
    void an_edit_through_the_reader_puts_the_cursor_after_it() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, put_in);
        QFETCH(int, cursor);
        QFETCH(QString, then_5_typed);
        QVERIFY(game.open());
        QLineEdit* level = game.level_box();
        level->setFocus();
        QTest::keyClicks(level, QStringLiteral("12"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(level);
        QAccessibleEditableTextInterface* editor = accessible->editableTextInterface();
        QVERIFY(editor != nullptr);
        if (start == end)
            editor->insertText(start, put_in);
        else if (put_in.isEmpty())
            editor->deleteText(start, end);
        else
            editor->replaceText(start, end, put_in);
        QCOMPARE(accessible->textInterface()->cursorPosition(), cursor);
        QTest::keyClicks(level, QStringLiteral("5"));
        COMPARE_TEXT(level->text(), then_5_typed);
    }

    // A reader shows and finds characters on the screen, where the window is.
    void a_character_is_found_where_the_screen_shows_it() {
        QVERIFY(game.open());
        // The window's inside, which the platform puts within a frame of its own.
        game.window().setGeometry(QRect(QPoint(302, 202), game.window().size()));
        QTRY_COMPARE(game.window().geometry().topLeft(), QPoint(302, 202));
        game.level_box()->setText(QStringLiteral("12"));
        QAccessibleTextInterface* reader =
            QAccessible::queryAccessibleInterface(game.level_box())->textInterface();
        const QRect first = reader->characterRect(0);
        QCOMPARE(first.topLeft(), QPoint(312, 395));
        for (int offset = 0; offset < 2; ++offset) {
            const QRect drawn = reader->characterRect(offset);
            QVERIFY(!drawn.isEmpty());
            QCOMPARE(reader->offsetAtPoint(drawn.center()), offset);
        }
        // Where the box's own coordinates would put it, the screen shows no part of the box.
        QCOMPARE(reader->offsetAtPoint(first.center() - QPoint(302, 202)), -1);
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<TextBoxAccessibleTest>(argc, argv);
}

#include "text_box_accessible_test.moc"
