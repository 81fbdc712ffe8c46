// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include "window/speech/announcement.h"

namespace velmoth {

// Qt before 6.8 has no announcement, and a screen reader does not say the new name or
// description of the focused control when Qt tells it of the change: Qt's event carries the
// object, not the text. So the AT-SPI event is sent here with the text in it. This leans on
// how Qt's AT-SPI bridge works: its connection to the accessibility bus is the one named
// "a11y", and a control's object path is the prefix below and its QAccessible::uniqueId.
// Without that connection no screen reader listens, and nothing is sent. Checked against Qt
// 6.4.2 (Debian 12's); only releases before 6.8 reach this code, and their bridge no longer
// changes. tests/window/speech/announcement_test.cpp stands in for that connection itself, so
// it checks the event's path and text, not Qt's name for the connection.
void announce(QWidget* source, const QString& text) {
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(source);
    if (accessible == nullptr)
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    bus.send(event);
}

}  // namespace velmoth
