// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <vector>

#include "app/command_line_output.h"

namespace {

struct QtOption {
    const char* name;
    bool takes_value;
};

// The options that QApplication, QGuiApplication and the xcb display plugin take out of the
// arguments themselves (an X11 session manager restarts programs with -session). The game only
// has to let them through. Checked against the libraries of Qt 6.4.2 (Debian 12) and 6.8.2
// (Debian 13), which take the same ones; both also take -testability and -qdevel, left out as no
// player or session manager passes them. The command-line test passes -style and -session through
// to Qt; an option a later Qt adds is refused as unknown until it is listed here, which no test
// sees.
// clang-format off
constexpr std::array qt_options{
    QtOption{"platform",           true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme",      true},
    QtOption{"plugin",             true},
    QtOption{"display",            true},
    QtOption{"session",            true},
    QtOption{"style",              true},
    QtOption{"stylesheet",         true},
    QtOption{"reverse",            false},
    QtOption{"qwindowgeometry",    true},
    QtOption{"geometry",           true},
    QtOption{"qwindowtitle",       true},
    QtOption{"title",              true},
    QtOption{"qwindowicon",        true},
    QtOption{"icon",               true},
    QtOption{"name",               true},
    QtOption{"visual",             true},
    QtOption{"nograb",             false},
    QtOption{"dograb",             false},
    QtOption{"widgetcount",        false},
    QtOption{"qmljsdebugger",      true},
};
// clang-format on

}  // namespace

std::optional<int> handle_command_line(int argc, char* argv[]) {
    // Needs no display; it gives the usage line the program's name and is gone before the window.
    // It gets a copy of argv, as a QCoreApplication may take arguments out of the array it gets.
    std::vector<char*> arguments(argv, argv + argc + 1);
    const QCoreApplication arguments_only(argc, arguments.data());

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform): read them as such, not as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Velmoth, a small battle game in one window. Besides the options below it "
                       "takes only\nQt's own, such as %1.")
            .arg(QLatin1String(qt_option_examples)));
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and quit."));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Show the version and quit."));
    parser.addOption(help_option);
    parser.addOption(version_option);
    for (const QtOption& qt_option : qt_options) {
        QCommandLineOption option(QString::fromLatin1(qt_option.name));
        if (qt_option.takes_value) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(QCoreApplication::arguments())) {
        show_refusal(parser.errorText() + QStringLiteral("\n\n") + parser.helpText());
        return 1;
    }
    if (!parser.positionalArguments().isEmpty()) {
        show_refusal(QStringLiteral("Unexpected argument '%1'.\n\n")
                         .arg(parser.positionalArguments().constFirst()) +
                     parser.helpText());
        return 1;
    }
    if (parser.isSet(version_option)) {
        show_answer(QStringLiteral("Velmoth " VELMOTH_VERSION "\n"));
        return 0;
    }
    if (parser.isSet(help_option)) {
        show_answer(parser.helpText());
        return 0;
    }
    return std::nullopt;
}
