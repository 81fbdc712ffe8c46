// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include "window/looks/contrast.h"

using velmoth::contrast_ratio;

class ContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void contrast_ratio_is_wcag_s() {
        QCOMPARE(contrast_ratio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrast_ratio(Qt::white, Qt::white), 1.0);
        QCOMPARE(contrast_ratio(Qt::white, Qt::black), contrast_ratio(Qt::black, Qt::white));
        // WCAG's own examples: #777777 on white falls just short of 4.5:1, #767676 reaches it.
        QVERIFY(contrast_ratio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
        QVERIFY(contrast_ratio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
    }

    void the_first_colour_to_stand_out_is_the_nearest_data() {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("pale text pushed to black on white")
            << QColor(0xcc, 0xcc, 0xcc) << QColor(Qt::black) << QColor(Qt::white) << 4.5;
        QTest::newRow("dark text pushed to white on black")
            << QColor(0x33, 0x33, 0x33) << QColor(Qt::white) << QColor(Qt::black) << 4.5;
        QTest::newRow("a boundary 3:1 on a mid grey")
            << QColor(0x80, 0x80, 0x80) << QColor(Qt::black) << QColor(0x80, 0x80, 0x80) << 3.0;
        QTest::newRow("already standing out stays")
            << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::white) << 4.5;
    }

    // The colour returned is drawn as it is: it must reach the ratio, and go barely past it,
    // not jump to `to`, so that the theme's colour is changed only as far as it needs.
    void the_first_colour_to_stand_out_is_the_nearest() {
        QFETCH(QColor, from);
        QFETCH(QColor, to);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        const QColor found = velmoth::first_to_stand_out(from, to, background, ratio);
        const double reached = contrast_ratio(found, background);
        QVERIFY2(reached >= ratio, qPrintable(found.name()));
        if (contrast_ratio(from, background) >= ratio)
            QCOMPARE(found, from);
        else
            QVERIFY2(reached < ratio * 1.05, qPrintable(found.name()));
    }

    void the_extreme_is_the_one_that_stands_out_more_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("extreme");
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("light grey") << QColor(0xd0, 0xd0, 0xd0) << QColor(Qt::black);
        QTest::newRow("dark blue") << QColor(0x10, 0x20, 0x60) << QColor(Qt::white);
    }

    void the_extreme_is_the_one_that_stands_out_more() {
        QFETCH(QColor, background);
        QFETCH(QColor, extreme);
        QCOMPARE(velmoth::extreme_against(background), extreme);
    }
};

QTEST_APPLESS_MAIN(ContrastTest)
#include "contrast_test.moc"
