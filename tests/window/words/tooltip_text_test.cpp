// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QTest>
#include <QTextDocument>

#include "window/words/tooltip_text.h"

class TooltipTextTest : public QObject {
    Q_OBJECT

  private slots:
    void a_tooltip_shows_the_text_as_typed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("a number") << "7157814480"
                                  << "7157814480";
        QTest::newRow("200 characters, whole") << QString(200, u'9') << QString(200, u'9');
        QTest::newRow("201 characters, its beginning")
            << QString(201, u'9') << QString(200, u'9') + u'…';
        QTest::newRow("100,000 characters, its beginning")
            << QString(100000, u'1') << QString(200, u'1') + u'…';
        // A tooltip is drawn as markup where it looks like markup: it must show as typed.
        QTest::newRow("markup") << "<b>12</b>"
                                << "<b>12</b>";
        QTest::newRow("markup, cut")
            << "<b>" + QString(300, u'1') << "<b>" + QString(197, u'1') + u'…';
    }

    void a_tooltip_shows_the_text_as_typed() {
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        // What the tooltip shows: Qt draws a text that might be markup as markup.
        const QString tip = velmoth::tooltip_for(text);
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QCOMPARE(shown.toPlainText(), tooltip);
    }
};

QTEST_APPLESS_MAIN(TooltipTextTest)
#include "tooltip_text_test.moc"
