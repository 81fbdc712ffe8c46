// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <random>
#include <string>

#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/game_window/click_table.h"
#include "window/game_window/main_window.h"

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
        velmoth::MainWindow window(expected);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit* level_box = window.findChild<QLineEdit*>("battle_s");

        bool reported = false;
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                reported = true;
                box->close();
            }
        });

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

            reported = false;
            closer.start();
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(window.findChild<QPushButton*>(
                                  QString::fromUtf8(click.button.data(), click.button.size())),
                              Qt::LeftButton);
            const qint64 elapsed = timer.nsecsElapsed();
            closer.stop();
            if (elapsed > slowest_ns) {
                slowest_ns = elapsed;
                slowest_click =
                    QStringLiteral("%1 with level \"%2\"")
                        .arg(QString::fromUtf8(click.button.data(), click.button.size()),
                             level_box->text().left(40));
            }
            errors += raised;

            const QString where = QStringLiteral("click %1 on %2").arg(i).arg(click.button.data());
            QVERIFY2(reported == raised, qPrintable(where + ": error report does not match"));
            for (std::size_t f = 0; f < velmoth::field_count; ++f) {
                const auto field = static_cast<Field>(f);
                const QString name = QString::fromUtf8(velmoth::field_name(field).data());
                // main is not a QLineEdit; every box has its text as a property.
                const std::string shown =
                    window.findChild<QWidget*>(name)->property("text").toString().toStdString();
                QVERIFY2(shown == expected.text(field), qPrintable(where + ": " + name + " shows " +
                                                                   QString::fromStdString(shown)));
                if (field != Field::main && field != Field::battle_s)
                    QVERIFY2(velmoth::is_numeric(shown), qPrintable(where + ": " + name));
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
