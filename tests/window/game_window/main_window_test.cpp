// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <memory>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/game_window/main_window.h"
#include "window/words/error_report.h"

namespace {

const QString refusal = QStringLiteral("逃げれません。つーか逃しません。");

FieldTexts texts_of(const velmoth::GameFields& fields) {
    FieldTexts texts;
    for (std::size_t i = 0; i < velmoth::field_count; ++i) {
        const auto field = static_cast<velmoth::Field>(i);
        texts.insert(QString::fromUtf8(velmoth::field_name(field).data()),
                     QString::fromStdString(fields.text(field)));
    }
    return texts;
}

FieldTexts updated(FieldTexts texts, const FieldTexts& changes) {
    texts.insert(changes);
    return texts;
}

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

class PlayTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<velmoth::MainWindow> window;

    void open(const FieldTexts& start = {}) {
        window = std::make_unique<velmoth::MainWindow>(game_with(start));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Any box: main is not a QLineEdit, but reads as one through its properties.
    QWidget* box(const QString& name) { return window->findChild<QWidget*>(name); }
    QString text_in(const QString& name) { return box(name)->property("text").toString(); }
    QLineEdit* line_edit(const QString& name) { return window->findChild<QLineEdit*>(name); }

    FieldTexts shown() {
        FieldTexts texts = texts_of(velmoth::GameFields{});
        for (auto it = texts.begin(); it != texts.end(); ++it)
            it.value() = text_in(it.key());
        return texts;
    }

    void type_level(const QString& level) {
        line_edit("battle_s")->clear();
        QTest::keyClicks(line_edit("battle_s"), level);
    }

    struct Report {
        QString message;  // empty when no message box came up
        FieldTexts shown_meanwhile;
    };

    // Clicks a button like the user. An error box it opens is read, along with the fields
    // shown behind it, and closed with its button.
    Report click(const QString& name) {
        auto* button = window->findChild<QPushButton*>(name);
        if (button == nullptr)
            qFatal("no button %s", qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
        Report report;
        if (QMessageBox* box = error_box_of(*window)) {
            report = {box->text(), shown()};
            if (!close_error_box(box))
                qFatal("the error box stays open");
        }
        return report;
    }

  private slots:
    void cleanup() { window.reset(); }

    void every_button_runs_its_rule_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<FieldTexts>("changes");

        QTest::newRow("hp_p buys 10 HP for a point")
            << FieldTexts{} << "" << QStringList{"hp_p"} << FieldTexts{{"hp", "110"}, {"stp", "9"}};
        QTest::newRow("atk_p buys 1 attack") << FieldTexts{} << "" << QStringList{"atk_p"}
                                             << FieldTexts{{"atk", "11"}, {"stp", "9"}};
        QTest::newRow("def_p buys 1 defense") << FieldTexts{} << "" << QStringList{"def_p"}
                                              << FieldTexts{{"def", "11"}, {"stp", "9"}};
        QTest::newRow("hp_p with no points left does nothing")
            << FieldTexts{{"stp", "0"}} << "" << QStringList{"hp_p"} << FieldTexts{};
        QTest::newRow("hp_10p buys 1000 HP for 100 points")
            << FieldTexts{{"stp", "100"}} << "" << QStringList{"hp_10p"}
            << FieldTexts{{"hp", "1100"}, {"stp", "0"}};
        QTest::newRow("atk_10p buys 100 attack")
            << FieldTexts{{"stp", "150"}} << "" << QStringList{"atk_10p"}
            << FieldTexts{{"atk", "110"}, {"stp", "50"}};
        QTest::newRow("def_10p with 99 points does nothing")
            << FieldTexts{{"stp", "99"}} << "" << QStringList{"def_10p"} << FieldTexts{};
        QTest::newRow("def_10p buys 100 defense")
            << FieldTexts{{"stp", "100"}} << "" << QStringList{"def_10p"}
            << FieldTexts{{"def", "110"}, {"stp", "0"}};
        QTest::newRow("hp_100p buys a million HP for 100000 points")
            << FieldTexts{{"stp", "100000"}} << "" << QStringList{"hp_100p"}
            << FieldTexts{{"hp", "1000100"}, {"stp", "0"}};
        QTest::newRow("atk_100p with 99999 points does nothing")
            << FieldTexts{{"stp", "99999"}} << "" << QStringList{"atk_100p"} << FieldTexts{};
        QTest::newRow("atk_100p buys 100000 attack")
            << FieldTexts{{"stp", "100000"}} << "" << QStringList{"atk_100p"}
            << FieldTexts{{"atk", "100010"}, {"stp", "0"}};
        QTest::newRow("def_100p buys 100000 defense")
            << FieldTexts{{"stp", "250000"}} << "" << QStringList{"def_100p"}
            << FieldTexts{{"def", "100010"}, {"stp", "150000"}};

        QTest::newRow("ok with a number sets up the opponent")
            << FieldTexts{{"hp", "150"}} << "2" << QStringList{"battle_s_ok"}
            << FieldTexts{{"battle_s", "2"}, {"m_hp", "80"},  {"m_atk", "24"}, {"m_def", "20"},
                          {"m_stp", "4"},    {"hp_n", "150"}, {"sw", "1"}};
        QTest::newRow("ok with letters does nothing")
            << FieldTexts{} << "abc" << QStringList{"battle_s_ok"}
            << FieldTexts{{"battle_s", "abc"}};
        QTest::newRow("ok with nothing typed does nothing")
            << FieldTexts{} << "" << QStringList{"battle_s_ok"} << FieldTexts{};
        QTest::newRow("typing a level alone sets up nothing")
            << FieldTexts{} << "3" << QStringList{} << FieldTexts{{"battle_s", "3"}};

        QTest::newRow("攻撃 without an opponent does nothing")
            << FieldTexts{} << "" << QStringList{"kougeki"} << FieldTexts{};
        QTest::newRow("攻撃 wins against level 1")
            << FieldTexts{} << "1" << QStringList{"battle_s_ok", "kougeki"}
            << FieldTexts{{"battle_s", "1"}, {"m_hp", "0"},  {"m_atk", "6"},
                          {"m_def", "5"},    {"m_stp", "1"}, {"hp_n", "96"},
                          {"sw", "0"},       {"stp", "11"},  {"win", "1"}};
        QTest::newRow("攻撃 loses against level 3")
            << FieldTexts{} << "3" << QStringList{"battle_s_ok", "kougeki"}
            << FieldTexts{{"battle_s", "3"}, {"m_hp", "177"}, {"m_atk", "54"}, {"m_def", "45"},
                          {"m_stp", "9"},    {"hp_n", "0"},   {"sw", "0"},     {"lose", "1"}};

        QTest::newRow("逃げる twice appends two refusals")
            << FieldTexts{} << "" << QStringList{"nigeru", "nigeru"}
            << FieldTexts{{"main", "Velmoth ver1.00" + refusal + refusal}};
        QTest::newRow("逃げる leaves the opponent waiting for the next 攻撃")
            << FieldTexts{} << "1" << QStringList{"battle_s_ok", "nigeru", "kougeki"}
            << FieldTexts{{"main", "Velmoth ver1.00" + refusal},
                          {"battle_s", "1"},
                          {"m_hp", "0"},
                          {"m_atk", "6"},
                          {"m_def", "5"},
                          {"m_stp", "1"},
                          {"hp_n", "96"},
                          {"sw", "0"},
                          {"stp", "11"},
                          {"win", "1"}};
    }
    void every_button_runs_its_rule() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(FieldTexts, changes);
        open(start);
        type_level(level);
        for (const QString& name : clicks)
            QCOMPARE(click(name).message, QString());
        QCOMPARE(shown(), updated(texts_of(game_with(start)), changes));
    }

    void rule_errors_are_reported_and_the_game_goes_on_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("report");  // what the message says, in this order
        QTest::addColumn<FieldTexts>("changes");

        QTest::newRow("攻撃 at level 20000 overflows before writing anything")
            << FieldTexts{} << "20000" << QStringList{"battle_s_ok", "kougeki"}
            << QStringList{"オーバーフロー", "相手の攻撃の値「2400000000」",
                           "戦いに使える整数の範囲",
                           "「攻撃」は、レベル18918以下の相手を「ok」で決めるまで毎回",
                           "値は何も変わっていません。ゲームは続きます。"}
            << FieldTexts{{"battle_s", "20000"},
                          {"m_hp", "8000000000"},
                          {"m_atk", "2400000000"},
                          {"m_def", "2000000000"},
                          {"m_stp", "400000000"},
                          {"hp_n", "100"},
                          {"sw", "1"}};
        QTest::newRow("a reward beyond 32 bits fails after the opponent fell")
            << FieldTexts{{"sw", "1"},    {"m_hp", "5"},   {"m_atk", "6"},
                          {"m_def", "5"}, {"hp_n", "100"}, {"m_stp", "3000000000"}}
            << "" << QStringList{"kougeki"}
            << QStringList{"オーバーフロー", "相手のポイントの値「3000000000」",
                           "レベル18918以下の相手を「ok」で決め直して",
                           "エラーまでに変わった値はそのままで、ゲームは続きます。"}
            << FieldTexts{{"m_hp", "0"}};
        QTest::newRow("an attack that is not a number is a type mismatch")
            << FieldTexts{{"atk", "abc"}} << "" << QStringList{"kougeki"}
            << QStringList{"型が一致しません", "攻撃力の値「abc」は数値ではありません",
                           "値は何も変わっていません。ゲームは続きます。"}
            << FieldTexts{};
        QTest::newRow("a player attack beyond 32 bits fails every attack")
            << FieldTexts{{"atk", "3E+09"}} << "1" << QStringList{"battle_s_ok", "kougeki"}
            << QStringList{"オーバーフロー", "攻撃力の値「3E+09」", "下げられない",
                           "値は何も変わっていません。"}
            << FieldTexts{{"battle_s", "1"}, {"m_hp", "20"},  {"m_atk", "6"}, {"m_def", "5"},
                          {"m_stp", "1"},    {"hp_n", "100"}, {"sw", "1"}};
        QTest::newRow("a player defense beyond 32 bits fails every attack")
            << FieldTexts{{"def", "3E+09"}} << "1" << QStringList{"battle_s_ok", "kougeki"}
            << QStringList{"オーバーフロー", "防御力の値「3E+09」", "下げられない",
                           "値は何も変わっていません。"}
            << FieldTexts{{"battle_s", "1"}, {"m_hp", "20"},  {"m_atk", "6"}, {"m_def", "5"},
                          {"m_stp", "1"},    {"hp_n", "100"}, {"sw", "1"}};
        QTest::newRow("a fight that can never end")
            << FieldTexts{{"sw", "1"},
                          {"m_hp", "1E+20"},
                          {"m_atk", "6"},
                          {"m_def", "5"},
                          {"hp_n", "1E+20"}}
            << "" << QStringList{"kougeki"}
            << QStringList{"オーバーフロー", "戦いが終わりません", "新しい相手を「ok」で決めるまで"}
            << FieldTexts{};
        QTest::newRow("a level too high to compute with")
            << FieldTexts{} << "1e200" << QStringList{"battle_s_ok"}
            << QStringList{"オーバーフロー", "相手のHPの計算結果", "もっと小さいレベル",
                           "値は何も変わっていません。"}
            << FieldTexts{{"battle_s", "1e200"}};
    }
    void rule_errors_are_reported_and_the_game_goes_on() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, report);
        QFETCH(FieldTexts, changes);
        open(start);
        type_level(level);
        const QString failing = clicks.takeLast();
        for (const QString& name : clicks)
            QCOMPARE(click(name).message, QString());

        const Report shown_report = click(failing);
        qsizetype from = 0;
        for (const QString& phrase : report) {
            from = shown_report.message.indexOf(phrase, from);
            QVERIFY2(from >= 0,
                     qPrintable(phrase + QStringLiteral(" not next in:\n") + shown_report.message));
        }
        const FieldTexts left_by_the_rule = updated(texts_of(game_with(start)), changes);
        QCOMPARE(shown_report.shown_meanwhile, left_by_the_rule);
        QCOMPARE(shown(), left_by_the_rule);

        QCOMPARE(click("nigeru").message, QString());
        QCOMPARE(text_in("main"), left_by_the_rule["main"] + refusal);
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

    void a_new_opponent_after_an_overflow_can_be_fought() {
        open();
        type_level("20000");
        click("battle_s_ok");
        QVERIFY(click("kougeki").message.contains(QStringLiteral("オーバーフロー")));
        QVERIFY(click("kougeki").message.contains(QStringLiteral("オーバーフロー")));
        type_level("1");
        QCOMPARE(click("battle_s_ok").message, QString());
        QCOMPARE(click("kougeki").message, QString());
        QCOMPARE(text_in("win"), QStringLiteral("1"));
        QCOMPARE(text_in("sw"), QStringLiteral("0"));
    }

    void texts_beyond_a_line_edits_default_limit_stay_whole() {
        const QString long_title(40000, QChar('v'));
        open({{"main", long_title}});
        click("nigeru");
        QCOMPARE(text_in("main"), long_title + refusal);

        // A pasted level of 100000 digits is 1 only when none of its leading zeros is lost.
        line_edit("battle_s")->setText(QString(99999, QChar('0')) + "1");
        click("battle_s_ok");
        QCOMPARE(text_in("m_hp"), QStringLiteral("20"));
    }

    void a_full_width_level_from_an_input_method_sets_up_its_opponent() {
        open();
        QLineEdit* level = line_edit("battle_s");
        level->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("１０"));
        QApplication::sendEvent(level, &commit);
        QCOMPARE(level->text(), QStringLiteral("１０"));
        click("battle_s_ok");
        QCOMPARE(shown(), updated(texts_of(velmoth::GameFields{}), {{"battle_s", "１０"},
                                                                    {"m_hp", "2000"},
                                                                    {"m_atk", "600"},
                                                                    {"m_def", "500"},
                                                                    {"m_stp", "100"},
                                                                    {"hp_n", "100"},
                                                                    {"sw", "1"}}));
    }

    // "ok" ignores a level that is not a number: it changes no field and shows nothing, not a
    // box, not a tooltip, not a window. Characters whose UTF-8 begins or ends as one the reading
    // accepts (a full-width digit, U+2212) are no number either.
    void a_level_that_is_not_a_number_changes_and_shows_nothing_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("kanji numerals") << "一八九一八";
        QTest::newRow("U+3212, ending as U+2212 does") << "\u32125";
        QTest::newRow("U+A212, ending as U+2212 does") << "\uA2125";
        QTest::newRow("U+2252, beginning and ending as U+2212 does") << "\u22525";
        QTest::newRow("U+0F11, ending as a full-width 1 does") << "\u0F11";
        QTest::newRow("U+FF51, beginning and ending as a full-width 1 does") << "\uFF51";
        QTest::newRow("U+2000 around a digit, ending as U+3000 does") << "\u20005\u2000";
        QTest::newRow("U+0F0C grouping, ending as a full-width comma does") << "1\u0F0C000";
        QTest::newRow("U+0F0E in a fraction, ending as a full-width point does") << "1\u0F0E5";
        QTest::newRow("U+0F0D in front, ending as a full-width minus does") << "\u0F0D5";
        QTest::newRow("U+0F0B in front, ending as a full-width plus does") << "\u0F0B5";
        QTest::newRow("U+0F45 for e, ending as a full-width e does") << "1\u0F452";
        QTest::newRow("U+0F25 for E, ending as a full-width E does") << "1\u0F252";
    }
    void a_level_that_is_not_a_number_changes_and_shows_nothing() {
        QFETCH(QString, level);
        open();
        line_edit("battle_s")->setText(level);  // as an input method commits it
        const velmoth::GameFields before = game_with({{"battle_s", level}});
        const QList<QWidget*> windows_before = QApplication::topLevelWidgets();
        QCOMPARE(click("battle_s_ok").message, QString());  // no error box
        COMPARE_FIELDS(game_with(shown()), before);
        QVERIFY(!QToolTip::isVisible());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY2(top == window.get() || !top->isVisible(),
                     qPrintable(QStringLiteral("%1 is shown").arg(top->metaObject()->className())));
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), windows_before.size());
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<PlayTest>(argc, argv);
}

#include "main_window_test.moc"
