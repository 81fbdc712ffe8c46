// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "app/application_start.h"

#include <QByteArray>
#include <QString>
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

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(held_mutex);
    if (type == QtFatalMsg) {
        // The first message names the cause (a display that cannot be reached, a plugin that is
        // missing); Qt's closing fatal message only says that no display plugin started.
        const QString& cause = held_messages.empty() ? text : held_messages.front().text;
        std::fprintf(stderr, "velmoth: cannot open a display: %s\n",
                     qPrintable(cause.section(QLatin1Char('\n'), 0, 0).trimmed()));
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
