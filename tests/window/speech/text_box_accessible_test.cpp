// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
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
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<TextBoxAccessibleTest>(argc, argv);
}

#include "text_box_accessible_test.moc"
