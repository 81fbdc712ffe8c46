// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QIcon>
#include <QImage>
#include <QTest>

#include "offscreen_test_main.h"
#include "window/resources/game_icon.h"

class GameIconTest : public QObject {
    Q_OBJECT

  private slots:
    void the_icon_has_the_committed_sizes() {
        QCOMPARE(velmoth::game_icon().availableSizes(),
                 (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    }

    // The window manager gets the icon as ARGB pixels of each size (_NET_WM_ICON on X11):
    // exactly the PNG's pixels, half-transparent edges included.
    void the_icon_is_the_committed_picture_data() {
        QTest::addColumn<int>("size");
        for (const int size : {48, 128, 256})
            QTest::addRow("%d px", size) << size;
    }
    void the_icon_is_the_committed_picture() {
        QFETCH(int, size);
        const QImage committed(
            QStringLiteral(VELMOTH_ICON_DIR "/io.github.velmoth-%1.png").arg(size));
        QVERIFY(!committed.isNull());
        QCOMPARE(velmoth::game_icon()
                     .pixmap(QSize(size, size))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 committed.convertToFormat(QImage::Format_ARGB32));
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<GameIconTest>(argc, argv);
}

#include "game_icon_test.moc"
