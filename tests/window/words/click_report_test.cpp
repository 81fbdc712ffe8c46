// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// What a screen reader is told after each click, after clicks through the rules the window
// runs: the examples documented in click_report.h and the READMEs, then the cases that need a
// game under way.
#include <QStringList>
#include <QTest>

#include "game_window_fixture.h"
#include "rules/rules.h"
#include "window/game_window/click_table.h"
#include "window/words/click_report.h"

class ClickReportTest : public QObject {
    Q_OBJECT

  private slots:
    void reports_data() {
        QTest::addColumn<FieldTexts>("start");    // the fields that differ from a new game
        QTest::addColumn<QString>("level");       // typed before the clicks
        QTest::addColumn<QStringList>("clicks");  // the last one is reported
        QTest::addColumn<QString>("report");

        // The examples of click_report.h and the READMEs, on a new game.
        QTest::newRow("point button")
            << FieldTexts{} << "" << QStringList{"hp_p"} << "最大HP 110、残り 9ポイント";
        QTest::newRow("point button with too few points")
            << FieldTexts{} << "" << QStringList{"hp_100p"}
            << "ポイントが足りません、残り 10ポイント";
        QTest::newRow("ok") << FieldTexts{} << "1" << QStringList{"battle_s_ok"}
                            << "相手 HP 20、攻撃 6、防御 5、ポイント 1、プレーヤーのHP 100";
        QTest::newRow("攻撃 won") << FieldTexts{} << "1" << QStringList{"battle_s_ok", "kougeki"}
                                  << "勝ち 1、+1ポイント、残り 11ポイント、残りHP 96";
        QTest::newRow("攻撃 lost")
            << FieldTexts{} << "3" << QStringList{"battle_s_ok", "kougeki"} << "負け 1、残りHP 0";
        QTest::newRow("攻撃 with no opponent waiting")
            << FieldTexts{} << "" << QStringList{"kougeki"} << "相手がいません";
        QTest::newRow("逃げる") << FieldTexts{} << "" << QStringList{"nigeru"}
                                << velmoth::to_qstring(velmoth::refusal_text);

        // "ok" ignored the level: nothing to say.
        QTest::newRow("ok on letters") << FieldTexts{} << "one" << QStringList{"battle_s_ok"} << "";
        QTest::newRow("ok on nothing typed")
            << FieldTexts{} << "" << QStringList{"battle_s_ok"} << "";
        QTest::newRow("ok on a level whose UTF-8 only ends as U+2212 does")
            << FieldTexts{} << "\u32125" << QStringList{"battle_s_ok"} << "";

        QTest::newRow("100 points bought")
            << FieldTexts{{"stp", "150"}} << "" << QStringList{"atk_10p"}
            << "攻撃力 110、残り 50ポイント";
        // Past 15 digits a value keeps its text when it rises or falls by a point or ten: the
        // rule, not the texts, tells whether points were spent.
        QTest::newRow("a point spent on an HP that keeps its text")
            << FieldTexts{{"hp", "1E+21"}} << "" << QStringList{"hp_p"}
            << "最大HP 1E+21、残り 9ポイント";
        QTest::newRow("a point spent from points that keep their text")
            << FieldTexts{{"stp", "1E+16"}} << "" << QStringList{"hp_p"}
            << "最大HP 110、残り 1E+16ポイント";
        QTest::newRow("a point spent where both texts stay")
            << FieldTexts{{"stp", "1E+16"}, {"def", "1E+16"}} << "" << QStringList{"def_p"}
            << "防御力 1E+16、残り 1E+16ポイント";
        QTest::newRow("an opponent set up for a player of 150 HP")
            << FieldTexts{{"hp", "150"}} << "1" << QStringList{"battle_s_ok"}
            << "相手 HP 20、攻撃 6、防御 5、ポイント 1、プレーヤーのHP 150";
        QTest::newRow("a fight lost after four")
            << FieldTexts{{"lose", "4"}} << "3" << QStringList{"battle_s_ok", "kougeki"}
            << "負け 5、残りHP 0";
        QTest::newRow("both fallen in one round")
            << FieldTexts{{"hp", "2"}, {"atk", "20"}} << "1"
            << QStringList{"battle_s_ok", "kougeki"}
            << "勝ち 1、負け 1、+1ポイント、残り 11ポイント、残りHP 0";
        QTest::newRow("a reward of points rounded")
            << FieldTexts{{"atk", "100"}} << "1.5" << QStringList{"battle_s_ok", "kougeki"}
            << "勝ち 1、+2ポイント、残り 12ポイント、残りHP 96";
        QTest::newRow("no opponent waiting, a level typed")
            << FieldTexts{} << "1" << QStringList{"kougeki"} << "相手がいません";
        QTest::newRow("flight refused again")
            << FieldTexts{{"main", "Velmoth ver1.00" + velmoth::to_qstring(velmoth::refusal_text)}}
            << "" << QStringList{"nigeru"} << velmoth::to_qstring(velmoth::refusal_text);
    }
    void reports() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QString, report);
        velmoth::GameFields fields = game_at(start, level);
        const QString last = clicks.takeLast();
        run_clicks(fields, clicks);
        const velmoth::GameFields before = velmoth::report_start(fields);
        run_clicks(fields, {last});
        COMPARE_TEXT(velmoth::click_report(click_row(last), before, fields), report);
    }
};

QTEST_APPLESS_MAIN(ClickReportTest)

#include "click_report_test.moc"
