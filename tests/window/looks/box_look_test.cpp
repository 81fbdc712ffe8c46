// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QLineEdit>
#include <QTest>

#include "offscreen_test_main.h"
#include "window/game_window/main_window.h"
#include "window/looks/box_look.h"
#include "window/looks/contrast.h"

namespace {

struct Colours {
    QColor window, window_text, base, text;
    QColor highlight = QPalette().color(QPalette::Highlight);
};

QPalette palette_of(const Colours& colours) {
    // Colours set one by one: QApplication takes only the roles a palette marks as set.
    QPalette palette;
    palette.setColor(QPalette::Window, colours.window);
    palette.setColor(QPalette::WindowText, colours.window_text);
    palette.setColor(QPalette::Base, colours.base);
    palette.setColor(QPalette::Text, colours.text);
    palette.setColor(QPalette::Highlight, colours.highlight);
    return palette;
}

// The pixel of `picture` in `area` that stands out most against `background`, and by how much.
double strongest_contrast(const QImage& picture, const QRect& area, const QColor& background) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest =
                std::max(strongest, velmoth::contrast_ratio(picture.pixelColor(x, y), background));
    }
    return strongest;
}

}  // namespace

// The one box a player types into is told from the read-only ones by its boundary: 3:1 at least
// against the window around it, and its text 4.5:1 against its fill, in whatever palette the
// platform gives, light or dark, and after the palette changes.
class BoxLookTest : public QObject {
    Q_OBJECT

  private:
    velmoth::MainWindow window;

  private slots:
    void initTestCase() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QLineEdit*>(QStringLiteral("battle_s"))->setText(QStringLiteral("111"));
    }

    void the_level_box_stands_out_data() {
        QTest::addColumn<QPalette>("theme");
        QTest::newRow("the platform's") << QApplication::palette();
        QTest::newRow("dark") << palette_of({"#202020", "#ffffff", "#101010", "#ffffff"});
        // Fill, frame and highlight close to the window, as dark themes draw them.
        QTest::newRow("dark, fill near the window")
            << palette_of({"#353535", "#eeeeec", "#2d2d2d", "#eeeeec", "#15539e"});
        QTest::newRow("dark, text too dim for its fill")
            << palette_of({"#303030", "#c0c0c0", "#282828", "#5a5a5a"});
        QTest::newRow("light, text too pale for its fill")
            << palette_of({"#efefef", "#000000", "#ffffff", "#a0a0a0"});
        // The text is pushed away from its fill, not from the window: never white on white,
        // never black on black.
        QTest::newRow("dark window, white fill, pale text")
            << palette_of({"#202020", "#ffffff", "#ffffff", "#d0d0d0"});
        QTest::newRow("light window, black fill, dark text")
            << palette_of({"#f0f0f0", "#000000", "#000000", "#303030"});
        QTest::newRow("light, a highlight that stands out of its own")
            << palette_of({"#efefef", "#000000", "#ffffff", "#000000", "#308cc6"});
    }
    void the_level_box_stands_out() {
        QFETCH(QPalette, theme);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(theme);
        QCoreApplication::processEvents();  // widgets learn of the new palette by events
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("battle_s"));
        const QRect frame = box->geometry();
        // Without focus and with it, when the style draws its own frame in another colour.
        QColor unfocused_boundary;
        for (const bool focused : {false, true}) {
            if (focused) {
                box->setFocus();
                QVERIFY(box->hasFocus());
            }
            const QImage picture = window.grab().toImage();
            const QColor around = picture.pixelColor(frame.left() - 1, frame.center().y());
            QCOMPARE(around, theme.color(QPalette::Window));
            const QColor top_middle = picture.pixelColor(frame.center().x(), frame.top());
            if (!focused) {
                unfocused_boundary = top_middle;
            } else {
                // Focus shows in the highlight's colour, with the mouse nowhere near the box:
                // the highlight itself where it stands out 3:1, else one of its hue.
                QVERIFY(top_middle != unfocused_boundary);
                const QColor highlight = theme.color(QPalette::Highlight);
                if (velmoth::contrast_ratio(highlight, around) >= 3)
                    QCOMPARE(top_middle, highlight);
                else
                    QVERIFY2(std::abs(top_middle.hue() - highlight.hue()) <= 6,
                             qPrintable(QStringLiteral("boundary %1, highlight %2")
                                            .arg(top_middle.name(), highlight.name())));
            }
            QList<QPoint> boundary;  // every pixel of it but the corners, on all four sides
            for (int x = frame.left() + 2; x <= frame.right() - 2; ++x)
                boundary << QPoint(x, frame.top()) << QPoint(x, frame.bottom());
            for (int y = frame.top() + 2; y <= frame.bottom() - 2; ++y)
                boundary << QPoint(frame.left(), y) << QPoint(frame.right(), y);
            for (const QPoint point : boundary) {
                const double ratio = velmoth::contrast_ratio(picture.pixelColor(point), around);
                QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1:1 at %2,%3, focused: %4")
                                                    .arg(ratio)
                                                    .arg(point.x())
                                                    .arg(point.y())
                                                    .arg(focused)));
            }
        }
        window.findChild<QWidget*>(QStringLiteral("main"))->setFocus();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(velmoth::contrast_ratio(box->palette().color(group, QPalette::Text),
                                            box->palette().color(group, QPalette::Base)) >= 4.5);
        }
        // And the text is drawn in it: its stems stand out as far as its colour does.
        const QColor fill = box->palette().color(QPalette::Base);
        const QRect inside = frame.adjusted(3, 3, -3, -3);
        QVERIFY(strongest_contrast(window.grab().toImage(), inside, fill) >= 4.5);
        QApplication::setPalette(before);
        QCoreApplication::processEvents();
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<BoxLookTest>(argc, argv);
}

#include "box_look_test.moc"
