// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/words/click_report.h"

#include <QStringList>
#include <algorithm>

#include "rules/rules.h"
#include "window/game_window/click_table.h"
#include "window/words/qt_text.h"

namespace velmoth {
namespace {

QString field_text(const GameFields& fields, Field field) {
    return to_qstring(fields.text(field));
}

// The caption of the label that names a field's box on screen; a box the layout left without
// a label would still be named, by its own name.
QString label_caption(Field field) {
    const auto label = std::ranges::find(layout_table, field_name(field), &ControlRow::buddy);
    return to_qstring(label != layout_table.end() ? label->caption : field_name(field));
}

QString points_left(const GameFields& end) {
    return QStringLiteral("残り %1ポイント").arg(field_text(end, Field::stp));
}

QString allocation_report(const ClickRow& click, const GameFields& start, const GameFields& end) {
    const AllocationRow& row = *allocation_row(click.button);
    // Asked of the rule, not told by the texts: past 15 digits the raised value and the points
    // may both keep their text when a point is spent.
    if (!spends_points(start, row))
        return QStringLiteral("ポイントが足りません、") + points_left(end);
    return label_caption(row.raised) + QLatin1Char(' ') + field_text(end, row.raised) +
           QStringLiteral("、") + points_left(end);
}

QString setup_report(const GameFields& start, const GameFields& end) {
    // The rule's own test: a level that is not a number set up nothing, and nothing is said.
    if (!is_numeric(start, Field::battle_s))
        return {};
    return QStringLiteral("相手 HP %1、攻撃 %2、防御 %3、ポイント %4、プレーヤーのHP %5")
        .arg(field_text(end, Field::m_hp), field_text(end, Field::m_atk),
             field_text(end, Field::m_def), field_text(end, Field::m_stp),
             field_text(end, Field::hp_n));
}

QString fight_report(const GameFields& start, const GameFields& end) {
    // The flag, not the counts, tells whether there was a fight: a count past 15 digits
    // keeps its text when it rises by 1.
    if (read_number(start, Field::sw) == 0)
        return QStringLiteral("相手がいません");
    // Only a win writes the opponent's HP as 0, only a loss the player's.
    const bool won = end.text(Field::m_hp) == "0";
    const bool lost = end.text(Field::hp_n) == "0";
    QStringList parts;
    if (won)
        parts << QStringLiteral("勝ち ") + field_text(end, Field::win);
    if (lost)
        parts << QStringLiteral("負け ") + field_text(end, Field::lose);
    if (won) {
        // The reward as the fight read it, from the opponent's points before they were paid.
        parts << QStringLiteral("+%1ポイント").arg(read_integer(start, Field::m_stp))
              << points_left(end);
    }
    parts << QStringLiteral("残りHP ") + field_text(end, Field::hp_n);
    return parts.join(QStringLiteral("、"));
}

}  // namespace

GameFields report_start(const GameFields& fields) {
    GameFields start;
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<Field>(i);
        if (field != Field::main)
            start.set_text(field, fields.text(field));
    }
    return start;
}

QString click_report(const ClickRow& click, const GameFields& start, const GameFields& end) {
    switch (click.rule) {
        case Rule::allocate_points:
            return allocation_report(click, start, end);
        case Rule::start_battle:
            return setup_report(start, end);
        case Rule::resolve_battle:
            return fight_report(start, end);
        case Rule::refuse_flight:
            return to_qstring(refusal_text);
    }
    return {};
}

}  // namespace velmoth
