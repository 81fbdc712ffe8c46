// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QInputMethodEvent>
#include <QTest>
#include <QTextCharFormat>

#include "game_window_fixture.h"
#include "window/controls/composition.h"

namespace {

using Attribute = QInputMethodEvent::Attribute;

Attribute text_format(int start, int length, QTextCharFormat format) {
    return {QInputMethodEvent::TextFormat, start, length, QVariant::fromValue<QTextFormat>(format)};
}

Attribute underlined(int start, int length, QTextCharFormat::UnderlineStyle style,
                     QColor colour = {}) {
    QTextCharFormat format;
    format.setUnderlineStyle(style);
    if (colour.isValid())
        format.setUnderlineColor(colour);
    // What else the input method asks for stays asked.
    format.setFontWeight(QFont::Bold);
    return text_format(start, length, format);
}

Attribute highlighted(int start, int length) {
    QTextCharFormat format;
    format.setBackground(Qt::blue);
    return text_format(start, length, format);
}

Attribute cursor_at(int position) {
    return {QInputMethodEvent::Cursor, position, 1, {}};
}

// An underline as the row reads it: "start+length style colour".
QString written(const velmoth::Composition::Underline& underline) {
    return QStringLiteral("%1+%2 %3 %4")
        .arg(underline.start)
        .arg(underline.length)
        .arg(int(underline.style))
        .arg(underline.colour.isValid() ? underline.colour.name() : QStringLiteral("text"));
}

}  // namespace

class CompositionTest : public QObject {
    Q_OBJECT

  private slots:
    void an_input_methods_event_is_split_data() {
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QList<Attribute>>("attributes");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("underlines");
        const QString dash = QString::number(QTextCharFormat::DashUnderline);
        const QString single = QString::number(QTextCharFormat::SingleUnderline);
        QTest::newRow("as fcitx5 sends it")
            << "１８" << QList{cursor_at(2), underlined(0, 2, QTextCharFormat::DashUnderline)} << 2
            << QStringList{"0+2 " + dash + " text"};
        QTest::newRow("no cursor placed: at the end")
            << "あい" << QList{underlined(0, 2, QTextCharFormat::SingleUnderline)} << 2
            << QStringList{"0+2 " + single + " text"};
        QTest::newRow("the cursor inside") << "あい" << QList{cursor_at(1)} << 1 << QStringList{};
        QTest::newRow("two clauses, the one converted in red")
            << "変換"
            << QList{underlined(0, 1, QTextCharFormat::SingleUnderline, Qt::red),
                     underlined(1, 1, QTextCharFormat::DashUnderline), cursor_at(1)}
            << 1 << QStringList{"0+1 " + single + " #ff0000", "1+1 " + dash + " text"};
        QTest::newRow("a highlight without an underline")
            << "か" << QList{highlighted(0, 1)} << 1 << QStringList{};
        QTest::newRow("no underline asked")
            << "か" << QList{underlined(0, 1, QTextCharFormat::NoUnderline)} << 1 << QStringList{};
        QTest::newRow("a commit, which ends it") << "" << QList<Attribute>{} << 0 << QStringList{};
    }
    void an_input_methods_event_is_split() {
        QFETCH(QString, preedit);
        QFETCH(QList<Attribute>, attributes);
        QFETCH(int, cursor);
        QFETCH(QStringList, underlines);
        QInputMethodEvent event(preedit, attributes);
        event.setCommitString(QStringLiteral("１"));

        const velmoth::Composition composition = velmoth::composition_of(event);
        COMPARE_TEXT(composition.text, preedit);
        QCOMPARE(composition.is_open(), !preedit.isEmpty());
        QCOMPARE(composition.cursor, cursor);
        QStringList found;
        for (const velmoth::Composition::Underline& underline : composition.underlines)
            found << written(underline);
        QCOMPARE(found, underlines);

        // What QLineEdit is given: the same attributes in the same order, none underlined, the
        // rest of each format as asked.
        const QList<Attribute> passed = velmoth::attributes_without_underlines(event);
        QCOMPARE(passed.size(), attributes.size());
        for (qsizetype i = 0; i < passed.size(); ++i) {
            QCOMPARE(passed[i].type, attributes[i].type);
            QCOMPARE(passed[i].start, attributes[i].start);
            QCOMPARE(passed[i].length, attributes[i].length);
            if (passed[i].type != QInputMethodEvent::TextFormat)
                continue;
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(passed[i].value).toCharFormat();
            QTextCharFormat asked = qvariant_cast<QTextFormat>(attributes[i].value).toCharFormat();
            QCOMPARE(format.underlineStyle(), QTextCharFormat::NoUnderline);
            asked.setUnderlineStyle(QTextCharFormat::NoUnderline);
            QCOMPARE(format.fontWeight(), asked.fontWeight());
            QCOMPARE(format.background(), asked.background());
        }
    }

    void a_composition_is_drawn_at_the_cursor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("at the end") << "12" << 2 << "３"
                                    << "12３";
        QTest::newRow("at the beginning") << "12" << 0 << "３"
                                          << "３12";
        QTest::newRow("in between") << "12" << 1 << "３４"
                                    << "1３４2";
        QTest::newRow("none open") << "12" << 1 << ""
                                   << "12";
    }
    void a_composition_is_drawn_at_the_cursor() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, composed);
        QFETCH(QString, drawn);
        const velmoth::Composition composition{composed, static_cast<int>(composed.size()), {}};
        COMPARE_TEXT(velmoth::drawn_text(text, cursor, composition), drawn);
    }

    void an_underline_is_drawn_as_asked_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("pen");
        QTest::newRow("dashed") << int(QTextCharFormat::DashUnderline) << int(Qt::DashLine);
        QTest::newRow("dotted") << int(QTextCharFormat::DotLine) << int(Qt::DotLine);
        QTest::newRow("dash-dot") << int(QTextCharFormat::DashDotLine) << int(Qt::DashDotLine);
        QTest::newRow("dash-dot-dot")
            << int(QTextCharFormat::DashDotDotLine) << int(Qt::DashDotDotLine);
        QTest::newRow("single") << int(QTextCharFormat::SingleUnderline) << int(Qt::SolidLine);
        // A wave needs rows the box does not have below its text.
        QTest::newRow("a wave, straight")
            << int(QTextCharFormat::WaveUnderline) << int(Qt::SolidLine);
        QTest::newRow("spell check, straight")
            << int(QTextCharFormat::SpellCheckUnderline) << int(Qt::SolidLine);
    }
    void an_underline_is_drawn_as_asked() {
        QFETCH(int, style);
        QFETCH(int, pen);
        QCOMPARE(velmoth::underline_pen_style(QTextCharFormat::UnderlineStyle(style)),
                 Qt::PenStyle(pen));
    }
};

QTEST_APPLESS_MAIN(CompositionTest)

#include "composition_test.moc"
