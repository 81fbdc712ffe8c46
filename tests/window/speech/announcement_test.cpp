// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "field_texts.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/controls/value_box.h"
#include "window/game_window/main_window.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDBusVariant>
#endif

namespace {

// What a screen reader was told to say, and by which control.
struct Announcement {
    QString source;  // the control's object name
    QString text;
    friend bool operator==(const Announcement&, const Announcement&) = default;
};

}  // namespace

namespace QTest {
template <>
char* toString(const Announcement& announcement) {
    return qstrdup(qPrintable(announcement.source + ": " + announcement.text));
}
}  // namespace QTest

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Takes the announcements Qt would hand a screen reader.
class Listener : public QObject {
  public:
    // The list outlives a listener, so each one starts it afresh.
    Listener() {
        announcements.clear();
        QAccessible::installUpdateHandler(&Listener::update);
    }
    ~Listener() override { QAccessible::installUpdateHandler(nullptr); }
    bool ready() const { return true; }
    QList<Announcement> heard() const { return announcements; }
    void clear() { announcements.clear(); }

  private:
    static inline QList<Announcement> announcements;
    static void update(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Announcement) {
            announcements << Announcement{
                event->object()->objectName(),
                static_cast<QAccessibleAnnouncementEvent*>(event)->message()};
        }
    }
};

#else

// Stands in for the accessibility bus of Qt's AT-SPI bridge: a peer connection under the
// bridge's connection name, whose other end takes the events the window sends.
class Listener : public QObject {
    Q_OBJECT

  public:
    Listener() {
        connect(&server, &QDBusServer::newConnection, this, [this](const QDBusConnection& peer) {
            ear = std::make_unique<QDBusConnection>(peer);
            ear->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                         QStringLiteral("PropertyChange"), this, SLOT(hear(QDBusMessage)));
        });
        QDBusConnection::connectToPeer(server.address(), QStringLiteral("a11y"));
    }
    ~Listener() override { QDBusConnection::disconnectFromPeer(QStringLiteral("a11y")); }
    bool ready() {
        return QTest::qWaitFor([this] { return ear != nullptr; });
    }
    QList<Announcement> heard() const { return announcements; }
    void clear() { announcements.clear(); }

  public slots:
    void hear(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        // An AT-SPI event: its kind, two numbers, the text in a variant, and properties.
        QCOMPARE(message.signature(), QStringLiteral("siiva{sv}"));
        QCOMPARE(arguments.at(0).toString(), QStringLiteral("accessible-description"));
        QCOMPARE(arguments.at(1).toInt(), 0);
        QCOMPARE(arguments.at(2).toInt(), 0);
        const QString text = arguments.at(3).value<QDBusVariant>().variant().toString();
        // The path names the control by the id Qt's bridge gives it.
        const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
        QVERIFY(message.path().startsWith(prefix));
        const auto id = static_cast<QAccessible::Id>(message.path().mid(prefix.size()).toUInt());
        QAccessibleInterface* source = QAccessible::accessibleInterface(id);
        QVERIFY(source != nullptr);
        announcements << Announcement{source->object()->objectName(), text};
    }

  private:
    QDBusServer server;
    std::unique_ptr<QDBusConnection> ear;
    QList<Announcement> announcements;
};

#endif

class ScreenReaderTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<velmoth::MainWindow> window;
    std::unique_ptr<Listener> listener;

    void open(const FieldTexts& start = {}) {
        window = std::make_unique<velmoth::MainWindow>(game_with(start));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // A button by its name, or "Enter": Return pressed in the level box.
    void click(const QString& name) {
        // A rule's error comes as a message box; it is closed so that the test goes on.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->close();
        });
        closer.start(10);
        if (name == "Enter") {
            value_box("battle_s")->setFocus();
            QTest::keyClick(value_box("battle_s"), Qt::Key_Return);
            return;
        }
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    velmoth::ValueBox* value_box(const char* name) {
        return window->findChild<velmoth::ValueBox*>(name);
    }

  private slots:
    void init() {
        listener = std::make_unique<Listener>();
        QVERIFY(listener->ready());
    }
    void cleanup() {
        window.reset();
        listener.reset();
    }

    void every_click_tells_what_it_did_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");  // the last is the one heard
        QTest::addColumn<QString>("heard");       // empty: nothing (an error's report speaks)
        const QString refusal = QStringLiteral("逃げれません。つーか逃しません。");
        QTest::newRow("a point bought")
            << FieldTexts{} << "" << QStringList{"hp_p"} << "最大HP 110、残り 9ポイント";
        QTest::newRow("100 points bought")
            << FieldTexts{{"stp", "150"}} << "" << QStringList{"atk_10p"}
            << "攻撃力 110、残り 50ポイント";
        QTest::newRow("too few points") << FieldTexts{} << "" << QStringList{"def_100p"}
                                        << "ポイントが足りません、残り 10ポイント";
        // Past 15 digits a value keeps its text when it rises or falls by a point or ten.
        QTest::newRow("a point spent on an HP that keeps its text")
            << FieldTexts{{"hp", "1E+21"}} << "" << QStringList{"hp_p"}
            << "最大HP 1E+21、残り 9ポイント";
        QTest::newRow("a point spent from points that keep their text")
            << FieldTexts{{"stp", "1E+16"}} << "" << QStringList{"hp_p"}
            << "最大HP 110、残り 1E+16ポイント";
        QTest::newRow("a point spent where both texts stay")
            << FieldTexts{{"stp", "1E+16"}, {"def", "1E+16"}} << "" << QStringList{"def_p"}
            << "防御力 1E+16、残り 1E+16ポイント";
        QTest::newRow("an opponent set up")
            << FieldTexts{{"hp", "150"}} << "1" << QStringList{"battle_s_ok"}
            << "相手 HP 20、攻撃 6、防御 5、ポイント 1、プレーヤーのHP 150";
        QTest::newRow("a level that is not a number")
            << FieldTexts{} << "abc" << QStringList{"battle_s_ok"} << "数値ではありません";
        // Enter in the level box presses no button: no rule runs, and nothing is said.
        QTest::newRow("Enter in the level box")
            << FieldTexts{{"hp", "150"}} << "1" << QStringList{"Enter"} << "";
        QTest::newRow("Enter in the level box, a level that is not a number")
            << FieldTexts{} << "abc" << QStringList{"Enter"} << "";
        QTest::newRow("a fight won") << FieldTexts{} << "1" << QStringList{"battle_s_ok", "kougeki"}
                                     << "勝ち 1、+1ポイント、残り 11ポイント、残りHP 96";
        QTest::newRow("a fight lost")
            << FieldTexts{{"lose", "4"}} << "3" << QStringList{"battle_s_ok", "kougeki"}
            << "負け 5、残りHP 0";
        QTest::newRow("both fallen in one round")
            << FieldTexts{{"hp", "2"}, {"atk", "20"}} << "1"
            << QStringList{"battle_s_ok", "kougeki"}
            << "勝ち 1、負け 1、+1ポイント、残り 11ポイント、残りHP 0";
        QTest::newRow("a reward of points rounded")
            << FieldTexts{{"atk", "100"}} << "1.5" << QStringList{"battle_s_ok", "kougeki"}
            << "勝ち 1、+2ポイント、残り 12ポイント、残りHP 96";
        QTest::newRow("no opponent waiting")
            << FieldTexts{} << "1" << QStringList{"kougeki"} << "相手がいません";
        QTest::newRow("flight refused") << FieldTexts{{"main", "Velmoth ver1.00" + refusal}} << ""
                                        << QStringList{"nigeru"} << refusal;
        QTest::newRow("an opponent too strong to fight")
            << FieldTexts{} << "18919" << QStringList{"battle_s_ok", "kougeki"} << "";
    }
    void every_click_tells_what_it_did() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(QString, heard);
        open(start);
        window->findChild<QLineEdit*>("battle_s")->setText(level);
        for (const QString& name : clicks.first(clicks.size() - 1))
            click(name);
        QTRY_COMPARE(listener->heard().size(), clicks.size() - 1);
        listener->clear();
        click(clicks.last());
        if (heard.isEmpty()) {
            QTest::qWait(50);
            QCOMPARE(listener->heard(), QList<Announcement>{});
        } else {
            QTRY_COMPARE(listener->heard(), (QList<Announcement>{{clicks.last(), heard}}));
        }
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void nothing_is_sent_without_an_accessibility_bus() {
        open();
        QDBusConnection::disconnectFromPeer(QStringLiteral("a11y"));
        click("hp_p");
        QTest::qWait(50);
        QCOMPARE(listener->heard(), QList<Announcement>{});
        QCOMPARE(value_box("hp")->text(), QStringLiteral("110"));
    }
#endif

    void a_box_is_read_whole_in_one_run_and_not_described_by_its_value_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("a short value") << ""
                                       << "hp"
                                       << "100";
        QTest::newRow("a value cut, with its whole text as tooltip") << "1000000"
                                                                     << "m_stp"
                                                                     << "1000000000000";
        QTest::newRow("the title") << ""
                                   << "main"
                                   << "Velmoth ver1.00";
    }
    void a_box_is_read_whole_in_one_run_and_not_described_by_its_value() {
        QFETCH(QString, level);
        QFETCH(QString, box);
        QFETCH(QString, text);
        open();
        window->findChild<QLineEdit*>("battle_s")->setText(level);
        if (!level.isEmpty())
            click("battle_s_ok");
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(box));
        QAccessibleTextInterface* reader = accessible->textInterface();
        QCOMPARE(reader->text(0, reader->characterCount()), text);
        // A reader that joins runs of attributes must end up with the whole text.
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            reader->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
        QCOMPARE(accessible->text(QAccessible::Description), QString());
    }

    void the_selection_tab_makes_is_not_read_a_second_time() {
        open();
        velmoth::ValueBox* hp = value_box("hp");
        QAccessibleTextInterface* reader =
            QAccessible::queryAccessibleInterface(hp)->textInterface();
        QTest::keyClick(window->findChild<QWidget*>("main"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), hp);
        QVERIFY(hp->hasSelectedText());  // seen on screen
        QCOMPARE(reader->selectionCount(), 0);
        // A selection the player makes is read.
        QTest::keyClick(hp, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(reader->selectionCount(), 1);
        int start = -1;
        int end = -1;
        reader->selection(0, &start, &end);
        QCOMPARE(reader->text(start, end), hp->selectedText());
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<ScreenReaderTest>(argc, argv);
}

#include "announcement_test.moc"
