// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <limits>
#include <memory>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/controls/long_line_box.h"
#include "window/game_window/main_window.h"
#include "window/looks/box_look.h"

namespace {

const QString title = QStringLiteral("Velmoth ver1.00");
const QString refusal = QStringLiteral("逃げれません。つーか逃しません。");
const QString previous_primary = QStringLiteral("selected elsewhere");

QString title_and_refusals(int count) {
    return title + refusal.repeated(count);
}

// main as the window sizes it: 137 by 65 pixels.
constexpr QSize main_size(137, 65);

velmoth::GameFields game_with_main(const QString& text) {
    velmoth::GameFields fields;
    fields.set_text(velmoth::Field::main, text.toStdString());
    return fields;
}

}  // namespace

// What the desktop's accessibility service shows on the session bus while a screen reader
// runs: enabled, and the address of its bus (one that nothing answers: no reader listens).
class AccessibilityStatus : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ is_enabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ is_enabled)

  public:
    explicit AccessibilityStatus(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    bool is_enabled() const { return true; }
};

class AccessibilityBusAddress : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

  public:
    explicit AccessibilityBusAddress(QObject* parent) : QDBusAbstractAdaptor(parent) {}

  public slots:
    QString GetAddress() { return QStringLiteral("unix:path=/nonexistent/velmoth-test-bus"); }
};

class EnabledAccessibilityBus : public QObject {
  public:
    EnabledAccessibilityBus() {
        new AccessibilityStatus(this);
        new AccessibilityBusAddress(this);
        QDBusConnection bus = QDBusConnection::sessionBus();
        registered_ = bus.registerObject(QStringLiteral("/org/a11y/bus"), this,
                                         QDBusConnection::ExportAdaptors) &&
                      bus.registerService(QStringLiteral("org.a11y.Bus"));
    }
    ~EnabledAccessibilityBus() override {
        QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.a11y.Bus"));
        QDBusConnection::sessionBus().unregisterObject(QStringLiteral("/org/a11y/bus"));
    }
    bool registered() const { return registered_; }

  private:
    bool registered_ = false;
};

class LongLineBoxTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<velmoth::LongLineBox> box;

    void open(const QString& text) {
        box = std::make_unique<velmoth::LongLineBox>();
        box->resize(main_size);
        box->show_text(text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->activateWindow();
        box->setFocus();
    }

    QRect cursor_rect() const { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }
    // The first position the box draws; characters before it are out of view.
    int first_shown() const {
        int position = 0;
        while (position < box->text().size() && box->character_rect(position).isEmpty())
            ++position;
        return position;
    }

    // A left-button event at a time of its own: QTest's clicks are always too far apart to be a
    // triple click.
    void send_mouse(QEvent::Type type, QPoint point, quint64 timestamp) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, box->mapToGlobal(point), Qt::LeftButton, held, {});
        event.setTimestamp(timestamp);
        QApplication::sendEvent(box.get(), &event);
    }

  private slots:
    void cleanup() { box.reset(); }

    void keys_move_and_select_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");  // as QKeySequence reads them, up to four
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected_from");
        QTest::addColumn<int>("selected_to");
        const QString long_text = title_and_refusals(100);
        const int end = static_cast<int>(long_text.size());

        QTest::newRow("Right steps a character")
            << long_text << "Right, Right, Right" << 3 << 3 << 3;
        QTest::newRow("End goes past the last refusal") << long_text << "End" << end << end << end;
        QTest::newRow("Home comes back from the end") << long_text << "End, Home" << 0 << 0 << 0;
        QTest::newRow("Left from the end steps back")
            << long_text << "End, Left" << end - 1 << end - 1 << end - 1;
        QTest::newRow("Shift+End selects to the end")
            << long_text << "Right, Shift+End" << end << 1 << end;
        QTest::newRow("Shift+Home selects back to the start")
            << long_text << "End, Shift+Home" << 0 << 0 << end;
        QTest::newRow("Ctrl+A selects all") << long_text << "Ctrl+A" << end << 0 << end;
        QTest::newRow("Left ends a selection at its start")
            << long_text << "Right, Shift+Right, Shift+Right, Left" << 1 << 1 << 1;
        QTest::newRow("Right ends a selection at its end")
            << long_text << "Shift+Right, Shift+Right, Right" << 2 << 2 << 2;
        QTest::newRow("Ctrl+Right goes to the next word") << title << "Ctrl+Right" << 8 << 8 << 8;
        QTest::newRow("Ctrl+Left goes back a word") << title << "End, Ctrl+Left" << 8 << 8 << 8;
        QTest::newRow("Ctrl+Shift+Right selects a word")
            << title << "Ctrl+Shift+Right" << 8 << 0 << 8;
        QTest::newRow("Right steps over both halves of a surrogate pair")
            << QStringLiteral("a\U0001F600b") << "Right, Right" << 3 << 3 << 3;
        QTest::newRow("Right steps over a combining mark")
            << QStringLiteral("e\u0301x") << "Right" << 2 << 2 << 2;
        const QString long_sequence = QLatin1Char('e') + QString(1000, QChar(0x0301)) + 'x';
        QTest::newRow("Right steps over a thousand combining marks")
            << long_sequence << "Right" << 1001 << 1001 << 1001;
        QTest::newRow("Left steps back over a thousand combining marks")
            << long_sequence << "End, Left, Left" << 0 << 0 << 0;
        QTest::newRow("End in an empty box stays put")
            << QString() << "End, Shift+Left" << 0 << 0 << 0;
        QTest::newRow("typing changes nothing") << title << "V, Backspace, Del" << 0 << 0 << 0;
    }
    void keys_move_and_select() {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(int, cursor);
        QFETCH(int, selected_from);
        QFETCH(int, selected_to);
        open(text);
        QTest::keySequence(box.get(), QKeySequence(keys));

        QCOMPARE(box->text(), text);
        QCOMPARE(box->cursor_position(), cursor);
        QCOMPARE(box->selection_start(), selected_from);
        QCOMPARE(box->selection_end(), selected_to);
        QCOMPARE(box->selected_text(), text.mid(selected_from, selected_to - selected_from));
        // Wherever the cursor went, the view went with it.
        QVERIFY2(
            box->contentsRect().contains(cursor_rect()),
            qPrintable(
                QStringLiteral("cursor at %1,%2").arg(cursor_rect().x()).arg(cursor_rect().y())));
        if (cursor < first_shown())
            QFAIL("the cursor is left of the view");
    }

    // As with a mouse drag, a selection made with the keys is what a middle click pastes.
    void keys_set_the_primary_selection_data() {
        QTest::addColumn<QString>("keys");  // as QKeySequence reads them, up to four
        QTest::addColumn<QString>("primary");
        QTest::newRow("Shift+Right") << "Shift+Right" << title.left(1);
        QTest::newRow("Shift+End") << "Shift+End" << title;
        QTest::newRow("Ctrl+A") << "Ctrl+A" << title;
        QTest::newRow("Ctrl+Shift+Right") << "Ctrl+Shift+Right" << title.left(8);
        QTest::newRow("a move that ends the selection keeps it")
            << "Shift+Right, Shift+Right, Right" << title.left(2);
        QTest::newRow("a move alone offers nothing") << "End, Left" << previous_primary;
    }
    void keys_set_the_primary_selection() {
        QFETCH(QString, keys);
        QFETCH(QString, primary);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Every X11 server has one, so the suite's run on X11 cannot skip this.
        if (!clipboard->supportsSelection() && QGuiApplication::platformName() != "xcb")
            QSKIP("this platform has no primary selection; the suite's run on X11 checks it");
        QVERIFY(clipboard->supportsSelection());
        open(title);
        clipboard->setText(previous_primary, QClipboard::Selection);
        QTest::keySequence(box.get(), QKeySequence(keys));
        QCOMPARE(clipboard->text(QClipboard::Selection), primary);
    }

    void copy_puts_the_whole_text_on_the_clipboard() {
        const QString text = title_and_refusals(6250);
        open(text);
        QTest::keySequence(box.get(), QKeySequence::SelectAll);
        QTest::keySequence(box.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void dragging_the_mouse_selects() {
        open(title);
        const int y = cursor_rect().center().y();
        QTest::mousePress(box.get(), Qt::LeftButton, {}, QPoint(3, y));
        QTest::mouseMove(box.get(), QPoint(main_size.width() - 3, y));
        QTest::mouseRelease(box.get(), Qt::LeftButton, {}, QPoint(main_size.width() - 3, y));
        QCOMPARE(box->selection_start(), 0);
        QVERIFY(box->selection_end() > 5);
        QCOMPARE(box->selected_text(), title.left(box->selection_end()));
    }

    void a_drag_sets_the_primary_selection() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Every X11 server has one, so the suite's run on X11 cannot skip this.
        if (!clipboard->supportsSelection() && QGuiApplication::platformName() != "xcb")
            QSKIP("this platform has no primary selection; the suite's run on X11 checks it");
        QVERIFY(clipboard->supportsSelection());
        open(title);
        clipboard->setText(previous_primary, QClipboard::Selection);
        const int y = cursor_rect().center().y();
        QTest::mousePress(box.get(), Qt::LeftButton, {}, QPoint(3, y));
        QTest::mouseMove(box.get(), QPoint(main_size.width() - 3, y));
        QTest::mouseRelease(box.get(), Qt::LeftButton, {}, QPoint(main_size.width() - 3, y));
        QVERIFY(box->selected_text().size() > 5);
        QCOMPARE(clipboard->text(QClipboard::Selection), box->selected_text());
    }

    // Dragged past the left edge, the view scrolls back a character with each move, and the
    // selection grows with it, as in QLineEdit.
    void a_drag_past_the_left_edge_scrolls_back() {
        const QString text = title_and_refusals(100);
        open(text);
        QTest::keyClick(box.get(), Qt::Key_End);
        const int y = cursor_rect().center().y();
        QTest::mousePress(box.get(), Qt::LeftButton, {}, QPoint(3, y));
        const int pressed_at = box->cursor_position();
        QVERIFY(pressed_at > 100);  // the view is at the end
        constexpr int moves = 20;
        for (int i = 1; i <= moves; ++i) {
            QTest::mouseMove(box.get(), QPoint(-5 - i % 2, y));
            QCOMPARE(box->cursor_position(), pressed_at - i);
            QVERIFY(box->contentsRect().contains(cursor_rect()));
        }
        QTest::mouseRelease(box.get(), Qt::LeftButton, {}, QPoint(-5, y));
        QCOMPARE(box->selected_text(), text.mid(pressed_at - moves, moves));
    }

    // As QLineEdit: focus going to the box's own menu or to another window keeps the selection,
    // so that the menu's Copy copies it and the selection is there on coming back; focus going
    // elsewhere ends it.
    void where_focus_goes_decides_whether_the_selection_stays_data() {
        QTest::addColumn<QString>("away");
        QTest::addColumn<bool>("kept");
        QTest::newRow("to the box's menu, whose Copy copies it") << "menu" << true;
        QTest::newRow("to another window") << "window" << true;
        QTest::newRow("elsewhere") << "elsewhere" << false;
    }
    void where_focus_goes_decides_whether_the_selection_stays() {
        QFETCH(QString, away);
        QFETCH(bool, kept);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("copied elsewhere"));
        open(title);
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QVERIFY(box->hasFocus());
        QTest::keySequence(box.get(), QKeySequence::SelectAll);
        QCOMPARE(box->selected_text(), title);
        QWidget other;
        if (away == "menu") {
            // The menu runs a loop of its own; Copy is chosen once it is up. Qt 6.8 takes no
            // click on a menu item sent this way, so the item is triggered as a click would.
            const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
            QTimer chooser;
            connect(&chooser, &QTimer::timeout, this, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr)
                    return;
                for (QAction* action : menu->actions()) {
                    if (action->text().startsWith(copy))
                        action->trigger();
                }
                menu->close();
            });
            chooser.start(10);
            const QPoint inside(5, 5);
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
            QApplication::sendEvent(box.get(), &event);
            QCOMPARE(clipboard->text(), title);
        } else if (away == "window") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!box->hasFocus());
        } else {
            box->clearFocus();
        }
        QCOMPARE(box->selected_text(), kept ? title : QString());
    }

    // QLineEdit's triple click: a press within the double-click interval after a double click
    // and less than a drag's distance from it.
    void a_third_click_selects_all_data() {
        QTest::addColumn<int>("delay");  // milliseconds from the double click
        QTest::addColumn<int>("aside");  // pixels to the right of it
        QTest::addColumn<bool>("selects_all");
        const int interval = QApplication::doubleClickInterval();
        const int drag = QApplication::startDragDistance();
        QTest::newRow("soon after") << interval / 4 << 0 << true;
        QTest::newRow("soon after, a little aside") << interval / 4 << drag - 1 << true;
        QTest::newRow("at the end of the interval") << interval << 0 << false;
        QTest::newRow("a drag's distance aside") << interval / 4 << drag << false;
    }
    void a_third_click_selects_all() {
        QFETCH(int, delay);
        QFETCH(int, aside);
        QFETCH(bool, selects_all);
        const QString text = title_and_refusals(100);
        open(text);
        const QPoint first(5, cursor_rect().center().y());
        const QPoint third = first + QPoint(aside, 0);
        constexpr quint64 start = 100000;  // the events' own clock, in milliseconds
        send_mouse(QEvent::MouseButtonPress, first, start);
        send_mouse(QEvent::MouseButtonRelease, first, start + 50);
        send_mouse(QEvent::MouseButtonDblClick, first, start + 100);
        send_mouse(QEvent::MouseButtonRelease, first, start + 150);
        QCOMPARE(box->selected_text(), QStringLiteral("Velmoth"));
        send_mouse(QEvent::MouseButtonPress, third, start + 100 + delay);
        send_mouse(QEvent::MouseButtonRelease, third, start + 100 + delay + 50);

        if (selects_all) {
            QCOMPARE(box->selected_text(), text);
            QCOMPARE(box->cursor_position(), text.size());
        } else {
            QCOMPARE(box->selected_text(), QString());
            QCOMPARE(box->cursor_position(), box->position_at(third));
        }
    }

    void a_new_text_shows_its_beginning() {
        open(title_and_refusals(100));
        QTest::keyClick(box.get(), Qt::Key_End);
        QVERIFY(first_shown() > 0);
        box->show_text(title_and_refusals(101));
        QCOMPARE(first_shown(), 0);
        QCOMPARE(box->cursor_position(), 0);
        QCOMPARE(box->selected_text(), QString());
    }

    // A title line too wide for its box shows its beginning, and its tooltip the text's beginning.
    void a_long_title_line_shows_its_beginning_data() {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("refusals after the title") << 3 << title_and_refusals(3);
        QTest::newRow("100 refusals") << 100 << title_and_refusals(100).left(200) + "…";
    }
    void a_long_title_line_shows_its_beginning() {
        QFETCH(int, refusals);
        QFETCH(QString, tooltip);
        open(title_and_refusals(refusals));
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        QCOMPARE(box->cursor_position(), 0);
        QVERIFY(cursor_rect().left() < box->fontMetrics().averageCharWidth());
        COMPARE_TEXT(box->toolTip(), tooltip);
    }

    // The box stands in for a read-only box of the game aligned top left, a QLineEdit, and
    // must look like one. (Scrolled, it begins at a whole character where QLineEdit may cut
    // one.)
    void draws_as_a_read_only_line_edit_data() {
        QTest::addColumn<int>("selected_to");
        QTest::addColumn<int>("cursor");
        QTest::newRow("nothing selected") << 0 << 0;
        QTest::newRow("the title selected") << 15 << 15;
        QTest::newRow("cursor inside the view") << 0 << 5;
    }
    void draws_as_a_read_only_line_edit() {
        QFETCH(int, selected_to);
        QFETCH(int, cursor);
        const QString text = title_and_refusals(100);
        open(text);
        box->clearFocus();  // which also ends a selection
        box->set_selection(selected_to > 0 ? 0 : cursor, cursor);
        // A plain QLineEdit with the game's read-only look: a ValueBox would add its cut mark.
        QLineEdit line_edit;
        line_edit.setMaxLength(std::numeric_limits<int>::max());
        line_edit.setReadOnly(true);
        velmoth::follow_read_only_look(line_edit);
        line_edit.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line_edit.resize(main_size);
        line_edit.setText(text);
        line_edit.setCursorPosition(cursor);
        if (selected_to > 0)
            line_edit.setSelection(0, selected_to);
        const QImage drawn = box->grab().toImage();
        // The run at a fractional scale has to draw at that scale, or it shows nothing new.
        QCOMPARE(drawn.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        QCOMPARE(drawn, line_edit.grab().toImage());
    }

    // As under -reverse: the title and refusals still read, and scroll, left to right.
    void a_right_to_left_window_leaves_the_line_left_to_right() {
        const QString text = title_and_refusals(100);
        open(text);
        const QImage left_to_right = box->grab().toImage();
        box->setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(box->grab().toImage(), left_to_right);

        QTest::keyClick(box.get(), Qt::Key_End);
        QVERIFY(first_shown() > 0);
        const QRect last = box->character_rect(static_cast<int>(text.size()) - 1);
        QVERIFY(!last.isEmpty());
        QVERIFY(last.right() <= cursor_rect().left());
        QVERIFY(box->contentsRect().contains(cursor_rect()));
    }

    // A refusal added to the title is told as text inserted at the title's end, so that a
    // screen reader says just the refusal rather than the whole line again.
    void a_refusal_is_told_as_text_inserted_at_the_end() {
        // Qt tells screen readers anything only on X11, once the session bus has an enabled
        // accessibility bus; the suite's run on X11 under a session bus of its own stands one in.
        if (QGuiApplication::platformName() != "xcb" ||
            !QDBusConnection::sessionBus().isConnected())
            QSKIP("no X11 or no session bus; the suite's run on X11 with a session bus checks it");
        EnabledAccessibilityBus bus;
        QVERIFY(bus.registered());
        QTRY_VERIFY(QAccessible::isActive());
        velmoth::MainWindow window(game_with_main(title));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        static QList<std::pair<int, QString>> inserted;  // where, and what
        inserted.clear();
        const QAccessible::UpdateHandler previous =
            QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
                if (event->type() == QAccessible::TextInserted) {
                    const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
                    inserted.append({insert->changePosition(), insert->textInserted()});
                }
            });
        auto* flee = window.findChild<QPushButton*>("nigeru");
        QTest::mouseClick(flee, Qt::LeftButton);
        QTest::mouseClick(flee, Qt::LeftButton);
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(inserted, (QList<std::pair<int, QString>>{{15, refusal}, {31, refusal}}));
    }

    void a_screen_reader_reads_a_long_main_whole() {
        const QString text = title_and_refusals(6250);
        velmoth::MainWindow window(game_with_main(text));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = window.findChild<velmoth::LongLineBox*>("main");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(main);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly);
        QVERIFY(accessible->state().focusable);
        QVERIFY(!accessible->state().editable);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("タイトル行"));
        QCOMPARE(accessible->text(QAccessible::Value), text);

        QAccessibleTextInterface* reader = accessible->textInterface();
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->characterCount(), text.size());
        QCOMPARE(reader->text(0, reader->characterCount()), text);
        int start = 0;
        int end = 0;
        QCOMPARE(reader->textAtOffset(100000, QAccessible::CharBoundary, &start, &end),
                 text.mid(100000, 1));

        // Reading moves the box, and the box's cursor is what the reader hears.
        reader->setSelection(0, 99990, 100000);
        QCOMPARE(main->selected_text(), text.mid(99990, 10));
        QCOMPARE(reader->selectionCount(), 1);
        reader->selection(0, &start, &end);
        QCOMPARE(QPoint(start, end), QPoint(99990, 100000));
        QVERIFY(!reader->characterRect(99995).isEmpty());
        QCOMPARE(reader->offsetAtPoint(reader->characterRect(99995).center()), 99995);
        reader->removeSelection(0);
        QCOMPARE(reader->selectionCount(), 0);
        QTest::keyClick(main, Qt::Key_Home);
        QCOMPARE(reader->cursorPosition(), 0);
        QVERIFY(reader->characterRect(99995).isEmpty());  // out of view
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<LongLineBoxTest>(argc, argv);
}

#include "long_line_box_test.moc"
