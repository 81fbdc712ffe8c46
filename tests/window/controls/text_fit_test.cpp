// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// How a text fits a box, measured in a made-up font: every character 6 pixels wide
// unstretched, narrower in proportion to the stretch (rounded down), but for the widths a row
// gives at some stretches of its own, as a hinted font's are.
#include <QMap>
#include <QTest>

#include "game_window_fixture.h"
#include "window/controls/composition.h"
#include "window/controls/text_fit.h"

namespace {

constexpr int advance = 6;

using Quirks = QMap<int, int>;  // stretch -> the whole text's width there

velmoth::TextWidth made_up_font(const Quirks& quirks = {}) {
    return [quirks](const QString& text, int stretch) {
        return quirks.value(stretch, static_cast<int>(text.size()) * advance * stretch / 100);
    };
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void a_text_is_shown_whole_condensed_or_cut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("composed");  // open at the end of the text
        QTest::addColumn<int>("room");
        QTest::addColumn<Quirks>("quirks");
        QTest::addColumn<velmoth::Fit>("fit");
        QTest::addColumn<int>("stretch");
        using enum velmoth::Fit;
        const QString hundred_digits = QStringLiteral("1234567890").repeated(10);
        // clang-format off
        QTest::newRow("fits exactly")
            << "12345"      << "" << 30 << Quirks{} << whole     << 100;
        QTest::newRow("a pixel too wide")
            << "12345"      << "" << 29 << Quirks{} << condensed << 99;
        QTest::newRow("condensed at the widest stretch that fits")
            << "7157814480" << "" << 57 << Quirks{} << condensed << 96;
        // Widths are not monotonic in the stretch: none may be skipped.
        QTest::newRow("narrower at 93 than at 92")
            << "7157814480" << "" << 54 << Quirks{{93, 54}} << condensed << 93;
        QTest::newRow("wider at 91 than at 90")
            << "7157814480" << "" << 54 << Quirks{{91, 55}} << condensed << 90;
        QTest::newRow("at half width")
            << hundred_digits << "" << 300 << Quirks{} << condensed << 50;
        QTest::newRow("not even at half width")
            << hundred_digits << "" << 299 << Quirks{} << cut      << 100;
        QTest::newRow("more characters than pixels")
            << "1234567890" << "" << 9  << Quirks{} << cut       << 100;
        QTest::newRow("whole, and condensed with its composition")
            << "12345"      << "６７" << 36 << Quirks{} << condensed << 88;
        QTest::newRow("condensed, and cut with its composition")
            << "12345"      << "６７８９" << 26 << Quirks{} << cut   << 100;
        // clang-format on
    }
    void a_text_is_shown_whole_condensed_or_cut() {
        QFETCH(QString, text);
        QFETCH(QString, composed);
        QFETCH(int, room);
        QFETCH(Quirks, quirks);
        QFETCH(velmoth::Fit, fit);
        QFETCH(int, stretch);
        const velmoth::Composition composition{composed, static_cast<int>(composed.size()), {}};
        const QString drawn = velmoth::drawn_text(text, static_cast<int>(text.size()), composition);
        const velmoth::TextFit fitted = velmoth::fit_text(drawn, room, made_up_font(quirks));
        QCOMPARE(fitted.fit, fit);
        QCOMPARE(fitted.stretch, stretch);
    }

    // A pasted level of 100,000 digits is not laid out to learn that it cannot fit.
    void a_text_longer_than_the_room_is_cut_unmeasured() {
        int measured = 0;
        const velmoth::TextFit fitted =
            velmoth::fit_text(QString(100000, QLatin1Char('7')), 97, [&](const QString&, int) {
                ++measured;
                return 0;
            });
        QCOMPARE(fitted.fit, velmoth::Fit::cut);
        QCOMPARE(measured, 0);
    }

    void the_ends_out_of_view_are_marked_data() {
        QTest::addColumn<int>("length");  // of a text of digits
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("cursor_x");  // from the left of the room
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("end");
        // clang-format off
        QTest::newRow("the cursor at the beginning")         << 20  << 0  << 0  << 60 << false << true;
        QTest::newRow("the cursor at the end")               << 20  << 20 << 60 << 60 << true  << false;
        QTest::newRow("the cursor in the middle")            << 20  << 10 << 30 << 60 << true  << true;
        // The cursor's rectangle centres on the cursor to a pixel.
        QTest::newRow("a pixel beyond either edge")          << 10  << 5  << 29 << 59 << false << false;
        QTest::newRow("two pixels beyond the left edge")     << 10  << 5  << 28 << 59 << true  << false;
        QTest::newRow("a pixel beyond the right edge")       << 10  << 5  << 30 << 59 << false << true;
        QTest::newRow("more characters before than pixels")  << 100 << 100 << 50 << 50 << true  << false;
        // clang-format on
    }
    void the_ends_out_of_view_are_marked() {
        QFETCH(int, length);
        QFETCH(int, cursor);
        QFETCH(int, cursor_x);
        QFETCH(int, room);
        QFETCH(bool, start);
        QFETCH(bool, end);
        const velmoth::CutEnds ends = velmoth::cut_ends(QString(length, QLatin1Char('1')), cursor,
                                                        cursor_x, room, made_up_font());
        QCOMPARE(ends.start, start);
        QCOMPARE(ends.end, end);
    }

    // Beside the mantissa's first three characters (18 pixels).
    void a_number_in_exponent_form_keeps_its_exponent_after_the_mark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("stretch");
        // clang-format off
        QTest::newRow("plain digits")                << "1000000000000"       << 45 << "…"     << 100;
        QTest::newRow("as format_number writes it")  << "3.0483157500381E+17" << 48 << "…E+17" << 100;
        QTest::newRow("the exponent condensed")      << "3.0483157500381E+17" << 45 << "…E+17" << 93;
        QTest::newRow("the exponent at 76")          << "3.0483157500381E+17" << 40 << "…E+17" << 76;
        QTest::newRow("no room even at half width")  << "3.0483157500381E+17" << 32 << "…"     << 100;
        QTest::newRow("a small number")              << "2.25E-04"            << 48 << "…E-04" << 100;
        QTest::newRow("negative, three exponent digits") << "-1.5E+300"       << 48 << "…E+300" << 86;
        QTest::newRow("typed in lower case, no sign") << "1.5e5"              << 40 << "…e5"   << 100;
        QTest::newRow("full-width, as a player may type it") << "３.０E+17"   << 48 << "…"     << 100;
        QTest::newRow("letters before an exponent")  << "abcE+17"             << 48 << "…"     << 100;
        // clang-format on
    }
    void a_number_in_exponent_form_keeps_its_exponent_after_the_mark() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, mark);
        QFETCH(int, stretch);
        const velmoth::EndMark end = velmoth::end_mark(text, room, made_up_font());
        COMPARE_TEXT(end.text, mark);
        QCOMPARE(end.stretch, stretch);
    }
};

QTEST_APPLESS_MAIN(TextFitTest)

#include "text_fit_test.moc"
