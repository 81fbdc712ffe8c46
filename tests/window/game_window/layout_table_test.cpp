// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <memory>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "window/controls/caption.h"
#include "window/controls/long_line_box.h"
#include "window/game_window/main_window.h"

namespace {

enum class Kind { box, label, button };
// Labels and buttons take no editing of their own.
enum Editing { not_a_box, editable, read_only, hidden };

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // twips
    const char* text;
    Editing editing;
};

constexpr int twips_per_pixel = 15;

QRect pixel_rect(int left, int top, int width, int height) {
    return {left / twips_per_pixel, top / twips_per_pixel, width / twips_per_pixel,
            height / twips_per_pixel};
}

using enum Kind;

// Every control in tab-index order, as the game's layout defines it: transcribed here on its own
// rather than read from layout_table.h, so that a slip in either table shows.
// clang-format off
constexpr std::array<Control, 42> controls{{
    {"main",        box,    120,  120,  2055, 975, "Velmoth ver1.00",    read_only},
    {"hp",          box,    4080, 600,  1575, 270, "100",                read_only},
    {"Label2",      label,  4080, 240,  615,  255, "最大HP",             not_a_box},
    {"atk",         box,    4080, 1440, 1575, 270, "10",                 read_only},
    {"Label3",      label,  4080, 1080, 615,  255, "攻撃力",             not_a_box},
    {"def",         box,    4080, 2280, 1575, 270, "10",                 read_only},
    {"Label4",      label,  4080, 1920, 615,  255, "防御力",             not_a_box},
    {"kougeki",     button, 120,  3240, 2775, 375, "攻撃",               not_a_box},
    {"nigeru",      button, 3000, 3240, 735,  375, "逃げる",             not_a_box},
    {"Label5",      label,  3960, 2760, 1575, 255, "ステータスポイント", not_a_box},
    {"stp",         box,    5520, 2760, 1815, 270, "10",                 read_only},
    {"battle_s",    box,    120,  2880, 1455, 270, "",                   editable},
    {"battle_s_ok", button, 1680, 2880, 375,  255, "ok",                 not_a_box},
    {"Label6",      label,  240,  2520, 1335, 255, "数値指定で戦う",     not_a_box},
    {"hp_p",        button, 5760, 600,  255,  255, "1",                  not_a_box},
    {"atk_p",       button, 5760, 1440, 255,  255, "1",                  not_a_box},
    {"def_p",       button, 5760, 2280, 255,  255, "1",                  not_a_box},
    {"Label7",      label,  6240, 3360, 735,  255, "by Velmoth",         not_a_box},
    {"hp_n",        box,    2640, 2880, 975,  270, "0",                  read_only},
    {"Label8",      label,  2400, 2520, 975,  255, "プレーヤー",         not_a_box},
    {"Label9",      label,  2280, 2880, 375,  255, "HP",                 not_a_box},
    {"Label10",     label,  2280, 120,  735,  255, "相手",               not_a_box},
    {"Label11",     label,  2280, 480,  375,  255, "HP",                 not_a_box},
    {"m_hp",        box,    2640, 480,  1095, 270, "0",                  read_only},
    {"Label12",     label,  2280, 960,  375,  255, "攻撃",               not_a_box},
    {"m_atk",       box,    2760, 960,  975,  270, "0",                  read_only},
    {"Label13",     label,  2280, 1440, 375,  255, "防御",               not_a_box},
    {"m_def",       box,    2760, 1440, 975,  270, "0",                  read_only},
    {"Label14",     label,  2280, 1920, 615,  255, "ポイント",           not_a_box},
    {"m_stp",       box,    3000, 1920, 735,  270, "0",                  read_only},
    {"Label15",     label,  5400, 3360, 735,  255, "2005/9/3",           not_a_box},
    {"sw",          box,    4680, 3240, 255,  270, "0",                  hidden},
    {"hp_10p",      button, 6120, 600,  495,  255, "100",                not_a_box},
    {"atk_10p",     button, 6120, 1440, 495,  255, "100",                not_a_box},
    {"def_10p",     button, 6120, 2280, 495,  255, "100",                not_a_box},
    {"hp_100p",     button, 6720, 600,  495,  255, "10万",               not_a_box},
    {"atk_100p",    button, 6720, 1440, 495,  255, "10万",               not_a_box},
    {"def_100p",    button, 6720, 2280, 495,  255, "10万",               not_a_box},
    {"win",         box,    960,  1320, 975,  270, "0",                  read_only},
    {"Label1",      label,  240,  1320, 495,  255, "勝ち",               not_a_box},
    {"Label16",     label,  240,  1800, 495,  255, "負け",               not_a_box},
    {"lose",        box,    960,  1800, 975,  270, "0",                  read_only},
}};
// clang-format on

// Text boxes are QLineEdits but for the title line, which has the same properties.
bool is_text_box(QWidget* control) {
    return qobject_cast<QLineEdit*>(control) || qobject_cast<velmoth::LongLineBox*>(control);
}

QString shown_text(QWidget* control) {
    return control->property("text").toString();
}

// The part of a control in which its text is drawn without being cut.
QRect text_area(QWidget* control) {
    if (is_text_box(control)) {
        QStyleOptionFrame option;
        option.initFrom(control);
        option.lineWidth =
            control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, control);
        const QRect contents =
            control->style()->subElementRect(QStyle::SE_LineEditContents, &option, control);
        // Both kinds keep two pixels free on either side of their text, and no text margins.
        return contents.adjusted(2, 0, -2, 0);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return control->contentsRect();
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<velmoth::MainWindow> window;
    QPalette start_palette;

    QWidget* control(const char* name) {
        return window->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    }

    void add_control_rows() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < controls.size(); ++i)
            QTest::newRow(controls[i].name) << static_cast<int>(i);
    }

  private slots:
    void initTestCase() { start_palette = QApplication::palette(); }
    // A window of its own for each case and row, and the palette put back: a case that fails
    // halfway leaves the next one whole.
    void init() {
        window = std::make_unique<velmoth::MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        QApplication::setPalette(start_palette);
    }

    void window_is_fixed_without_menu() {
        QCOMPARE(window->objectName(), QStringLiteral("Velmoth_1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Velmoth"));
        QCOMPARE(window->size(), QSize(496, 247));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->findChild<QMenuBar*>() == nullptr);
        int count = 0;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (is_text_box(child) || qobject_cast<QLabel*>(child) ||
                qobject_cast<QPushButton*>(child)) {
                ++count;
            }
        }
        QCOMPARE(count, 42);
    }

    void control_matches_layout_data() { add_control_rows(); }
    void control_matches_layout() {
        QFETCH(int, row);
        const Control& expected = controls[static_cast<std::size_t>(row)];
        QWidget* widget = control(expected.name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(),
                 pixel_rect(expected.left, expected.top, expected.width, expected.height));
        COMPARE_TEXT(shown_text(widget), QString::fromUtf8(expected.text));

        switch (expected.kind) {
            case box:
                QVERIFY(is_text_box(widget));
                QCOMPARE(widget->property("readOnly").toBool(), expected.editing != editable);
                QCOMPARE(widget->isVisible(), expected.editing != hidden);
                QCOMPARE(widget->focusPolicy(),
                         expected.editing == hidden ? Qt::NoFocus : Qt::StrongFocus);
                QCOMPARE(widget->property("cursorPosition").toInt(), 0);
                break;
            case label:
                QVERIFY(qobject_cast<QLabel*>(widget) != nullptr);
                QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
                QVERIFY(qobject_cast<QLabel*>(widget)->alignment() & Qt::AlignLeft);
                break;
            case button: {
                auto* push = qobject_cast<QPushButton*>(widget);
                QVERIFY(push != nullptr);
                QVERIFY(!push->isDefault());
                QVERIFY(!push->autoDefault());
                QVERIFY(push->shortcut().isEmpty());
                break;
            }
        }
    }

    void main_shows_its_line_at_the_top_left() {
        QCOMPARE(control("main")->property("alignment").value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignTop);
    }

    void tab_walks_focusable_controls_in_tab_index_order() {
        QStringList expected;
        for (const Control& row : controls) {
            if (row.kind != label && row.editing != hidden)
                expected << QString::fromUtf8(row.name);
        }
        expected << expected.first();  // and round again

        QCOMPARE(QApplication::focusWidget(), control("main"));
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, expected);
    }

    void read_only_boxes_select_but_do_not_change() {
        for (const Control& row : controls) {
            if (row.kind != box || row.editing != read_only)
                continue;
            QWidget* line = control(row.name);
            line->setFocus();
            QTest::keyClicks(line, "98");
            QTest::keyClick(line, Qt::Key_Backspace);
            COMPARE_TEXT(shown_text(line), QString::fromUtf8(row.text));
            QTest::keyClick(line, Qt::Key_Home);
            QTest::keyClick(line, Qt::Key_End, Qt::ShiftModifier);
            COMPARE_TEXT(line->property("selectedText").toString(), QString::fromUtf8(row.text));
            line->setProperty("cursorPosition", 0);  // and selects nothing
        }
    }

    void boxes_are_drawn_over_the_labels_they_overlap_data() {
        QTest::addColumn<QPoint>("overlap");
        QTest::addColumn<QString>("box");
        QTest::newRow("stp over Label5") << QPoint(368, 190) << "stp";
        QTest::newRow("m_hp over Label11") << QPoint(176, 36) << "m_hp";
        QTest::newRow("hp_n over Label9") << QPoint(176, 200) << "hp_n";
    }
    void boxes_are_drawn_over_the_labels_they_overlap() {
        QFETCH(QPoint, overlap);
        QFETCH(QString, box);
        QCOMPARE(window->childAt(overlap)->objectName(), box);
    }

    void lines_are_drawn_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // In pixels: the twips of the layout divided by 15.
        QTest::newRow("Line1") << QPoint(264, 176) << QPoint(488, 176);
        QTest::newRow("Line2") << QPoint(488, 8) << QPoint(488, 176);
        QTest::newRow("Line3") << QPoint(264, 8) << QPoint(488, 8);
        QTest::newRow("Line4") << QPoint(264, 176) << QPoint(264, 8);
        QTest::newRow("Line7") << QPoint(264, 208) << QPoint(488, 208);
        QTest::newRow("Line8") << QPoint(152, 160) << QPoint(248, 160);
        QTest::newRow("Line9") << QPoint(256, 8) << QPoint(256, 240);
    }
    void lines_are_drawn() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        const QImage image = window->grab().toImage();
        const QColor line_colour = window->palette().color(QPalette::WindowText);
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint point = from; point != to + step; point += step)
            QCOMPARE(image.pixelColor(point), line_colour);
        QVERIFY(image.pixelColor(from - step) != line_colour);
        QVERIFY(image.pixelColor(to + step) != line_colour);
    }

    // Which family draws what, under each locale, is the font test's.
    void application_font_is_12_pixels_with_every_glyph() {
        const QFont font = QApplication::font();
        QCOMPARE(font.pixelSize(), 12);
        QTextLayout layout(QStringLiteral("HP最大攻撃力防御力ステータスポイント逃げる"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            QVERIFY(!run.glyphIndexes().contains(0));
    }

    void texts_fit_their_controls_data() { add_control_rows(); }
    void texts_fit_their_controls() {
        QFETCH(int, row);
        QWidget* widget = control(controls[static_cast<std::size_t>(row)].name);
        QCOMPARE(widget->font().pixelSize(), 12);
        const QFontMetrics metrics = widget->fontMetrics();
        const QRect area = text_area(widget);
        const QString text = shown_text(widget);
        // A caption is drawn narrower where it must be; how it looks then is tested below.
        auto* caption = qobject_cast<velmoth::Caption*>(widget);
        const qreal drawn_width = QFontMetricsF(widget->font()).horizontalAdvance(text) *
                                  (caption != nullptr ? caption->horizontal_scale() : 1);
        QVERIFY2(drawn_width <= area.width(),
                 qPrintable(
                     QStringLiteral("%1 px of text in %2 px").arg(drawn_width).arg(area.width())));
        QVERIFY2(
            metrics.height() <= area.height(),
            qPrintable(
                QStringLiteral("a %1 px line in %2 px").arg(metrics.height()).arg(area.height())));
    }

    void screen_readers_read_each_label_right_before_its_box() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Velmoth"));
        QStringList read;
        for (int i = 0; i < accessible->childCount(); ++i)
            read << accessible->child(i)->object()->objectName();
        // Tab order, but for each label moved to just before the box it names; no sw.
        const QStringList expected{
            "main",     "Label2",   "hp",      "Label3",  "atk",     "Label4",   "def",
            "kougeki",  "nigeru",   "Label5",  "stp",     "Label6",  "battle_s", "battle_s_ok",
            "hp_p",     "atk_p",    "def_p",   "Label7",  "Label9",  "hp_n",     "Label8",
            "Label10",  "Label11",  "m_hp",    "Label12", "m_atk",   "Label13",  "m_def",
            "Label14",  "m_stp",    "Label15", "hp_10p",  "atk_10p", "def_10p",  "hp_100p",
            "atk_100p", "def_100p", "Label1",  "win",     "Label16", "lose"};
        QCOMPARE(read, expected);
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            QVERIFY(!child->state().invisible);
            QCOMPARE(child->state().focusable, qobject_cast<QLabel*>(child->object()) == nullptr);
        }
    }

    void only_the_level_box_looks_editable_in_light_and_dark_themes_data() {
        QTest::addColumn<QPalette>("theme");
        QTest::newRow("light") << QApplication::palette();
        // Colours set one by one: QApplication takes only the roles a palette marks as set.
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
        dark.setColor(QPalette::Text, Qt::white);
        QTest::newRow("dark") << dark;
    }
    void only_the_level_box_looks_editable_in_light_and_dark_themes() {
        QFETCH(QPalette, theme);
        QApplication::setPalette(theme);
        QCoreApplication::processEvents();  // widgets learn of the new palette by events
        for (const Control& row : controls) {
            if (row.kind != box || row.editing == hidden)
                continue;
            const QPalette look = control(row.name)->palette();
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const QColor expected = row.editing == editable
                                            ? theme.color(group, QPalette::Base)
                                            : theme.color(group, QPalette::Window);
                QCOMPARE(look.color(group, QPalette::Base), expected);
            }
        }
        QVERIFY(theme.color(QPalette::Base) != theme.color(QPalette::Window));
    }

    // The spoken names, transcribed on their own like the table of controls above.
    void screen_readers_hear_what_each_control_does_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");  // the label that names a box
        QTest::newRow("main") << "main"
                              << "タイトル行"
                              << "";
        QTest::newRow("hp") << "hp"
                            << "最大HP"
                            << "Label2";
        QTest::newRow("atk") << "atk"
                             << "攻撃力"
                             << "Label3";
        QTest::newRow("def") << "def"
                             << "防御力"
                             << "Label4";
        QTest::newRow("stp") << "stp"
                             << "ステータスポイント"
                             << "Label5";
        QTest::newRow("battle_s") << "battle_s"
                                  << "数値指定で戦う"
                                  << "Label6";
        QTest::newRow("hp_n") << "hp_n"
                              << "プレーヤーのHP"
                              << "Label9";
        QTest::newRow("m_hp") << "m_hp"
                              << "相手のHP"
                              << "Label11";
        QTest::newRow("m_atk") << "m_atk"
                               << "相手の攻撃"
                               << "Label12";
        QTest::newRow("m_def") << "m_def"
                               << "相手の防御"
                               << "Label13";
        QTest::newRow("m_stp") << "m_stp"
                               << "相手のポイント"
                               << "Label14";
        QTest::newRow("win") << "win"
                             << "勝ち"
                             << "Label1";
        QTest::newRow("lose") << "lose"
                              << "負け"
                              << "Label16";
        QTest::newRow("hp_p") << "hp_p"
                              << "1ポイントで最大HP +10"
                              << "";
        QTest::newRow("hp_10p") << "hp_10p"
                                << "100ポイントで最大HP +1000"
                                << "";
        QTest::newRow("hp_100p") << "hp_100p"
                                 << "10万ポイントで最大HP +100万"
                                 << "";
        QTest::newRow("atk_p") << "atk_p"
                               << "1ポイントで攻撃力 +1"
                               << "";
        QTest::newRow("atk_10p") << "atk_10p"
                                 << "100ポイントで攻撃力 +100"
                                 << "";
        QTest::newRow("atk_100p") << "atk_100p"
                                  << "10万ポイントで攻撃力 +10万"
                                  << "";
        QTest::newRow("def_p") << "def_p"
                               << "1ポイントで防御力 +1"
                               << "";
        QTest::newRow("def_10p") << "def_10p"
                                 << "100ポイントで防御力 +100"
                                 << "";
        QTest::newRow("def_100p") << "def_100p"
                                  << "10万ポイントで防御力 +10万"
                                  << "";
        QTest::newRow("battle_s_ok") << "battle_s_ok"
                                     << "okで相手を決める"
                                     << "";
        QTest::newRow("kougeki") << "kougeki"
                                 << "攻撃"
                                 << "";
        QTest::newRow("nigeru") << "nigeru"
                                << "逃げる"
                                << "";
    }
    void screen_readers_hear_what_each_control_does() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QWidget* widget = this->control(control.toUtf8().constData());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        COMPARE_TEXT(accessible->text(QAccessible::Name), name);
        // A screen reader says the label in place of the box's own name, so it says the same.
        const auto labels = accessible->relations(QAccessible::Label);
        if (label.isEmpty()) {
            QVERIFY(labels.isEmpty());
            return;
        }
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), this->control(label.toUtf8().constData()));
        COMPARE_TEXT(labels.first().first->text(QAccessible::Name), name);
    }

    void every_control_is_told_apart_by_ear_and_a_button_by_its_caption() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
        QStringList heard;
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            if (!child->state().focusable)
                continue;
            heard << child->text(QAccessible::Name);
            if (auto* button = qobject_cast<QPushButton*>(child->object()))
                QVERIFY2(heard.last().startsWith(button->text()), qPrintable(heard.last()));
        }
        const QStringList all = heard;
        heard.removeDuplicates();
        QCOMPARE(heard, all);
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<LayoutTest>(argc, argv);
}

#include "layout_table_test.moc"
