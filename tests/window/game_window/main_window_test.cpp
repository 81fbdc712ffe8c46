// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"

// The window's own job: every button runs its row of the click table, the boxes show the
// fields as the rules leave them, and a rule's error is reported in a box while the game goes
// on. What the rules compute is the rules' tests' to pin: here each click is also run by the
// rules alone on a copy of the fields, and the window must show what they give.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    GameWindow game;

  private slots:
    void cleanup() { game.close(); }

    void every_button_runs_its_rule_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");

        for (const velmoth::ClickRow& click : velmoth::click_table) {
            const QString button = velmoth::to_qstring(click.button);
            // Points enough for the dearest button, an opponent waiting for the attack.
            QTest::newRow(qPrintable(button))
                << FieldTexts{{"stp", "250000"}} << "1" << QStringList{"battle_s_ok", button};
        }
        QTest::newRow("hp_p with no points left")
            << FieldTexts{{"stp", "0"}} << "" << QStringList{"hp_p"};
        QTest::newRow("def_10p with 99 points")
            << FieldTexts{{"stp", "99"}} << "" << QStringList{"def_10p"};
        QTest::newRow("atk_100p with 99999 points")
            << FieldTexts{{"stp", "99999"}} << "" << QStringList{"atk_100p"};
        QTest::newRow("ok with letters") << FieldTexts{} << "abc" << QStringList{"battle_s_ok"};
        QTest::newRow("ok with nothing typed") << FieldTexts{} << "" << QStringList{"battle_s_ok"};
        QTest::newRow("typing a level alone") << FieldTexts{} << "3" << QStringList{};
        QTest::newRow("攻撃 without an opponent") << FieldTexts{} << "" << QStringList{"kougeki"};
        QTest::newRow("攻撃 against a weak opponent")
            << FieldTexts{} << "1" << QStringList{"battle_s_ok", "kougeki"};
        QTest::newRow("攻撃 against a strong opponent")
            << FieldTexts{} << "3" << QStringList{"battle_s_ok", "kougeki"};
        QTest::newRow("逃げる twice") << FieldTexts{} << "" << QStringList{"nigeru", "nigeru"};
        QTest::newRow("逃げる and then 攻撃")
            << FieldTexts{} << "1" << QStringList{"battle_s_ok", "nigeru", "kougeki"};
    }
    void every_button_runs_its_rule() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QVERIFY(game.open(start));
        game.type_level(level);
        velmoth::GameFields expected = game_at(start, level);
        for (const QString& button : clicks) {
            game.click(button);
            QVERIFY(game.error_box() == nullptr);
            run_clicks(expected, {button});
            COMPARE_FIELDS(game.shown(), expected);
        }
        COMPARE_FIELDS(game.shown(), expected);
    }

    void rule_errors_are_reported_and_the_game_goes_on_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");  // the last one fails

        QTest::newRow("an attack that overflows before writing anything")
            << FieldTexts{} << "20000" << QStringList{"battle_s_ok", "kougeki"};
        QTest::newRow("a reward beyond 32 bits after the opponent fell")
            << FieldTexts{{"sw", "1"},    {"m_hp", "5"},   {"m_atk", "6"},
                          {"m_def", "5"}, {"hp_n", "100"}, {"m_stp", "3000000000"}}
            << "" << QStringList{"kougeki"};
        QTest::newRow("an attack that is not a number")
            << FieldTexts{{"atk", "abc"}} << "" << QStringList{"kougeki"};
        QTest::newRow("a fight that can never end") << FieldTexts{{"sw", "1"},
                                                                  {"m_hp", "1E+20"},
                                                                  {"m_atk", "6"},
                                                                  {"m_def", "5"},
                                                                  {"hp_n", "1E+20"}}
                                                    << "" << QStringList{"kougeki"};
        QTest::newRow("a level too high to compute with")
            << FieldTexts{} << "1e308" << QStringList{"battle_s_ok"};
        QTest::newRow("points that are not a number")
            << FieldTexts{{"stp", "x"}} << "" << QStringList{"hp_p"};
    }
    void rule_errors_are_reported_and_the_game_goes_on() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QVERIFY(game.open(start));
        game.type_level(level);
        const QString failing = clicks.takeLast();
        velmoth::GameFields expected = game_at(start, level);
        run_clicks(expected, clicks);
        for (const QString& button : clicks)
            game.click(button);
        QVERIFY(game.error_box() == nullptr);

        const QString report = error_report_of(expected, failing);
        QVERIFY2(!report.isEmpty(), "the rules raised no error");
        game.click(failing);
        COMPARE_TEXT(game.wait_for_error_box(), report);
        // Behind the box, the fields as the rule left them.
        COMPARE_FIELDS(game.shown(), expected);
        QVERIFY(game.close_error_box());

        run_clicks(expected, {"nigeru"});
        game.click("nigeru");
        QVERIFY(game.error_box() == nullptr);
        COMPARE_FIELDS(game.shown(), expected);
    }

    // While the box is open the window takes no click; once it is closed, a new opponent can be
    // set up and fought.
    void a_new_opponent_after_an_overflow_can_be_fought() {
        QVERIFY(game.open());
        game.type_level("20000");
        game.click("battle_s_ok");
        for (int tried = 0; tried < 2; ++tried) {
            game.click("kougeki");
            QVERIFY(!game.wait_for_error_box().isEmpty());
            const velmoth::GameFields behind = game.shown();
            // Not taken while the box is open: a click through the window system, as the
            // player's is, finds the window blocked by its modal box.
            QWidget* attack = game.control("kougeki");
            QTest::mouseClick(game.window().windowHandle(), Qt::LeftButton, {},
                              attack->mapTo(&game.window(), attack->rect().center()));
            QCOMPARE(game.window().findChildren<QMessageBox*>().size(), 1);
            COMPARE_FIELDS(game.shown(), behind);
            QVERIFY(game.close_error_box());
        }
        velmoth::GameFields expected = game.shown();
        game.type_level("1");
        expected.set_text(velmoth::Field::battle_s, "1");
        run_clicks(expected, {"battle_s_ok", "kougeki"});
        game.click("battle_s_ok");
        game.click("kougeki");
        QVERIFY(game.error_box() == nullptr);
        COMPARE_FIELDS(game.shown(), expected);
        QCOMPARE(game.text_in("sw"), QStringLiteral("0"));  // the fight is over
    }

    // QLineEdit cuts a text at 32767 characters unless told otherwise.
    void texts_beyond_a_line_edits_default_limit_stay_whole() {
        const QString long_title(40000, QChar('v'));
        QVERIFY(game.open({{"main", long_title}}));
        // A pasted level of 100000 digits is 1 only when none of its leading zeros is lost.
        const QString level = QString(99999, QChar('0')) + "1";
        game.level_box()->setText(level);
        velmoth::GameFields expected = game_at({{"main", long_title}}, level);
        run_clicks(expected, {"nigeru", "battle_s_ok"});
        game.click("nigeru");
        game.click("battle_s_ok");
        COMPARE_FIELDS(game.shown(), expected);
    }

    void a_full_width_level_from_an_input_method_sets_up_its_opponent() {
        QVERIFY(game.open());
        QLineEdit* level = game.level_box();
        level->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("１０"));
        QApplication::sendEvent(level, &commit);
        COMPARE_TEXT(level->text(), QStringLiteral("１０"));
        game.click("battle_s_ok");
        velmoth::GameFields expected = game_at({}, QStringLiteral("１０"));
        run_clicks(expected, {"battle_s_ok"});
        QCOMPARE(expected.text(velmoth::Field::sw), "1");  // an opponent was set up
        COMPARE_FIELDS(game.shown(), expected);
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
        QVERIFY(game.open());
        game.level_box()->setText(level);  // as an input method commits it
        const velmoth::GameFields before = game.shown();
        const QList<QWidget*> windows_before = QApplication::topLevelWidgets();
        game.click("battle_s_ok");
        QVERIFY(game.error_box() == nullptr);
        COMPARE_FIELDS(game.shown(), before);
        QVERIFY(!QToolTip::isVisible());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY2(top == &game.window() || !top->isVisible(),
                     qPrintable(QStringLiteral("%1 is shown").arg(top->metaObject()->className())));
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), windows_before.size());
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<MainWindowTest>(argc, argv);
}

#include "main_window_test.moc"
