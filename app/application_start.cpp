// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "app/application_start.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt may log from a helper thread of its own while it starts.
std::mutex held_mutex;
std::vector<HeldMessage> held_messages;

// Qt's own English log texts: the xcb plugin's "could not connect to display %s" and the Wayland
// plugin's "Failed to create wl_display", the same in Qt 6.4.2 (Debian 12) and 6.8.2 (Debian
// 13). Should either change, the command-line test's display_option, x_refused and wayland_*
// cases fail.
const QString x_refusal = QStringLiteral("could not connect to display");
const QString wayland_refusal = QStringLiteral("Failed to create wl_display");

// Why no display opened, from what the display plugins said while Qt tried them in turn. Qt
// names the X display it tried, and none when DISPLAY is not set; it does not name the Wayland
// one, which is WAYLAND_DISPLAY or else the default, wayland-0. Any other cause (a plugin that
// is missing) is the first thing Qt said; its closing fatal message only says that no display
// plugin started.
QString display_failure(const QString& fatal) {
    QStringList refused;
    bool display_unset = false;
    for (const HeldMessage& message : held_messages) {
        if (message.text.startsWith(x_refusal)) {
            const QString name = message.text.mid(x_refusal.size()).trimmed();
            if (name.isEmpty())
                display_unset = true;
            else
                refused << QStringLiteral("the X display %1").arg(name);
        } else if (message.text.startsWith(wayland_refusal)) {
            refused << QStringLiteral("the Wayland display %1")
                           .arg(qEnvironmentVariable("WAYLAND_DISPLAY",
                                                     QStringLiteral("wayland-0")));
        }
    }
    if (!refused.isEmpty()) {
        return refused.join(QStringLiteral(" and ")) + QStringLiteral(" refused the connection") +
               (display_unset ? QStringLiteral(", and DISPLAY is not set") : QString());
    }
    if (display_unset) {
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                   ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                   : QStringLiteral("DISPLAY is not set");
    }
    const QString& cause = held_messages.empty() ? fatal : held_messages.front().text;
    return cause.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(held_mutex);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "velmoth: cannot open a display: %s\n",
                     qPrintable(display_failure(text)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    held_messages.push_back({type, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> start_application(int& argc, char* argv[]) {
    const QtMessageHandler qt_handler = qInstallMessageHandler(hold_message);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qt_handler);

    const std::lock_guard lock(held_mutex);
    for (const HeldMessage& message : held_messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_handler(message.type, context, message.text);
    }
    held_messages.clear();
    return application;
}
