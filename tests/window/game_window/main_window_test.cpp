// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

#include "field_texts.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/controls/hint.h"
#include "window/controls/value_box.h"
#include "window/game_window/main_window.h"
#include "window/looks/box_look.h"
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

// How many columns of `area` hold dark ink: text drawn in a light palette.
int ink_columns(const QImage& image, const QRect& area) {
    int columns = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y)
            ink = image.pixelColor(x, y).lightness() < 100;
        columns += ink ? 1 : 0;
    }
    return columns;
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

class FontChangeCounter : public QObject {
  public:
    int changes = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        changes += event->type() == QEvent::FontChange;
        return false;
    }
};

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

    // m_stp after level 1000000, too wide for its box even condensed.
    velmoth::ValueBox* points_box_of_level_1000000() {
        open();
        type_level("1000000");
        click("battle_s_ok");
        return window->findChild<velmoth::ValueBox*>("m_stp");
    }

    // How a plain read-only box of the game, with the font and size of box, draws text.
    static QImage plain_box_like(const QLineEdit& box, const QString& text) {
        QLineEdit plain;
        plain.setReadOnly(true);
        velmoth::follow_read_only_look(plain);
        plain.setFont(box.font());
        plain.resize(box.size());
        plain.setText(text);
        plain.setCursorPosition(0);
        return plain.grab().toImage();
    }

    static int pixels_differing(const QImage& one, const QImage& other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                count += one.pixel(x, y) != other.pixel(x, y);
        }
        return count;
    }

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

    // Clicks a button like the user. A message box it opens is read, along with the
    // fields shown behind it, and closed, so that the modal box does not block the test.
    Report click(const QString& name) {
        Report report;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                report = {box->text(), shown()};
                box->close();
            }
        });
        closer.start(10);
        auto* button = window->findChild<QPushButton*>(name);
        if (button == nullptr)
            qFatal("no button %s", qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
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

    void a_long_text_shows_its_beginning_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("field");
        QTest::newRow("refusals after the title")
            << "" << QStringList{"nigeru", "nigeru", "nigeru"} << "main";
        QTest::newRow("a large reward") << "12345.5" << QStringList{"battle_s_ok"} << "m_stp";
    }
    void a_long_text_shows_its_beginning() {
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QString, field);
        open();
        type_level(level);
        for (const QString& name : clicks)
            click(name);
        QWidget* line = box(field);
        QVERIFY(line->fontMetrics().horizontalAdvance(text_in(field)) > line->width());
        QCOMPARE(line->property("cursorPosition").toInt(), 0);
        const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(cursor.left() < line->fontMetrics().averageCharWidth());
    }

    void value_boxes_show_whole_numbers_condensed_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("condensed");   // else at its normal width
        QTest::addColumn<QString>("tooltip");  // none for a text shown whole at normal width
        const QStringList ok{"battle_s_ok"};
        QTest::newRow("level 18918: its HP")
            << FieldTexts{} << "18918" << ok << "m_hp" << true << "7157814480";
        QTest::newRow("level 18918: its attack")
            << FieldTexts{} << "18918" << ok << "m_atk" << true << "2147344344";
        QTest::newRow("level 18918: its defense")
            << FieldTexts{} << "18918" << ok << "m_def" << true << "1789453620";
        QTest::newRow("level 18918: its points")
            << FieldTexts{} << "18918" << ok << "m_stp" << true << "357890724";
        QTest::newRow("level 317: its points")
            << FieldTexts{} << "317" << ok << "m_stp" << true << "100489";
        QTest::newRow("15 digits and an exponent in a wide box")
            << FieldTexts{{"hp", "1.23456789012346E+18"}} << "" << QStringList{} << "hp" << true
            << "1.23456789012346E+18";
        QTest::newRow("15 digits and an exponent in the narrowest box")
            << FieldTexts{{"m_stp", "1.23456789012346E+18"}} << "" << QStringList{} << "m_stp"
            << false << "1.23456789012346E+18";
        QTest::newRow("a short text again after a long one")
            << FieldTexts{{"m_hp", "7157814480"}} << "1" << ok << "m_hp" << false << "";
        QString refusals = QStringLiteral("Velmoth ver1.00");
        for (int i = 0; i < 100; ++i)
            refusals += refusal;
        QTest::newRow("100 refusals") << FieldTexts{{"main", refusals}} << "" << QStringList{}
                                      << "main" << false << refusals.left(200) + "…";
        const QString digits = QStringLiteral("1234567890").repeated(3);
        QTest::newRow("a typed level that looks like markup")
            << FieldTexts{} << "<b>" + digits + "</b>" << QStringList{} << "battle_s" << false
            << "<p>&lt;b&gt;" + digits + "&lt;/b&gt;</p>";
    }
    void value_boxes_show_whole_numbers_condensed() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QString, field);
        QFETCH(bool, condensed);
        QFETCH(QString, tooltip);
        open(start);
        type_level(level);
        for (const QString& name : clicks)
            QCOMPARE(click(name).message, QString());
        QWidget* value = box(field);
        const int stretch = value->font().stretch();
        if (condensed) {
            auto* fitted = qobject_cast<velmoth::ValueBox*>(value);
            const int width = fitted->fontMetrics().horizontalAdvance(fitted->text());
            QVERIFY2(stretch >= 50 && stretch < 100, qPrintable(QString::number(stretch)));
            QVERIFY2(width <= fitted->text_room(),
                     qPrintable(QStringLiteral("%1 px in %2").arg(width).arg(fitted->text_room())));
            // And no further than it must be: at no wider stretch would it fit.
            for (int wider = stretch + 1; wider < 100; ++wider) {
                QFont font = fitted->font();
                font.setStretch(wider);
                const int wider_width = QFontMetrics(font).horizontalAdvance(fitted->text());
                QVERIFY2(wider_width > fitted->text_room(),
                         qPrintable(QStringLiteral("%1 px at stretch %2 fit in %3 too")
                                        .arg(wider_width)
                                        .arg(wider)
                                        .arg(fitted->text_room())));
            }
        } else {
            QVERIFY(stretch == QFont::AnyStretch || stretch == QFont::Unstretched);
        }
        QCOMPARE(value->toolTip(), tooltip);
        if (field != "battle_s")
            QCOMPARE(value->property("cursorPosition").toInt(), 0);
    }

    void a_number_too_wide_even_condensed_shows_a_cut_mark_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        // What the cut draws at the end: plain digits a mark, a number in exponent form its
        // exponent after the mark, so that "3.0483157500381E+17" never reads as three.
        QTest::addColumn<QString>("end_mark");
        // clang-format off
        QTest::newRow("level 1000000: its points")
            << "1000000"   << "m_stp" << "1000000000000"        << true  << "…";
        QTest::newRow("level 1000000: its HP, condensed")
            << "1000000"   << "m_hp"  << "20000000000000"       << false << "…";
        QTest::newRow("level 123456789: its HP")
            << "123456789" << "m_hp"  << "3.0483157500381E+17"  << true  << "…E+17";
        QTest::newRow("level 123456789: its attack")
            << "123456789" << "m_atk" << "9.14494725011431E+16" << true  << "…E+16";
        QTest::newRow("level 123456789: its points, in the narrowest box")
            << "123456789" << "m_stp" << "1.52415787501905E+16" << true  << "…E+16";
        // clang-format on
    }
    void a_number_too_wide_even_condensed_shows_a_cut_mark() {
        QFETCH(QString, level);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        QFETCH(QString, end_mark);
        open();
        type_level(level);
        QCOMPARE(click("battle_s_ok").message, QString());
        auto* value = qobject_cast<velmoth::ValueBox*>(box(field));
        QCOMPARE(value->text(), text);
        QCOMPARE(value->cut_at_end(), cut);
        QVERIFY(!value->cut_at_start());
        QCOMPARE(value->end_mark(), end_mark);

        // Drawn over the right edge of the text and nowhere else, the box otherwise as a
        // QLineEdit with its font and text draws it.
        QLineEdit plain;
        plain.setReadOnly(true);
        velmoth::follow_read_only_look(plain);
        plain.setFont(value->font());
        plain.resize(value->size());
        plain.setText(text);
        plain.setCursorPosition(0);
        const QImage marked = value->grab().toImage();
        const QImage unmarked = plain.grab().toImage();
        QRect changed;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) != unmarked.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        QCOMPARE(changed.isEmpty(), !cut);
        if (cut) {
            // The mark, and over the one character it would cut into; frame and margins aside.
            // A mantissa keeps its first characters beside its exponent.
            int widest = 0;
            for (const QChar character : text)
                widest = std::max(widest, value->fontMetrics().horizontalAdvance(character));
            const int mark_width = value->fontMetrics().horizontalAdvance(end_mark);
            QVERIFY2(changed.left() >= value->width() - mark_width - widest - 6,
                     qPrintable(QStringLiteral("changed from x %1 of %2")
                                    .arg(changed.left())
                                    .arg(value->width())));
            QVERIFY(changed.left() > value->fontMetrics().horizontalAdvance(text.left(3)));
            // The whole end mark is drawn there: as much ink as it has even at half width.
            QFont narrowest = value->font();
            narrowest.setStretch(50);
            QImage mark_alone(QFontMetrics(narrowest).horizontalAdvance(end_mark), value->height(),
                              QImage::Format_RGB32);
            mark_alone.fill(Qt::white);
            QPainter painter(&mark_alone);
            painter.setFont(narrowest);
            painter.setPen(Qt::black);
            painter.drawText(mark_alone.rect(), Qt::AlignCenter, end_mark);
            painter.end();
            QVERIFY2(ink_columns(marked, changed) >= ink_columns(mark_alone, mark_alone.rect()),
                     qPrintable(QStringLiteral("%1 columns of ink, the mark alone has %2")
                                    .arg(ink_columns(marked, changed))
                                    .arg(ink_columns(mark_alone, mark_alone.rect()))));
        }

        // The mark is drawn only: the box's text, its copy, its tooltip and what a screen
        // reader reads stay the field's text.
        value->selectAll();
        value->copy();
        QCOMPARE(QApplication::clipboard()->text(), text);
        if (cut)
            QCOMPARE(value->toolTip(), text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(value);
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QCOMPARE(
            accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
            text);

        // Its end in view, nothing goes on beyond it, but its beginning is out of view.
        value->end(false);
        value->repaint();
        QVERIFY(!value->cut_at_end());
        QCOMPARE(value->cut_at_start(), cut);
    }

    // What a player reads in a box whose number is cut: its beginning, then the mark, which
    // hides the rest of the view. The box must look more like a plain box showing that reading
    // than like one showing any other: digits left under the mark would read as a smaller number.
    void a_cut_number_reads_as_its_beginning_and_the_mark() {
        velmoth::ValueBox* value = points_box_of_level_1000000();
        QCOMPARE(value->text(), QStringLiteral("1000000000000"));
        const QImage drawn = value->grab().toImage();
        QString nearest;
        int fewest = std::numeric_limits<int>::max();
        QStringList differences;
        for (const QString& reading :
             {QStringLiteral("1000…"), QStringLiteral("100…"), QStringLiteral("10000…"),
              QStringLiteral("100000"), QStringLiteral("1000000000000")}) {
            const int count = pixels_differing(drawn, plain_box_like(*value, reading));
            differences << QStringLiteral("%1: %2 pixels").arg(reading).arg(count);
            if (count < fewest) {
                fewest = count;
                nearest = reading;
            }
        }
        QVERIFY2(nearest == QStringLiteral("1000…"),
                 qPrintable(differences.join(QStringLiteral(", "))));
    }

    // The mark stands for the characters it hides: selected when the selection reaches under it,
    // from before it or from under it, and only then.
    void the_cut_mark_is_selected_with_what_it_hides_data() {
        QTest::addColumn<int>("from");  // the selection, from the anchor to the cursor
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("digits_selected");
        QTest::addColumn<bool>("mark_selected");
        QTest::newRow("nothing selected") << 0 << 0 << false << false;
        QTest::newRow("the digits in view") << 0 << 4 << true << false;
        QTest::newRow("from the end to the first hidden digit") << 13 << 4 << false << true;
        QTest::newRow("from the end into the digits in view") << 13 << 2 << true << true;
    }
    void the_cut_mark_is_selected_with_what_it_hides() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, digits_selected);
        QFETCH(bool, mark_selected);
        velmoth::ValueBox* value = points_box_of_level_1000000();
        QCOMPARE(value->text(), QStringLiteral("1000000000000"));
        value->setSelection(from, to - from);
        QCOMPARE(value->cursorPosition(), to);  // and so the view stays at the beginning
        const QImage drawn = value->grab().toImage();
        // Where a plain box draws the digits "1000", and where it draws "…" after them.
        const QImage empty = plain_box_like(*value, QString());
        const QImage digits = plain_box_like(*value, QStringLiteral("1000"));
        const QImage marked = plain_box_like(*value, QStringLiteral("1000…"));
        const QColor highlight = value->palette().color(QPalette::Highlight);
        const auto highlighted_where = [&](const QImage& before, const QImage& after) {
            for (int x = 0; x < drawn.width(); ++x) {
                bool column_drawn = false;
                for (int y = 0; y < drawn.height(); ++y)
                    column_drawn = column_drawn || before.pixel(x, y) != after.pixel(x, y);
                for (int y = 0; column_drawn && y < drawn.height(); ++y) {
                    if (drawn.pixelColor(x, y) == highlight)
                        return true;
                }
            }
            return false;
        };
        QCOMPARE(highlighted_where(empty, digits), digits_selected);
        QCOMPARE(highlighted_where(digits, marked), mark_selected);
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

    // A font change has QLineEdit lay out its whole line once more: for a long paste, a second
    // layout of every character. The box changes its font only to draw at another width.
    void a_paste_changes_the_font_only_to_change_the_width_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("font_changes");
        const QString too_long(100000, QChar('7'));
        const QString condensed = QStringLiteral("12345678901234567");
        QTest::newRow("too long into an empty box") << "" << too_long << 0;
        QTest::newRow("too long after a short level") << "1" << too_long << 0;
        QTest::newRow("condensed into an empty box") << "" << condensed << 1;
        QTest::newRow("too long after a condensed level") << condensed << too_long << 1;
    }
    void a_paste_changes_the_font_only_to_change_the_width() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(int, font_changes);
        open();
        QLineEdit* level = line_edit("battle_s");
        level->setText(before);
        level->selectAll();
        FontChangeCounter counter;
        level->installEventFilter(&counter);
        QApplication::clipboard()->setText(pasted);
        level->paste();
        QCOMPARE(level->text(), pasted);
        QCOMPARE(counter.changes, font_changes);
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

    void enter_presses_the_focused_button_only_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<FieldTexts>("changes");
        const FieldTexts nothing{{"battle_s", "1"}};
        const FieldTexts bought{{"battle_s", "1"}, {"hp", "110"}, {"stp", "9"}};
        QTest::newRow("Return on a point button")
            << "hp_p" << int(Qt::Key_Return) << int(Qt::NoModifier) << bought;
        QTest::newRow("keypad Enter on a point button")
            << "hp_p" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << bought;
        QTest::newRow("Return on ok")
            << "battle_s_ok" << int(Qt::Key_Return) << int(Qt::NoModifier)
            << FieldTexts{{"battle_s", "1"}, {"m_hp", "20"},  {"m_atk", "6"}, {"m_def", "5"},
                          {"m_stp", "1"},    {"hp_n", "100"}, {"sw", "1"}};
        QTest::newRow("Return on 逃げる")
            << "nigeru" << int(Qt::Key_Return) << int(Qt::NoModifier)
            << FieldTexts{{"battle_s", "1"}, {"main", "Velmoth ver1.00" + refusal}};
        QTest::newRow("Ctrl+Return on a button")
            << "hp_p" << int(Qt::Key_Return) << int(Qt::ControlModifier) << nothing;
        QTest::newRow("Escape on a button")
            << "hp_p" << int(Qt::Key_Escape) << int(Qt::NoModifier) << nothing;
        // No button is a default button: Enter in the level box runs no rule.
        QTest::newRow("Return in the level box")
            << "battle_s" << int(Qt::Key_Return) << int(Qt::NoModifier) << nothing;
        QTest::newRow("keypad Enter in the level box")
            << "battle_s" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << nothing;
        QTest::newRow("Return in the title")
            << "main" << int(Qt::Key_Return) << int(Qt::NoModifier) << nothing;
        QTest::newRow("Return in a read-only box")
            << "hp" << int(Qt::Key_Return) << int(Qt::NoModifier) << nothing;
    }
    void enter_presses_the_focused_button_only() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(FieldTexts, changes);
        open();
        type_level("1");
        QWidget* focused = window->findChild<QWidget*>(focus);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown(), updated(texts_of(velmoth::GameFields{}), changes));
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            QVERIFY(!button->isDefault());
    }

    void a_level_that_is_not_a_number_is_told_at_its_box_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("told");
        QTest::newRow("letters") << "abc" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("kanji numerals") << "一八九一八" << true;
        QTest::newRow("a number") << "１８,９１８" << false;
    }
    void a_level_that_is_not_a_number_is_told_at_its_box() {
        QFETCH(QString, level);
        QFETCH(bool, told);
        open();
        line_edit("battle_s")->setText(level);  // as an input method commits it
        const FieldTexts before = shown();
        QCOMPARE(click("battle_s_ok").message, QString());  // no message box
        auto* hint = window->findChild<velmoth::Hint*>();
        QCOMPARE(hint->isVisible(), told);
        if (!told)
            return;
        QCOMPARE(shown(), before);
        QCOMPARE(hint->text(), QStringLiteral("数値ではありません"));
        // Right above the box, where the eye already is, and over no other box or button.
        QWidget* box = line_edit("battle_s");
        const QRect at = QRect(window->mapFromGlobal(hint->geometry().topLeft()), hint->size());
        QCOMPARE(at.bottom() + 1, box->y());
        QCOMPARE(at.left(), box->x());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control))
                QVERIFY2(!control->isVisible() || !control->geometry().intersects(at),
                         qPrintable(control->objectName()));
        }

        // A modifier alone leaves it; the next key takes it away, and so does the next click.
        QTest::keyClick(box, Qt::Key_Shift);
        QVERIFY(hint->isVisible());
        QTest::keyClick(box, Qt::Key_Right);
        QVERIFY(!hint->isVisible());
        click("battle_s_ok");
        QVERIFY(hint->isVisible());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!hint->isVisible());
        QCOMPARE(shown(), before);
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<PlayTest>(argc, argv);
}

#include "main_window_test.moc"
