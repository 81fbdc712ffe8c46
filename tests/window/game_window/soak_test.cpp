// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <random>
#include <string>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/game_window/click_table.h"

namespace {

using velmoth::Field;

constexpr int click_count = 20000;
constexpr unsigned seed = 20051903;

// Level texts of every sort a player might type or paste.
class LevelTexts {
  public:
    explicit LevelTexts(std::mt19937& random) : random_(random) {}

    QString next() {
        switch (pick(9)) {
            case 0:
                return QString::number(pick(31));
            case 1:
                return QString::number(pick(18919));
            case 2:
                return QString::number(18919 + pick(1000000));
            case 3:
                return QStringLiteral("%1e%2").arg(pick(9) + 1).arg(pick(320));
            case 4:
                return QString::number(-static_cast<int>(pick(200)));
            case 5:
                return QStringLiteral("%1.%2").arg(pick(100)).arg(pick(1000));
            case 6:
                return full_width(QString::number(pick(100)));
            case 7:
                return QStringLiteral(" レベル%1 ").arg(pick(10));
            default:
                return QString(static_cast<qsizetype>(1000 + pick(200000)), QChar('7'));
        }
    }

  private:
    unsigned pick(unsigned bound) {
        return std::uniform_int_distribution<unsigned>(0, bound - 1)(random_);
    }

    static QString full_width(const QString& ascii) {
        QString wide;
        for (const QChar c : ascii)
            wide += QChar(c.unicode() - u'0' + u'０');
        return wide;
    }

    std::mt19937& random_;
};

}  // namespace

// Tens of thousands of random clicks: after each one the window shows exactly what the rules
// compute on their own, every value box holds a number, and an error is reported by a box.
class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void random_clicks_keep_every_field_sound() {
        std::mt19937 random(seed);
        LevelTexts levels(random);
        velmoth::GameFields expected;
        GameWindow game;
        QVERIFY(game.open());
        QLineEdit* level_box = game.level_box();

        qint64 slowest_ns = 0;
        QString slowest_click;
        int errors = 0;
        for (int i = 0; i < click_count; ++i) {
            const velmoth::ClickRow& click =
                velmoth::click_table[std::uniform_int_distribution<std::size_t>(
                    0, velmoth::click_table.size() - 1)(random)];
            if (click.rule == velmoth::Rule::start_battle) {
                // What the player typed, not what the box kept: a box that cut it shows up.
                const QString level = levels.next();
                level_box->setText(level);
                expected.set_text(Field::battle_s, level.toStdString());
            }
            const velmoth::GameFields before = expected;
            bool raised = false;
            try {
                velmoth::run_click_rule(expected, click);
            } catch (const velmoth::RuleError&) {
                raised = true;
            }

            const QString button = velmoth::to_qstring(click.button);
            QElapsedTimer timer;
            timer.start();
            game.click(button);
            const qint64 elapsed = timer.nsecsElapsed();
            if (elapsed > slowest_ns) {
                slowest_ns = elapsed;
                slowest_click =
                    QStringLiteral("%1 with level \"%2\"").arg(button, level_box->text().left(40));
            }
            errors += raised;

            const QString where = QStringLiteral("click %1 on %2").arg(i).arg(button);
            const bool reported = game.error_box() != nullptr;
            QVERIFY2(reported == raised, qPrintable(where + ": error report does not match"));
            if (reported)
                QVERIFY2(game.close_error_box(), qPrintable(where + ": the error box stays"));
            const velmoth::GameFields shown = game.shown();
            if (shown != expected)
                qWarning("after %s:", qPrintable(where));
            COMPARE_FIELDS(shown, expected);
            for (std::size_t f = 0; f < velmoth::field_count; ++f) {
                const auto field = static_cast<Field>(f);
                if (field != Field::main && field != Field::battle_s)
                    QVERIFY2(
                        velmoth::is_numeric(shown.text(field)),
                        qPrintable(where + ": " + velmoth::to_qstring(velmoth::field_name(field))));
            }
            const std::string& flag = expected.text(Field::sw);
            QVERIFY2(flag == "0" || flag == "1", qPrintable(where));
            if (click.rule == velmoth::Rule::resolve_battle)
                QVERIFY2(raised ? expected == before : flag == "0", qPrintable(where));
            for (const Field counter : {Field::win, Field::lose}) {
                QVERIFY2(velmoth::read_number(expected, counter) >=
                             velmoth::read_number(before, counter),
                         qPrintable(where));
            }
        }
        qInfo("%d clicks, %d errors reported; slowest click %.3f ms: %s", click_count, errors,
              slowest_ns / 1e6, qPrintable(slowest_click));
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<SoakTest>(argc, argv);
}

#include "soak_test.moc"
