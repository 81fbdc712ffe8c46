// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// The window as an input method meets it, with the events an input method sends: a
// composition (preedit), then its commit.
#include <QAccessible>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextCharFormat>
#include <memory>

#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/controls/value_box.h"
#include "window/game_window/main_window.h"

namespace {

// A composition as fcitx5 and ibus send it: the text, the cursor at its end, and a format
// over the whole of it.
void compose(QWidget* box, const QString& text,
             QTextCharFormat::UnderlineStyle underline = QTextCharFormat::DashUnderline) {
    QTextCharFormat format;
    format.setUnderlineStyle(underline);
    const auto length = static_cast<int>(text.size());
    QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, length, 1, {}},
                                   {QInputMethodEvent::TextFormat, 0, length,
                                    QVariant::fromValue<QTextFormat>(format)}});
    QApplication::sendEvent(box, &event);
}

void commit(QWidget* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

bool input_method_enabled(QWidget* box) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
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

}  // namespace

class InputMethodTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<velmoth::MainWindow> window;

    void open() {
        window = std::make_unique<velmoth::MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    velmoth::ValueBox* level() { return window->findChild<velmoth::ValueBox*>("battle_s"); }
    // The text of every box a rule writes, by name: all but the level box.
    QMap<QString, QString> fields() {
        QMap<QString, QString> texts;
        for (QWidget* box : window->findChildren<QWidget*>()) {
            if (box->property("readOnly").isValid() && box != level())
                texts.insert(box->objectName(), box->property("text").toString());
        }
        return texts;
    }
    // The level box as drawn without focus, so that no blinking cursor is in the picture.
    QImage level_picture() {
        window->findChild<QWidget*>("main")->setFocus();
        return level()->grab().toImage();
    }

  private slots:
    void init() { open(); }
    void cleanup() { window.reset(); }

    void only_the_level_box_takes_text_from_an_input_method() {
        for (QWidget* box : window->findChildren<QWidget*>()) {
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
            QCOMPARE(box->property("text").toString(), after);
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), after);
            if (auto* value_box = qobject_cast<velmoth::ValueBox*>(box))
                QVERIFY(!value_box->is_composing());
        }
    }

    void a_composition_is_drawn_as_the_input_method_asks_inside_the_box_data() {
        QTest::addColumn<int>("underline");
        QTest::addColumn<bool>("marked");
        QTest::newRow("dashed, as fcitx5 asks") << int(QTextCharFormat::DashUnderline) << true;
        QTest::newRow("single, as ibus asks") << int(QTextCharFormat::SingleUnderline) << true;
        QTest::newRow("dotted") << int(QTextCharFormat::DotLine) << true;
        QTest::newRow("a wave, drawn straight") << int(QTextCharFormat::WaveUnderline) << true;
        QTest::newRow("no underline asked") << int(QTextCharFormat::NoUnderline) << false;
    }
    void a_composition_is_drawn_as_the_input_method_asks_inside_the_box() {
        QFETCH(int, underline);
        QFETCH(bool, marked);
        const QString digits = QStringLiteral("１８９１８");
        compose(level(), digits, QTextCharFormat::UnderlineStyle(underline));
        QVERIFY(level()->is_composing());
        QCOMPARE(level()->text(), QString());
        QCOMPARE(level()->drawn_text(), digits);
        const QImage composing = level_picture();
        commit(level(), digits);
        QVERIFY(!level()->is_composing());
        QCOMPARE(level()->text(), digits);
        const QImage committed = level_picture();

        const QRect changed = differing(composing, committed);
        QCOMPARE(!changed.isEmpty(), marked);
        if (!marked)
            return;
        // A line under the whole composition, inside the box's frame and below the middle of
        // its line, a pixel or two high.
        const int frame = level()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const QRect inside = level()->rect().marginsRemoved(QMargins(frame, frame, frame, frame));
        QVERIFY2(inside.contains(changed),
                 qPrintable(QStringLiteral("changed (%1, %2) %3 x %4 in a %5 x %6 box")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())
                                .arg(level()->width())
                                .arg(level()->height())));
        QVERIFY(changed.top() > level()->height() / 2);
        QVERIFY2(changed.height() <= 3, qPrintable(QString::number(changed.height())));
        const int width = level()->fontMetrics().horizontalAdvance(digits);
        QVERIFY2(changed.width() >= width - 4 && changed.width() <= width + 2,
                 qPrintable(QStringLiteral("%1 px under %2 px").arg(changed.width()).arg(width)));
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
        const QString composed = QStringLiteral("５５５");
        commit(level(), typed);
        compose(level(), composed);
        const QString drawn = typed + composed;
        QCOMPARE(level()->drawn_text(), drawn);
        level()->repaint();
        QCOMPARE(level()->cut_at_start(), cut);
        QVERIFY(!level()->cut_at_end());
        if (!cut) {
            const int stretch = level()->font().stretch();
            QVERIFY2(stretch >= 50 && stretch < 100, qPrintable(QString::number(stretch)));
            QVERIFY(level()->fontMetrics().horizontalAdvance(drawn) <= level()->text_room());
        }
        QCOMPARE(level()->toolTip(), drawn);

        // Drawn over the box's whole width: digits from its left, the mark over them, and the
        // composition at its right.
        const QImage picture = level_picture();
        const QRgb background = level()->palette().color(QPalette::Base).rgb();
        const int room = level()->text_room();
        const QRect left_half(2, 2, room / 2, level()->height() - 4);
        const QRect right_half(2 + room / 2, 2, room / 2, level()->height() - 4);
        QVERIFY(has_ink(picture, left_half.adjusted(left_half.width() / 2, 0, 0, 0), background));
        QVERIFY(has_ink(picture, right_half, background));
        // A screen reader's rectangles follow the drawn text: the last typed digit is drawn
        // right before the composition.
        const QRect last_typed = level()->character_rect(static_cast<int>(typed.size()) - 1);
        QVERIFY(!last_typed.isEmpty());
        QVERIFY(last_typed.right() <
                level()->width() - level()->fontMetrics().horizontalAdvance(composed) + 2);

        // Committed, it is the text that is measured, as for any typed level.
        commit(level(), composed);
        level()->repaint();
        QCOMPARE(level()->text(), drawn);
        QCOMPARE(level()->cut_at_start(), cut);
        QCOMPARE(level()->toolTip(), drawn);
    }

    // No button is a default button: Enter in the level box runs no rule, with or without a
    // composition, and the Enter that commits a composition only commits it.
    void enter_in_the_level_box_presses_nothing_data() {
        QTest::addColumn<QString>("composed");  // still being composed when Enter is pressed
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("m_hp");  // the opponent ok then sets up
        QTest::newRow("Return, nothing composed")
            << QString() << int(Qt::Key_Return) << int(Qt::NoModifier) << "20";
        QTest::newRow("keypad Enter, nothing composed")
            << QString() << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "20";
        QTest::newRow("Return while composing")
            << QStringLiteral("０") << int(Qt::Key_Return) << int(Qt::NoModifier) << "2000";
        QTest::newRow("keypad Enter while composing")
            << QStringLiteral("０") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "2000";
    }
    void enter_in_the_level_box_presses_nothing() {
        QFETCH(QString, composed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, m_hp);
        level()->setFocus();
        // "1" typed, so that ok would set up an opponent now.
        commit(level(), QStringLiteral("1"));
        const QMap<QString, QString> before = fields();
        if (!composed.isEmpty())
            compose(level(), composed);
        // An input method that lets the key through while composing leaves it to the box.
        QTest::keyClick(level(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fields(), before);
        QCOMPARE(level()->drawn_text(), QStringLiteral("1") + composed);
        if (!composed.isEmpty()) {
            // The Enter that commits reaches the box as the commit alone.
            commit(level(), composed);
            QCOMPARE(level()->text(), QStringLiteral("1") + composed);
            QCOMPARE(fields(), before);
        }
        QCOMPARE(QApplication::focusWidget(), level());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // ok still sets up the opponent of the level in the box.
        QTest::mouseClick(window->findChild<QPushButton*>("battle_s_ok"), Qt::LeftButton);
        QCOMPARE(fields().value("m_hp"), m_hp);
        QCOMPARE(fields().value("sw"), QStringLiteral("1"));
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<InputMethodTest>(argc, argv);
}

#include "value_box_input_method_test.moc"
