// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The level box's undo history as a player meets it: Ctrl+Z undoes typing, and a paste of
// 100,000 digits leaves no history behind that could hold it (or its deletion) for good. What
// that history cost in memory is measured by bench/paste_memory_bench.cpp.
#include <QClipboard>
#include <QTest>
#include <limits>

#include "offscreen_test_main.h"
#include "window/controls/value_box.h"

namespace {

constexpr qsizetype pasted_length = 100000;

// "{7}" stands for 100,000 sevens, as pasted.
QString expanded(QString text) {
    for (const QChar digit : {u'7', u'8'}) {
        text.replace(QStringLiteral("{%1}").arg(digit), QString(pasted_length, digit));
    }
    return text;
}

// One step of a player's: "paste {7}", "select all", "delete", "left", or text typed.
void play(QWidget* box, const QString& step) {
    if (step.startsWith(QStringLiteral("paste "))) {
        QGuiApplication::clipboard()->setText(expanded(step.mid(6)));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (step == QStringLiteral("select all")) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    } else if (step == QStringLiteral("delete")) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else if (step == QStringLiteral("left")) {
        QTest::keyClick(box, Qt::Key_Left);
    } else {
        QTest::keyClicks(box, step);
    }
}

}  // namespace

class UndoHistoryTest : public QObject {
    Q_OBJECT

  private slots:
    void ctrl_z_undoes_typing_and_nothing_of_a_huge_paste_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("undone");  // the text after Ctrl+Z
        QTest::addColumn<int>("cursor");      // and the cursor's place in it
        // As in any QLineEdit, a run of typing is one step, and a move of the cursor ends it.
        QTest::newRow("12 typed") << QStringList{"12"} << "" << 0;
        QTest::newRow("12 typed, 3 typed before the 2")
            << QStringList{"12", "left", "3"} << "12" << 1;
        QTest::newRow("12 typed, the 2 deleted")
            << QStringList{"12", "left", "delete"} << "12" << 1;
        // The paste stays, with the cursor where the paste left it.
        QTest::newRow("a huge paste between typed digits")
            << QStringList{"12", "left", "paste {7}"} << "1{7}2" << int(pasted_length + 1);
        QTest::newRow("a huge paste, deleted")
            << QStringList{"paste {7}", "select all", "delete"} << "" << 0;
        QTest::newRow("a huge paste, replaced by the next")
            << QStringList{"paste {7}", "select all", "paste {8}"} << "{8}" << int(pasted_length);
        QTest::newRow("12 typed after a huge paste was deleted, 3 typed before the 2")
            << QStringList{"paste {7}", "select all", "delete", "12", "left", "3"} << "12" << 1;
    }
    void ctrl_z_undoes_typing_and_nothing_of_a_huge_paste() {
        QFETCH(QStringList, steps);
        QFETCH(QString, undone);
        QFETCH(int, cursor);
        velmoth::ValueBox box(nullptr);
        // As the window's: a paste reaches the box whole.
        box.setMaxLength(std::numeric_limits<int>::max());
        for (const QString& step : steps)
            play(&box, step);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(box.text() == expanded(undone),
                 qPrintable(QStringLiteral("%1 characters, beginning \"%2\"")
                                .arg(box.text().size())
                                .arg(box.text().left(8))));
        QCOMPARE(box.cursorPosition(), cursor);
        QVERIFY(!box.hasSelectedText());
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<UndoHistoryTest>(argc, argv);
}

#include "undo_history_test.moc"
