// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/words/error_report.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cassert>

#include "rules/battle.h"
#include "window/game_window/layout_table.h"
#include "window/words/qt_text.h"

namespace velmoth {
namespace {

// A value is quoted in the report up to this many characters.
constexpr qsizetype quoted_length = 30;

// The text with a word joiner (U+2060, drawn as nothing) wherever a line could break inside it:
// the message box wraps a number or a range as a whole. Full-width digits and "～" would each
// let a line break after them.
QString unbroken(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString joined;
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1 && at < text.size();
         at = breaks.toNextBoundary()) {
        joined += text.mid(from, at - from) + QChar(0x2060);
        from = at;
    }
    return joined + text.mid(from);
}

// A field is named as the screen reader names its box; a field the layout had lost would still be
// reported, by the name of its box.
QString spoken_name(Field field) {
    const auto row = std::ranges::find(layout_table, field_name(field), &ControlRow::name);
    return to_qstring(row != layout_table.end() ? row->accessible_name : field_name(field));
}

QString quoted_value(const GameFields& fields, Field field) {
    const QString value = to_qstring(fields.text(field));
    if (value.size() <= quoted_length)
        return QStringLiteral("「%1」").arg(unbroken(value));
    return QStringLiteral("「%1…」").arg(unbroken(value.left(quoted_length)));
}

QString kind_of(const RuleError& error) {
    if (dynamic_cast<const Overflow*>(&error) != nullptr)
        return QStringLiteral("オーバーフローが起きました。");
    return QStringLiteral("型が一致しません。");
}

QString cause_of(const RuleError& error, const GameFields& fields) {
    const std::optional<Field> field = error.field();
    // A rule reads and writes fields only, so only the fight that never ends names none.
    assert(field || error.step() == FailedStep::fight_never_ends);
    switch (error.step()) {
        case FailedStep::reading_number:
            if (dynamic_cast<const TypeMismatch*>(&error) != nullptr) {
                return QStringLiteral("%1の値%2は数値ではありません。")
                    .arg(spoken_name(*field), quoted_value(fields, *field));
            }
            return QStringLiteral("%1の値%2は、計算できる数値の範囲を超えています。")
                .arg(spoken_name(*field), quoted_value(fields, *field));
        case FailedStep::reading_integer:
            return QStringLiteral("%1の値%2は、戦いに使える整数の範囲%3を超えています。")
                .arg(spoken_name(*field), quoted_value(fields, *field),
                     unbroken(QStringLiteral("（-2147483648～2147483647）")));
        case FailedStep::writing_number:
            return QStringLiteral("%1の計算結果が、計算できる数値の範囲を超えました。")
                .arg(spoken_name(*field));
        case FailedStep::striking:
            return QStringLiteral("%1から求めたダメージが、戦いに使える整数の範囲を超えました。")
                .arg(spoken_name(*field));
        case FailedStep::fight_never_ends:
            return QStringLiteral("どちらのHPもこれ以上減らないため、戦いが終わりません。");
    }
    return {};
}

bool is_opponents(Field field) {
    return field == Field::m_hp || field == Field::m_atk || field == Field::m_def ||
           field == Field::m_stp;
}

// What the player can do about it, or nothing when no click of theirs helps.
QString remedy_for(const RuleError& error, Rule rule, bool wrote) {
    const std::optional<Field> field = error.field();
    if (rule == Rule::start_battle)
        return QStringLiteral("もっと小さいレベルを入力して「ok」を押してください。");
    if (rule != Rule::resolve_battle)
        return {};
    if (error.step() == FailedStep::fight_never_ends) {
        return QStringLiteral(
            "新しい相手を「ok」で決めるまで、「攻撃」は毎回このエラーになります。");
    }
    if (field && is_opponents(*field)) {
        // Nothing written: the same opponent waits, and the next attack fails the same way.
        if (!wrote) {
            return QStringLiteral(
                       "「攻撃」は、レベル%1以下の相手を「ok」で決めるまで"
                       "毎回このエラーになります。")
                .arg(highest_fightable_level);
        }
        return QStringLiteral("レベル%1以下の相手を「ok」で決め直してください。")
            .arg(highest_fightable_level);
    }
    if ((field == Field::atk || field == Field::def) && error.step() == FailedStep::reading_integer)
        return QStringLiteral(
            "この値は下げられないため、これからの「攻撃」も同じエラーになります。");
    return {};
}

}  // namespace

QString error_report_text(const RuleError& error, Rule rule, const GameFields& fields, bool wrote) {
    QStringList lines{kind_of(error), cause_of(error, fields)};
    if (const QString remedy = remedy_for(error, rule, wrote); !remedy.isEmpty())
        lines << remedy;
    lines << (wrote ? QStringLiteral("エラーまでに変わった値はそのままで、ゲームは続きます。")
                    : QStringLiteral("値は何も変わっていません。ゲームは続きます。"));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace velmoth
