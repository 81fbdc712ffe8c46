// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> handle_command_line(int argc, char* argv[]) {
    // Needs no display; it gives the usage line the program's name and is gone before the window.
    const QCoreApplication arguments_only(argc, argv);

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform); refuse them by their whole name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Velmoth, a small battle game in one window. It takes no arguments."));
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and quit."));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Show the version and quit."));
    parser.addOption(help_option);
    parser.addOption(version_option);

    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, parser.errorText() + QStringLiteral("\n\n") + parser.helpText());
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("Unexpected argument '%1'.\n\n")
                              .arg(parser.positionalArguments().constFirst()) +
                          parser.helpText());
        return 1;
    }
    if (parser.isSet(version_option)) {
        print(stdout, QStringLiteral("Velmoth " VELMOTH_VERSION "\n"));
        return 0;
    }
    if (parser.isSet(help_option)) {
        print(stdout, parser.helpText());
        return 0;
    }
    return std::nullopt;
}
