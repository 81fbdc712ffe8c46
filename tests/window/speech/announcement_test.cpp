// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QTest>
#include <memory>

#include "game_window_fixture.h"
#include "offscreen_test_main.h"
#include "rules/rules.h"
#include "window/game_window/click_table.h"
#include "window/speech/announcement.h"
#include "window/words/click_report.h"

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

namespace {

// Sent after a click by the window's own path: what the click made a screen reader say has
// been heard by the time it is.
const QString marker = QStringLiteral("marker");

}  // namespace

// After each click a screen reader hears, from the button pressed, what the click report says
// of it; after a click that runs no rule, ignores a level or ends in an error box, nothing.
class AnnouncementTest : public QObject {
    Q_OBJECT

  private:
    GameWindow game;
    std::unique_ptr<Listener> listener;

    // A button by its name, or "Enter": Return pressed in the level box.
    void press(const QString& name) {
        if (name == "Enter") {
            game.level_box()->setFocus();
            QTest::keyClick(game.level_box(), Qt::Key_Return);
            return;
        }
        game.click(name);
        // A rule's error comes in a box, which takes the window's clicks until it is closed.
        if (game.error_box() != nullptr)
            QVERIFY(game.close_error_box());
    }

    // What was heard before the marker, once it is heard; ends the test if it never is.
    [[nodiscard]] bool heard_before_marker(QList<Announcement>& before) {
        velmoth::announce(game.control("main"), marker);
        if (!QTest::qWaitFor([this] {
                return listener->heard().contains(Announcement{"main", marker});
            }))
            return false;
        before = listener->heard();
        return before.takeLast() == Announcement{"main", marker};
    }

  private slots:
    void init() {
        listener = std::make_unique<Listener>();
        QVERIFY(listener->ready());
    }
    void cleanup() {
        game.close();
        listener.reset();
    }

    void every_click_tells_what_it_did_data() {
        QTest::addColumn<FieldTexts>("start");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("clicks");  // the last is the one heard
        QTest::addColumn<bool>("told");           // else nothing is heard of it
        QTest::newRow("a point bought") << FieldTexts{} << "" << QStringList{"hp_p"} << true;
        QTest::newRow("too few points") << FieldTexts{} << "" << QStringList{"def_100p"} << true;
        QTest::newRow("an opponent set up")
            << FieldTexts{{"hp", "150"}} << "1" << QStringList{"battle_s_ok"} << true;
        // "ok" ignores it, and so does the screen reader's player.
        QTest::newRow("a level that is not a number")
            << FieldTexts{} << "abc" << QStringList{"battle_s_ok"} << false;
        QTest::newRow("a level whose UTF-8 only ends as U+2212 does")
            << FieldTexts{} << "\u32125" << QStringList{"battle_s_ok"} << false;
        QTest::newRow("nothing typed") << FieldTexts{} << "" << QStringList{"battle_s_ok"} << false;
        // Enter in the level box presses no button: no rule runs, and nothing is said.
        QTest::newRow("Enter in the level box")
            << FieldTexts{{"hp", "150"}} << "1" << QStringList{"Enter"} << false;
        QTest::newRow("Enter in the level box, a level that is not a number")
            << FieldTexts{} << "abc" << QStringList{"Enter"} << false;
        QTest::newRow("a fight won")
            << FieldTexts{} << "1" << QStringList{"battle_s_ok", "kougeki"} << true;
        QTest::newRow("a fight lost")
            << FieldTexts{{"lose", "4"}} << "3" << QStringList{"battle_s_ok", "kougeki"} << true;
        QTest::newRow("no opponent waiting")
            << FieldTexts{} << "1" << QStringList{"kougeki"} << true;
        QTest::newRow("flight refused") << FieldTexts{} << "" << QStringList{"nigeru"} << true;
        // The error box speaks for itself.
        QTest::newRow("an opponent too strong to fight")
            << FieldTexts{} << "18919" << QStringList{"battle_s_ok", "kougeki"} << false;
        QTest::newRow("a level too high to compute with")
            << FieldTexts{} << "1e308" << QStringList{"battle_s_ok"} << false;
    }
    void every_click_tells_what_it_did() {
        QFETCH(FieldTexts, start);
        QFETCH(QString, level);
        QFETCH(QStringList, clicks);
        QFETCH(bool, told);
        QVERIFY(game.open(start));
        game.level_box()->setText(level);
        velmoth::GameFields fields = game_at(start, level);
        const QString last = clicks.takeLast();
        for (const QString& name : clicks)
            press(name);
        run_clicks(fields, clicks);
        QList<Announcement> heard;
        QVERIFY(heard_before_marker(heard));
        listener->clear();

        press(last);
        QList<Announcement> expected;
        if (told) {
            const velmoth::GameFields before = velmoth::report_start(fields);
            run_clicks(fields, {last});
            expected << Announcement{last, velmoth::click_report(click_row(last), before, fields)};
        }
        QVERIFY(heard_before_marker(heard));
        QCOMPARE(heard, expected);
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void nothing_is_sent_without_an_accessibility_bus() {
        QVERIFY(game.open());
        QDBusConnection::disconnectFromPeer(QStringLiteral("a11y"));
        velmoth::GameFields bought = game.shown();
        run_clicks(bought, {"hp_p"});
        press("hp_p");
        COMPARE_FIELDS(game.shown(), bought);
        // Nor kept to be sent once a screen reader listens again.
        listener.reset();  // first, since it takes the bus's connection with it
        listener = std::make_unique<Listener>();
        QVERIFY(listener->ready());
        QList<Announcement> heard;
        QVERIFY(heard_before_marker(heard));
        QCOMPARE(heard, QList<Announcement>{});
    }
#endif
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<AnnouncementTest>(argc, argv);
}

#include "announcement_test.moc"
