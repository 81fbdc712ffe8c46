// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// Where the level box tells an input method its cursor is: for Qt 6.4's ibus input context in
// the X server's pixels, so that the candidate list opens under the box at every scale. The
// second case runs on X11 (the CTest runs controls_ibus_cursor_test_x11_*), and skips elsewhere.
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <limits>

#include "offscreen_test_main.h"
#include "window/controls/ibus_cursor.h"
#include "window/controls/value_box.h"

namespace {

QRect cursor_rectangle_answered(QWidget* box) {
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QApplication::sendEvent(box, &query);
    return query.value(Qt::ImCursorRectangle).toRect();
}

}  // namespace

class IbusCursorTest : public QObject {
    Q_OBJECT

  private slots:
    void only_qt_6_4s_ibus_on_x11_takes_qt_pixels_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("input_method");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<bool>("takes");
        QTest::newRow("ibus on X11, Qt 6.4.2") << "xcb"
                                               << "ibus"
                                               << "6.4.2" << true;
        QTest::newRow("ibus on X11, Qt 6.8.2") << "xcb"
                                               << "ibus"
                                               << "6.8.2" << false;
        QTest::newRow("fcitx on X11, Qt 6.4.2") << "xcb"
                                                << "fcitx"
                                                << "6.4.2" << false;
        QTest::newRow("Qt's own compose on X11") << "xcb"
                                                 << ""
                                                 << "6.4.2" << false;
        QTest::newRow("ibus on Wayland") << "wayland"
                                         << "ibus"
                                         << "6.4.2" << false;
    }
    void only_qt_6_4s_ibus_on_x11_takes_qt_pixels() {
        QFETCH(QString, platform);
        QFETCH(QString, input_method);
        QFETCH(QString, qt);
        QFETCH(bool, takes);
        QCOMPARE(
            velmoth::ibus_takes_qt_pixels(platform, input_method, QVersionNumber::fromString(qt)),
            takes);
    }

    // What ibus is handed is the answer mapped to the screen in Qt's pixels: with the mend, the
    // place and size of a plain QLineEdit's cursor in the X server's pixels, the scale times
    // Qt's on the one screen Xvfb has, at the origin.
    void the_level_box_tells_ibus_where_its_cursor_is_on_the_x_server() {
        if (QGuiApplication::platformName() != u"xcb" ||
            qEnvironmentVariable("QT_IM_MODULE") != u"ibus")
            QSKIP("needs X11 and QT_IM_MODULE=ibus");
        QWidget window;
        window.resize(200, 60);
        window.move(50, 40);
        auto* box = new velmoth::ValueBox(&window);
        auto* plain = new QLineEdit(&window);
        for (QLineEdit* each : {static_cast<QLineEdit*>(box), plain}) {
            each->setMaxLength(std::numeric_limits<int>::max());
            each->setGeometry(8, 20, 97, 18);
            each->setText(QStringLiteral("12"));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen()->geometry().topLeft(), QPoint(0, 0));
        const qreal scale = window.windowHandle()->devicePixelRatio();
        const QRect qt_pixels = cursor_rectangle_answered(plain);
        const QRect answered = cursor_rectangle_answered(box);
        const QPoint handed = box->mapToGlobal(answered.topLeft());
        if (velmoth::ibus_takes_qt_pixels()) {
            QCOMPARE(handed, (plain->mapToGlobal(qt_pixels.topLeft()) * scale));
            QCOMPARE(answered.size(), (QSizeF(qt_pixels.size()) * scale).toSize());
        } else {
            QCOMPARE(answered, qt_pixels);
        }
        // And where the window moves, the answer follows it.
        window.move(300, 200);
        QTRY_COMPARE(window.geometry().topLeft(), QPoint(300, 200));
        const QPoint moved = box->mapToGlobal(cursor_rectangle_answered(box).topLeft());
        QCOMPARE(moved, velmoth::ibus_takes_qt_pixels()
                            ? plain->mapToGlobal(qt_pixels.topLeft()) * scale
                            : plain->mapToGlobal(qt_pixels.topLeft()));
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<IbusCursorTest>(argc, argv);
}

#include "ibus_cursor_test.moc"
