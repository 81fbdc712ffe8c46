// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "offscreen_test_main.h"
#include "window/controls/long_line_box.h"
#include "window/game_window/main_window.h"

namespace {

const QSize layout_size(496, 247);

QWidget* control(QWidget& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

QMap<QString, QString> box_texts(QWidget& window) {
    QMap<QString, QString> texts;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<velmoth::LongLineBox*>(child))
            texts.insert(child->objectName(), child->property("text").toString());
    }
    return texts;
}

QMap<QString, QRect> placements(QWidget& window) {
    QMap<QString, QRect> rects;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            rects.insert(child->objectName(), child->geometry());
    }
    return rects;
}

}  // namespace

// Whatever a desktop does to the window's state, the game goes on: every field as it was, the
// layout whole and unscaled, centred in whatever room the window is given. Run on the
// offscreen platform and natively on Wayland (under weston, which ends the connection of a
// maximized window that keeps a size of its own).
class WindowStateTest : public QObject {
    Q_OBJECT

  private:
    velmoth::MainWindow window;
    QMap<QString, QRect> normal_placements;
    QImage normal_picture;

    void press(const char* button) { QTest::mouseClick(control(window, button), Qt::LeftButton); }

    // Gives the window `state` and waits until the platform has applied it and the window has
    // drawn itself at least once since: a compositor that refused what Qt drew has by then
    // ended the connection, and with it this run.
    void change_state(Qt::WindowState state) {
        window.setWindowState(state);
        QTRY_COMPARE_WITH_TIMEOUT(window.windowState(), state, 5000);
        QTest::qWait(300);
        window.repaint();
        QTest::qWait(300);
    }

  private slots:
    void initTestCase() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), layout_size);
        // A game under way: points spent, an opponent of level 3 waiting.
        press("hp_p");
        // Set, not typed: Qt 6.4's Wayland plugin crashes on a key sent to a line edit where the
        // compositor has no keyboard, as headless weston has none.
        control(window, "battle_s")->setProperty("text", QStringLiteral("3"));
        press("battle_s_ok");
        control(window, "kougeki")->setFocus();
        QCOMPARE(box_texts(window).value("m_hp"), QStringLiteral("180"));
        normal_placements = placements(window);
        normal_picture = window.grab().toImage();
    }

    void layout_stays_whole_and_centred_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximized") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }
    void layout_stays_whole_and_centred() {
        QFETCH(Qt::WindowState, state);
        const QMap<QString, QString> texts = box_texts(window);
        change_state(state);

        QVERIFY(window.width() >= layout_size.width() && window.height() >= layout_size.height());
        const QPoint origin((window.width() - layout_size.width()) / 2,
                            (window.height() - layout_size.height()) / 2);
        QCOMPARE(box_texts(window), texts);
        for (auto [name, rect] : normal_placements.asKeyValueRange())
            QCOMPARE(control(window, name.toUtf8().constData())->geometry(),
                     rect.translated(origin));
        const QImage picture = window.grab().toImage();
        picture.save(QStringLiteral("window_%1_%2.png")
                         .arg(QGuiApplication::platformName(), QTest::currentDataTag())
                         .replace(QLatin1Char(' '), QLatin1Char('_')));
        QCOMPARE(picture.copy(QRect(origin, layout_size)), normal_picture);
        // Around the layout, the window's background and nothing else.
        const QRect layout_area(origin, layout_size);
        const QColor background = window.palette().color(QPalette::Window);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!layout_area.contains(x, y) && picture.pixelColor(x, y) != background)
                    QFAIL(qPrintable(
                        QStringLiteral("pixel %1,%2 is not the background").arg(x).arg(y)));
            }
        }

        // The game goes on in the larger window, and back in its own size.
        press("hp_p");
        QCOMPARE(box_texts(window).value("hp"), QString::number(texts.value("hp").toInt() + 10));
        change_state(Qt::WindowNoState);
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), layout_size, 5000);
        QCOMPARE(placements(window), normal_placements);
        normal_picture = window.grab().toImage();
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<WindowStateTest>(argc, argv);
}

#include "window_size_test.moc"
