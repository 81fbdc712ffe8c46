// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// A value box as the window holds it: the size of its field's box, read-only but for the level
// box, in a shown window whose focus is elsewhere. An input method's events are sent as one
// sends them: a composition (preedit), then its commit.
#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QTextCharFormat>
#include <algorithm>
#include <limits>
#include <memory>

#include "game_window_fixture.h"
#include "input_method_events.h"
#include "layout_row.h"
#include "offscreen_test_main.h"
#include "window/controls/value_box.h"
#include "window/looks/box_look.h"

namespace {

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

// How a plain read-only box of the game, with the font and size of box, draws text.
QImage plain_box_like(const QLineEdit& box, const QString& text) {
    QLineEdit plain;
    plain.setReadOnly(true);
    velmoth::follow_read_only_look(plain);
    plain.setFont(box.font());
    plain.resize(box.size());
    plain.setText(text);
    plain.setCursorPosition(0);
    return plain.grab().toImage();
}

int pixels_differing(const QImage& one, const QImage& other) {
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

// The device pixels where two pictures of one size differ, in the box's own pixels.
QRect differing(const QImage& one, const QImage& other) {
    QRect region;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                region |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = one.devicePixelRatio();
    return region.isEmpty() ? region
                            : QRectF(region.left() / ratio, region.top() / ratio,
                                     region.width() / ratio, region.height() / ratio)
                                  .toAlignedRect();
}

// How the line where two pictures of one size differ most is drawn: "solid", or "dashes" or
// "dots" where it is broken, as its inked stretches are longer or shorter than its gaps.
QString line_drawn_as(const QImage& one, const QImage& other) {
    int line = 0;
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        int count = 0;
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
        if (count > most) {
            most = count;
            line = y;
        }
    }
    // The lengths of the inked stretches and of the gaps between them, in device pixels.
    const auto inked_at = [&](int x) { return one.pixel(x, line) != other.pixel(x, line); };
    QList<int> inked, gaps;
    int x = 0;
    while (x < one.width() && !inked_at(x))
        ++x;
    while (x < one.width()) {
        const int dash_start = x;
        while (x < one.width() && inked_at(x))
            ++x;
        inked.append(x - dash_start);
        const int gap_start = x;
        while (x < one.width() && !inked_at(x))
            ++x;
        if (x < one.width())
            gaps.append(x - gap_start);
    }
    if (gaps.isEmpty())
        return QStringLiteral("solid");
    std::sort(inked.begin(), inked.end());
    std::sort(gaps.begin(), gaps.end());
    const int dash = inked[inked.size() / 2];
    const int gap = gaps[gaps.size() / 2];
    return dash > gap   ? QStringLiteral("dashes")
           : dash < gap ? QStringLiteral("dots")
                        : QStringLiteral("dashes as long as gaps");
}

// Whether any pixel of `picture` inside `area` (in the box's own pixels) is not `background`.
bool has_ink(const QImage& picture, const QRect& area, QRgb background) {
    const qreal ratio = picture.devicePixelRatio();
    const QRect device(
        QPoint(qCeil(area.left() * ratio), qCeil(area.top() * ratio)),
        QPoint(qFloor((area.right() + 1) * ratio) - 1, qFloor((area.bottom() + 1) * ratio) - 1));
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (picture.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

bool input_method_enabled(QWidget* box) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// Counts the events of one type that the object it filters receives.
class EventCounter : public QObject {
  public:
    explicit EventCounter(QEvent::Type counted) : counted_(counted) {}
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == counted_;
        return false;
    }

  private:
    QEvent::Type counted_;
    int count_ = 0;
};

}  // namespace

class ValueBoxTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QWidget> window;
    velmoth::ValueBox* box = nullptr;

    // The box of the field `name` as the window builds it, showing nothing yet.
    void open(std::string_view name) {
        const velmoth::ControlRow& row = layout_row(name);
        window = std::make_unique<QWidget>();
        // Focus stays on the window, as it stays on the title line in the game's, so that no box
        // draws a cursor.
        window->setFocusPolicy(Qt::StrongFocus);
        box = new velmoth::ValueBox(window.get());
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setReadOnly((row.flags & velmoth::read_only) != 0);
        box->resize(size_in_window(row));
        window->resize(box->size());
        window->setFocus();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The box as drawn without focus, so that no blinking cursor is in the picture.
    QImage unfocused_picture() {
        window->setFocus();
        return box->grab().toImage();
    }

  private slots:
    void cleanup() {
        window.reset();
        box = nullptr;
    }

    void a_long_text_shows_its_beginning() {
        open("m_stp");
        // The reward of level 12345.5.
        box->show_text(QStringLiteral("152411370.25"));
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        QCOMPARE(box->cursorPosition(), 0);
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(cursor.left() < box->fontMetrics().averageCharWidth());
    }

    void value_boxes_show_whole_numbers_condensed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("shown");  // the texts the box is given, in turn
        QTest::addColumn<QString>("typed");      // then into the box
        QTest::addColumn<bool>("condensed");     // else at its normal width
        QTest::addColumn<QString>("tooltip");    // none for a text shown whole at normal width
        // clang-format off
        QTest::newRow("level 18918: its HP")
            << "m_hp"  << QStringList{"7157814480"} << "" << true << "7157814480";
        QTest::newRow("level 18918: its attack")
            << "m_atk" << QStringList{"2147344344"} << "" << true << "2147344344";
        QTest::newRow("level 18918: its defense")
            << "m_def" << QStringList{"1789453620"} << "" << true << "1789453620";
        QTest::newRow("level 18918: its points")
            << "m_stp" << QStringList{"357890724"}  << "" << true << "357890724";
        QTest::newRow("level 317: its points")
            << "m_stp" << QStringList{"100489"}     << "" << true << "100489";
        QTest::newRow("15 digits and an exponent in a wide box")
            << "hp"    << QStringList{"1.23456789012346E+18"} << "" << true
            << "1.23456789012346E+18";
        QTest::newRow("15 digits and an exponent in the narrowest box")
            << "m_stp" << QStringList{"1.23456789012346E+18"} << "" << false
            << "1.23456789012346E+18";
        QTest::newRow("a short text again after a long one")
            << "m_hp"  << QStringList{"7157814480", "20"} << "" << false << "";
        // clang-format on
        const QString digits = QStringLiteral("1234567890").repeated(3);
        QTest::newRow("a typed level that looks like markup")
            << "battle_s" << QStringList{} << "<b>" + digits + "</b>" << false
            << "<p>&lt;b&gt;" + digits + "&lt;/b&gt;</p>";
    }
    void value_boxes_show_whole_numbers_condensed() {
        QFETCH(QString, field);
        QFETCH(QStringList, shown);
        QFETCH(QString, typed);
        QFETCH(bool, condensed);
        QFETCH(QString, tooltip);
        open(field.toStdString());
        for (const QString& text : shown)
            box->show_text(text);
        QTest::keyClicks(box, typed);
        const int stretch = box->font().stretch();
        if (condensed) {
            const int width = box->fontMetrics().horizontalAdvance(box->text());
            QVERIFY2(stretch >= 50 && stretch < 100, qPrintable(QString::number(stretch)));
            QVERIFY2(width <= box->text_room(),
                     qPrintable(QStringLiteral("%1 px in %2").arg(width).arg(box->text_room())));
            // And no further than it must be: at no wider stretch would it fit.
            for (int wider = stretch + 1; wider < 100; ++wider) {
                QFont font = box->font();
                font.setStretch(wider);
                const int wider_width = QFontMetrics(font).horizontalAdvance(box->text());
                QVERIFY2(wider_width > box->text_room(),
                         qPrintable(QStringLiteral("%1 px at stretch %2 fit in %3 too")
                                        .arg(wider_width)
                                        .arg(wider)
                                        .arg(box->text_room())));
            }
        } else {
            QVERIFY(stretch == QFont::AnyStretch || stretch == QFont::Unstretched);
        }
        COMPARE_TEXT(box->toolTip(), tooltip);
        if (typed.isEmpty())
            QCOMPARE(box->cursorPosition(), 0);
    }

    void a_number_too_wide_even_condensed_shows_a_cut_mark_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        // What the cut draws at the end: plain digits a mark, a number in exponent form its
        // exponent after the mark, so that "3.0483157500381E+17" never reads as three.
        QTest::addColumn<QString>("end_mark");
        // clang-format off
        QTest::newRow("level 1000000: its points")
            << "m_stp" << "1000000000000"        << true  << "…";
        QTest::newRow("level 1000000: its HP, condensed")
            << "m_hp"  << "20000000000000"       << false << "…";
        QTest::newRow("level 123456789: its HP")
            << "m_hp"  << "3.0483157500381E+17"  << true  << "…E+17";
        QTest::newRow("level 123456789: its attack")
            << "m_atk" << "9.14494725011431E+16" << true  << "…E+16";
        QTest::newRow("level 123456789: its points, in the narrowest box")
            << "m_stp" << "1.52415787501905E+16" << true  << "…E+16";
        // clang-format on
    }
    void a_number_too_wide_even_condensed_shows_a_cut_mark() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        QFETCH(QString, end_mark);
        open(field.toStdString());
        box->show_text(text);
        box->repaint();
        QCOMPARE(box->cut_at_end(), cut);
        QVERIFY(!box->cut_at_start());
        COMPARE_TEXT(box->end_mark(), end_mark);

        // Drawn over the right edge of the text and nowhere else, the box otherwise as a
        // QLineEdit with its font and text draws it.
        const QImage marked = box->grab().toImage();
        const QImage unmarked = plain_box_like(*box, text);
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
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(character));
            const int mark_width = box->fontMetrics().horizontalAdvance(end_mark);
            QVERIFY2(changed.left() >= box->width() - mark_width - widest - 6,
                     qPrintable(QStringLiteral("changed from x %1 of %2")
                                    .arg(changed.left())
                                    .arg(box->width())));
            QVERIFY(changed.left() > box->fontMetrics().horizontalAdvance(text.left(3)));
            // The whole end mark is drawn there: as much ink as it has even at half width.
            QFont narrowest = box->font();
            narrowest.setStretch(50);
            QImage mark_alone(QFontMetrics(narrowest).horizontalAdvance(end_mark), box->height(),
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
        COMPARE_TEXT(box->text(), text);
        box->selectAll();
        box->copy();
        COMPARE_TEXT(QApplication::clipboard()->text(), text);
        if (cut)
            COMPARE_TEXT(box->toolTip(), text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        COMPARE_TEXT(accessible->text(QAccessible::Value), text);
        COMPARE_TEXT(
            accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
            text);

        // Its end in view, nothing goes on beyond it, but its beginning is out of view.
        box->end(false);
        box->repaint();
        QVERIFY(!box->cut_at_end());
        QCOMPARE(box->cut_at_start(), cut);
    }

    // What a player reads in a box whose number is cut: its beginning, then the mark, which
    // hides the rest of the view. The box must look more like a plain box showing that reading
    // than like one showing any other: digits left under the mark would read as a smaller number.
    void a_cut_number_reads_as_its_beginning_and_the_mark() {
        open("m_stp");
        box->show_text(QStringLiteral("1000000000000"));
        const QImage drawn = box->grab().toImage();
        QString nearest;
        int fewest = std::numeric_limits<int>::max();
        QStringList differences;
        for (const QString& reading :
             {QStringLiteral("1000…"), QStringLiteral("100…"), QStringLiteral("10000…"),
              QStringLiteral("100000"), QStringLiteral("1000000000000")}) {
            const int count = pixels_differing(drawn, plain_box_like(*box, reading));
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
        open("m_stp");
        box->show_text(QStringLiteral("1000000000000"));
        box->setSelection(from, to - from);
        QCOMPARE(box->cursorPosition(), to);  // and so the view stays at the beginning
        const QImage drawn = box->grab().toImage();
        // Where a plain box draws the digits "1000", and where it draws "…" after them.
        const QImage empty = plain_box_like(*box, QString());
        const QImage digits = plain_box_like(*box, QStringLiteral("1000"));
        const QImage marked = plain_box_like(*box, QStringLiteral("1000…"));
        const QColor highlight = box->palette().color(QPalette::Highlight);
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

    // The window builds every box editable and makes it read-only: it then takes the window's
    // background and no input method, and keeps that look when a new palette comes.
    void a_box_made_read_only_looks_read_only() {
        open("battle_s");
        box->setReadOnly(true);
        const auto read_only_look = [&] {
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                if (box->palette().color(group, QPalette::Base) !=
                    window->palette().color(group, QPalette::Window)) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(read_only_look());
        QVERIFY(!input_method_enabled(box));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
        window->setPalette(dark);
        QVERIFY(read_only_look());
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
        open("battle_s");
        box->setText(before);
        box->selectAll();
        EventCounter font_changes_seen(QEvent::FontChange);
        box->installEventFilter(&font_changes_seen);
        QApplication::clipboard()->setText(pasted);
        box->paste();
        COMPARE_TEXT(box->text(), pasted);
        QCOMPARE(font_changes_seen.count(), font_changes);
    }

    // Every box of the window, the title line included, as the window builds them.
    void only_the_level_box_takes_text_from_an_input_method() {
        GameWindow game;
        QVERIFY(game.open());
        for (QWidget* box : game.window().findChildren<QWidget*>()) {
            const QVariant read_only = box->property("readOnly");
            if (!read_only.isValid() || box->objectName() == "sw")
                continue;
            const QString name = box->objectName();
            const QString before = box->property("text").toString();
            box->setFocus();
            const bool editable = name == "battle_s";
            QVERIFY2(read_only.toBool() != editable, qPrintable(name));
            QCOMPARE(input_method_enabled(box), editable);
            compose(box, QStringLiteral("あ"));
            commit(box, QStringLiteral("あ"));
            const QString after = editable ? before + QStringLiteral("あ") : before;
            COMPARE_TEXT(box->property("text").toString(), after);
            COMPARE_TEXT(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value),
                         after);
            if (auto* value_box = qobject_cast<velmoth::ValueBox*>(box))
                QVERIFY(!value_box->is_composing());
        }
    }

    void a_composition_is_drawn_as_the_input_method_asks_inside_the_box_data() {
        QTest::addColumn<QString>("typed");   // committed before the composition
        QTest::addColumn<QString>("digits");  // composed
        QTest::addColumn<int>("underline");
        QTest::addColumn<QString>("drawn_as");  // dashes, dots, a solid line, or nothing
        const QString digits = QStringLiteral("１８９１８");
        QTest::newRow("dashed, as fcitx5 asks")
            << "" << digits << int(QTextCharFormat::DashUnderline) << "dashes";
        QTest::newRow("single, as ibus asks")
            << "" << digits << int(QTextCharFormat::SingleUnderline) << "solid";
        QTest::newRow("dotted") << "" << digits << int(QTextCharFormat::DotLine) << "dots";
        QTest::newRow("a wave, drawn straight")
            << "" << digits << int(QTextCharFormat::WaveUnderline) << "solid";
        QTest::newRow("no underline asked")
            << "" << digits << int(QTextCharFormat::NoUnderline) << "nothing";
        // The line lies under what is composed, not under the text before it.
        QTest::newRow("３ composed after 12")
            << "12" << QStringLiteral("３") << int(QTextCharFormat::SingleUnderline) << "solid";
        QTest::newRow("３ dashed after 12")
            << "12" << QStringLiteral("３") << int(QTextCharFormat::DashUnderline) << "dashes";
    }
    void a_composition_is_drawn_as_the_input_method_asks_inside_the_box() {
        QFETCH(QString, typed);
        QFETCH(QString, digits);
        QFETCH(int, underline);
        QFETCH(QString, drawn_as);
        open("battle_s");
        commit(box, typed);
        compose(box, digits, QTextCharFormat::UnderlineStyle(underline));
        QVERIFY(box->is_composing());
        COMPARE_TEXT(box->text(), typed);
        COMPARE_TEXT(box->drawn_text(), typed + digits);
        const QImage composing = unfocused_picture();
        commit(box, digits);
        QVERIFY(!box->is_composing());
        COMPARE_TEXT(box->text(), typed + digits);
        const QImage committed = unfocused_picture();

        const QRect changed = differing(composing, committed);
        QCOMPARE(changed.isEmpty(), drawn_as == "nothing");
        if (changed.isEmpty())
            return;
        // A line under the whole composition, inside the box's frame and below the middle of
        // its line, a pixel or two high.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const QRect inside = box->rect().marginsRemoved(QMargins(frame, frame, frame, frame));
        QVERIFY2(inside.contains(changed),
                 qPrintable(QStringLiteral("changed (%1, %2) %3 x %4 in a %5 x %6 box")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())
                                .arg(box->width())
                                .arg(box->height())));
        QVERIFY(changed.top() > box->height() / 2);
        QVERIFY2(changed.height() <= 3, qPrintable(QString::number(changed.height())));
        const int width = box->fontMetrics().horizontalAdvance(digits);
        QVERIFY2(changed.width() >= width - 4 && changed.width() <= width + 2,
                 qPrintable(QStringLiteral("%1 px under %2 px").arg(changed.width()).arg(width)));
        const QRect first_composed = box->character_rect(static_cast<int>(typed.size()));
        QVERIFY2(changed.left() >= first_composed.left() - 2,
                 qPrintable(QStringLiteral("the line from x %1, the composition from x %2")
                                .arg(changed.left())
                                .arg(first_composed.left())));
        const QString drawn = line_drawn_as(composing, committed);
        QVERIFY2(drawn == drawn_as, qPrintable(drawn));
    }

    void a_long_level_is_condensed_and_cut_with_its_composition_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cut");  // else condensed, and whole
        QTest::newRow("12 digits") << QStringLiteral("123456789012") << false;
        QTest::newRow("40 digits") << QStringLiteral("1234567890").repeated(4) << true;
    }
    void a_long_level_is_condensed_and_cut_with_its_composition() {
        QFETCH(QString, typed);
        QFETCH(bool, cut);
        open("battle_s");
        const QString composed = QStringLiteral("５５５");
        commit(box, typed);
        compose(box, composed);
        const QString drawn = typed + composed;
        COMPARE_TEXT(box->drawn_text(), drawn);
        box->repaint();
        QCOMPARE(box->cut_at_start(), cut);
        QVERIFY(!box->cut_at_end());
        if (!cut) {
            const int stretch = box->font().stretch();
            QVERIFY2(stretch >= 50 && stretch < 100, qPrintable(QString::number(stretch)));
            QVERIFY(box->fontMetrics().horizontalAdvance(drawn) <= box->text_room());
        }
        COMPARE_TEXT(box->toolTip(), drawn);

        // Drawn over the box's whole width: digits from its left, the mark over them, and the
        // composition at its right.
        const QImage picture = unfocused_picture();
        const QRgb background = box->palette().color(QPalette::Base).rgb();
        const int room = box->text_room();
        const QRect left_half(2, 2, room / 2, box->height() - 4);
        const QRect right_half(2 + room / 2, 2, room / 2, box->height() - 4);
        QVERIFY(has_ink(picture, left_half.adjusted(left_half.width() / 2, 0, 0, 0), background));
        QVERIFY(has_ink(picture, right_half, background));
        // A screen reader's rectangles follow the drawn text: the last typed digit is drawn
        // right before the composition.
        const QRect last_typed = box->character_rect(static_cast<int>(typed.size()) - 1);
        QVERIFY(!last_typed.isEmpty());
        QVERIFY(last_typed.right() <
                box->width() - box->fontMetrics().horizontalAdvance(composed) + 2);

        // Committed, it is the text that is measured, as for any typed level.
        commit(box, composed);
        box->repaint();
        COMPARE_TEXT(box->text(), drawn);
        QCOMPARE(box->cut_at_start(), cut);
        COMPARE_TEXT(box->toolTip(), drawn);
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<ValueBoxTest>(argc, argv);
}

#include "value_box_test.moc"
