// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The words of a rule's error report: after clicks through the rules the window runs, what the
// report says and in which order, the value it quotes, and where a message box may wrap it.
#include <QApplication>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <string>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/words/error_report.h"

namespace {

// The lines of text wrapped at word boundaries to width pixels, as a message box wraps it, with
// the word joiners, which draw as nothing, taken out.
QStringList wrapped(QString text, int width) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    return lines;
}

}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

  private slots:
    void a_report_says_what_failed_why_and_what_to_do_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");  // the last one fails
        QTest::addColumn<QStringList>("report");  // what the report says, in this order

        QTest::newRow("攻撃 at level 20000 overflows before writing anything")
            << FieldTexts{} << "20000" << QStringList{"battle_s_ok", "kougeki"}
            << QStringList{"オーバーフロー", "相手の攻撃の値「2400000000」",
                           "戦いに使える整数の範囲",
                           "「攻撃」は、レベル18918以下の相手を「ok」で決めるまで毎回",
                           "値は何も変わっていません。ゲームは続きます。"};
        QTest::newRow("a reward beyond 32 bits fails after the opponent fell")
            << FieldTexts{{"sw", "1"},    {"m_hp", "5"},   {"m_atk", "6"},
                          {"m_def", "5"}, {"hp_n", "100"}, {"m_stp", "3000000000"}}
            << "" << QStringList{"kougeki"}
            << QStringList{"オーバーフロー", "相手のポイントの値「3000000000」",
                           "レベル18918以下の相手を「ok」で決め直して",
                           "エラーまでに変わった値はそのままで、ゲームは続きます。"};
        QTest::newRow("an attack that is not a number is a type mismatch")
            << FieldTexts{{"atk", "abc"}} << "" << QStringList{"kougeki"}
            << QStringList{"型が一致しません", "攻撃力の値「abc」は数値ではありません",
                           "値は何も変わっていません。ゲームは続きます。"};
        QTest::newRow("a player attack beyond 32 bits fails every attack")
            << FieldTexts{{"atk", "3E+09"}} << "1" << QStringList{"battle_s_ok", "kougeki"}
            << QStringList{"オーバーフロー", "攻撃力の値「3E+09」", "下げられない",
                           "値は何も変わっていません。"};
        QTest::newRow("a player defense beyond 32 bits fails every attack")
            << FieldTexts{{"def", "3E+09"}} << "1" << QStringList{"battle_s_ok", "kougeki"}
            << QStringList{"オーバーフロー", "防御力の値「3E+09」", "下げられない",
                           "値は何も変わっていません。"};
        QTest::newRow("a fight that can never end")
            << FieldTexts{{"sw", "1"},
                          {"m_hp", "1E+20"},
                          {"m_atk", "6"},
                          {"m_def", "5"},
                          {"hp_n", "1E+20"}}
            << "" << QStringList{"kougeki"}
            << QStringList{"オーバーフロー", "戦いが終わりません",
                           "新しい相手を「ok」で決めるまで"};
        QTest::newRow("a level too high to compute with")
            << FieldTexts{} << "1e200" << QStringList{"battle_s_ok"}
            << QStringList{"オーバーフロー", "相手のHPの計算結果", "もっと小さいレベル",
                           "値は何も変わっていません。"};
        QTest::newRow("a level of 1e308")
            << FieldTexts{} << "1e308" << QStringList{"battle_s_ok"}
            << QStringList{"オーバーフロー", "相手のHPの計算結果", "もっと小さいレベル"};
    }
    void a_report_says_what_failed_why_and_what_to_do() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, report);
        velmoth::GameFields fields = game_at(start, level);
        const QString failing = clicks.takeLast();
        run_clicks(fields, clicks);
        const QString text = error_report_of(fields, failing);
        QVERIFY2(!text.isEmpty(), "the rules raised no error");
        qsizetype from = 0;
        for (const QString& phrase : report) {
            from = text.indexOf(phrase, from);
            QVERIFY2(from >= 0, qPrintable(phrase + QStringLiteral(" not next in:\n") + text));
        }
    }

    void a_report_quotes_only_the_beginning_of_a_long_value_data() {
        QTest::addColumn<int>("length");  // of the value, all nines
        QTest::addColumn<QString>("quoted");
        QTest::newRow("30 characters, whole") << 30 << "「" + QString(30, '9') + "」";
        QTest::newRow("31 characters, cut") << 31 << "「" + QString(30, '9') + "…」";
        QTest::newRow("100000 characters, cut") << 100000 << "「" + QString(30, '9') + "…」";
    }
    void a_report_quotes_only_the_beginning_of_a_long_value() {
        QFETCH(int, length);
        QFETCH(QString, quoted);
        const velmoth::Overflow error("overflow", velmoth::FailedStep::reading_number,
                                      velmoth::Field::hp);
        velmoth::GameFields fields;
        fields.set_text(velmoth::Field::hp, std::string(static_cast<std::size_t>(length), '9'));
        const QString text =
            velmoth::error_report_text(error, velmoth::Rule::allocate_points, fields, false);
        QVERIFY2(text.contains(QStringLiteral("最大HPの値") + quoted), qPrintable(text));
        QVERIFY(text.size() < 200);
    }

    void a_report_wraps_no_number_or_range_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("ASCII digits") << "2400000000"
                                      << "「2400000000」";
        // Each full-width digit, like "～", is a place a line may break after.
        QTest::newRow("full-width digits") << "２４００００００００"
                                           << "「２４００００００００」";
    }
    // The message box picks its own width: at any width, the quoted value and the range of combat
    // integers each sit whole on one line.
    void a_report_wraps_no_number_or_range() {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        const velmoth::Overflow error("overflow", velmoth::FailedStep::reading_integer,
                                      velmoth::Field::m_atk);
        velmoth::GameFields fields;
        fields.set_text(velmoth::Field::m_atk, value.toStdString());
        const QString text =
            velmoth::error_report_text(error, velmoth::Rule::resolve_battle, fields, false);
        for (int width = 40; width <= 600; ++width) {
            const QStringList lines = wrapped(text, width);
            for (const QString& whole : {quoted, QStringLiteral("（-2147483648～2147483647）")}) {
                QVERIFY2(std::ranges::any_of(
                             lines, [&](const QString& line) { return line.contains(whole); }),
                         qPrintable(QStringLiteral("%1 broken at %2 pixels:\n%3")
                                        .arg(whole)
                                        .arg(width)
                                        .arg(lines.join(QLatin1Char('\n')))));
            }
        }
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<ErrorReportTest>(argc, argv);
}

#include "error_report_test.moc"
