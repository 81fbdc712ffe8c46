// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The reports documented in click_report.h and the READMEs, one row each, after clicks on a
// new game through the rules the window runs.
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <string>

#include "rules/rules.h"
#include "window/game_window/click_table.h"
#include "window/words/click_report.h"

namespace {

const velmoth::ClickRow& click_row(const QString& button) {
    const std::string name = button.toStdString();
    const auto row =
        std::ranges::find(velmoth::click_table, std::string_view(name), &velmoth::ClickRow::button);
    Q_ASSERT(row != velmoth::click_table.end());
    return *row;
}

}  // namespace

class ClickReportTest : public QObject {
    Q_OBJECT

  private slots:
    void documented_reports_data() {
        QTest::addColumn<QString>("level");       // typed before the clicks
        QTest::addColumn<QStringList>("clicks");  // the last one is reported
        QTest::addColumn<QString>("report");

        QTest::newRow("point button") << "" << QStringList{"hp_p"} << "最大HP 110、残り 9ポイント";
        QTest::newRow("point button with too few points")
            << "" << QStringList{"hp_100p"} << "ポイントが足りません、残り 10ポイント";
        QTest::newRow("ok") << "1" << QStringList{"battle_s_ok"}
                            << "相手 HP 20、攻撃 6、防御 5、ポイント 1、プレーヤーのHP 100";
        QTest::newRow("ok on a level that is not a number")
            << "one" << QStringList{"battle_s_ok"} << "数値ではありません";
        QTest::newRow("攻撃 won") << "1" << QStringList{"battle_s_ok", "kougeki"}
                                  << "勝ち 1、+1ポイント、残り 11ポイント、残りHP 96";
        QTest::newRow("攻撃 lost")
            << "3" << QStringList{"battle_s_ok", "kougeki"} << "負け 1、残りHP 0";
        QTest::newRow("攻撃 with no opponent waiting")
            << "" << QStringList{"kougeki"} << "相手がいません";
        QTest::newRow("逃げる") << "" << QStringList{"nigeru"}
                                << QString::fromUtf8(velmoth::refusal_text.data(),
                                                     velmoth::refusal_text.size());
    }
    void documented_reports() {
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QString, report);
        velmoth::GameFields fields;
        fields.set_text(velmoth::Field::battle_s, level.toStdString());
        const QString last = clicks.takeLast();
        for (const QString& button : clicks)
            velmoth::run_click_rule(fields, click_row(button));
        const velmoth::GameFields start = velmoth::report_start(fields);
        velmoth::run_click_rule(fields, click_row(last));
        QCOMPARE(velmoth::click_report(click_row(last), start, fields), report);
    }
};

QTEST_APPLESS_MAIN(ClickReportTest)

#include "click_report_test.moc"
