// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QTest>
#include <string_view>

#include "game_window_fixture.h"
#include "rules/rules.h"
#include "window/game_window/click_table.h"

namespace {

using velmoth::GameFields;

void allocate(GameFields& fields, std::string_view button) {
    velmoth::allocate_points(fields, *velmoth::allocation_row(button));
}
void set_up(GameFields& fields, std::string_view) {
    velmoth::start_battle(fields);
}
void fight(GameFields& fields, std::string_view) {
    velmoth::resolve_battle(fields);
}
void flee(GameFields& fields, std::string_view) {
    velmoth::refuse_flight(fields);
}

struct GameClick {
    const char* button;
    void (*rule)(GameFields&, std::string_view button);
};

// The game's click table, transcribed here on its own rather than read from click_table.h, so
// that a button sent to the wrong rule by the table or by run_click_rule shows.
// clang-format off
constexpr GameClick game_clicks[] = {
    {"hp_p",  allocate}, {"hp_10p",  allocate}, {"hp_100p",  allocate},
    {"atk_p", allocate}, {"atk_10p", allocate}, {"atk_100p", allocate},
    {"def_p", allocate}, {"def_10p", allocate}, {"def_100p", allocate},
    {"battle_s_ok", set_up},
    {"kougeki",     fight},
    {"nigeru",      flee},
};
// clang-format on

// A game in which every rule changes something: points for the dearest button, a level typed
// and an opponent waiting.
const FieldTexts under_way{{"stp", "250000"}, {"battle_s", "2"}, {"sw", "1"},    {"m_hp", "20"},
                           {"m_atk", "6"},    {"m_def", "5"},    {"m_stp", "1"}, {"hp_n", "100"}};

}  // namespace

class ClickTableTest : public QObject {
    Q_OBJECT

  private slots:
    void each_button_runs_its_rule_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(game_clicks); ++i)
            QTest::newRow(game_clicks[i].button) << static_cast<int>(i);
    }
    void each_button_runs_its_rule() {
        QFETCH(int, row);
        const GameClick& click = game_clicks[row];
        GameFields expected = game_with(under_way);
        click.rule(expected, click.button);
        QVERIFY(expected != game_with(under_way));
        GameFields fields = game_with(under_way);
        velmoth::run_click_rule(fields, click_row(QString::fromUtf8(click.button)));
        COMPARE_FIELDS(fields, expected);
    }
};

QTEST_APPLESS_MAIN(ClickTableTest)

#include "click_table_test.moc"
