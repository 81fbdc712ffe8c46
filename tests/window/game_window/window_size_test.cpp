// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QGuiApplication>
#include <QMap>
#include <QTest>
#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#endif

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"

namespace {

const QSize layout_size(496, 247);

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
class WindowSizeTest : public QObject {
    Q_OBJECT

  private:
    GameWindow game;
    velmoth::MainWindow* window = nullptr;
    QMap<QString, QRect> normal_placements;
    QImage normal_picture;

    // Gives the window `state` and waits until the platform has applied it and the window has
    // drawn itself at least once since: a compositor that refused what Qt drew has by then
    // ended the connection, and with it this run.
    void change_state(Qt::WindowState state) {
        window->setWindowState(state);
        QTRY_COMPARE_WITH_TIMEOUT(window->windowState(), state, 5000);
        QTest::qWait(300);
        window->repaint();
        QTest::qWait(300);
    }

  private slots:
    // Qt's wayland-egl plugin without a working EGL warns and draws as plain wayland does: such
    // a run would pass having tried nothing of its own.
    // A Qt built without OpenGL, as the Windows build's is, has no wayland-egl either.
    void initTestCase() {
#if QT_CONFIG(opengl)
        if (QGuiApplication::platformName() == QLatin1String("wayland-egl") &&
            !QOpenGLContext().create()) {
            QSKIP("Skipped: no EGL on this Wayland display (Mesa's libegl-mesa0 and its drivers)");
        }
#endif
    }
    // Each row has a window of its own, so that a row that fails leaves the next one whole.
    void init() {
        QVERIFY(game.open());
        window = &game.window();
        QCOMPARE(window->size(), layout_size);
        // A game under way: points spent, an opponent waiting.
        game.click("hp_p");
        // Set, not typed: Qt 6.4's Wayland plugin crashes on a key sent to a line edit where the
        // compositor has no keyboard, as headless weston has none.
        game.level_box()->setText(QStringLiteral("3"));
        game.click("battle_s_ok");
        game.control("kougeki")->setFocus();
        QCOMPARE(game.text_in("sw"), QStringLiteral("1"));
        normal_placements = placements(*window);
        normal_picture = window->grab().toImage();
    }
    void cleanup() { game.close(); }

    void layout_stays_whole_and_centred_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximized") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }
    void layout_stays_whole_and_centred() {
        QFETCH(Qt::WindowState, state);
        const velmoth::GameFields fields = game.shown();
        change_state(state);

        QVERIFY(window->width() >= layout_size.width() && window->height() >= layout_size.height());
        const QPoint origin((window->width() - layout_size.width()) / 2,
                            (window->height() - layout_size.height()) / 2);
        COMPARE_FIELDS(game.shown(), fields);
        for (auto [name, rect] : normal_placements.asKeyValueRange())
            QCOMPARE(game.control(name)->geometry(), rect.translated(origin));
        const QImage picture = window->grab().toImage();
        picture.save(QStringLiteral("window_%1_%2.png")
                         .arg(QGuiApplication::platformName(), QTest::currentDataTag())
                         .replace(QLatin1Char(' '), QLatin1Char('_')));
        QCOMPARE(picture.copy(QRect(origin, layout_size)), normal_picture);
        // Around the layout, the window's background and nothing else.
        const QRect layout_area(origin, layout_size);
        const QColor background = window->palette().color(QPalette::Window);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!layout_area.contains(x, y) && picture.pixelColor(x, y) != background)
                    QFAIL(qPrintable(
                        QStringLiteral("pixel %1,%2 is not the background").arg(x).arg(y)));
            }
        }

        // The game goes on in the larger window, and back in its own size.
        velmoth::GameFields bought = fields;
        velmoth::allocate_points(bought, *velmoth::allocation_row("hp_p"));
        game.click("hp_p");
        COMPARE_FIELDS(game.shown(), bought);
        change_state(Qt::WindowNoState);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), layout_size, 5000);
        QCOMPARE(placements(*window), normal_placements);
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<WindowSizeTest>(argc, argv);
}

#include "window_size_test.moc"
