// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The options Qt's application objects take for themselves are known here too, so that
// "morvath -platform offscreen" or "-style Fusion" start the game, while an option neither
// knows is refused before any window system is touched.
#include "commandline.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace commandline {
namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 platform), with whether each
// takes a value. The application removes them from the arguments when it starts.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"qmljsdebugger", true},
};

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A small fantasy role-playing game: slay the Red Dragon, the Lich and the Giant Toad\n"
                       "so the town lets you go home. The saved game is save.fil in the current folder."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // -platform xcb, as Qt takes it
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption &option : qtOptions) {
        QCommandLineOption qt(QString::fromLatin1(option.name),
                              QStringLiteral("Qt's option (see Qt's documentation)."));
        if (option.takesValue)
            qt.setValueName(QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

} // namespace

int answer(int argc, char *argv[], bool &startTheGame)
{
    QCommandLineParser parser;
    describe(parser);
    const bool understood = parser.parse(argumentsOf(argc, argv));
    const bool stray = understood && !parser.positionalArguments().isEmpty();
    const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    startTheGame = understood && !stray && !help && !parser.isSet(QStringLiteral("version"));
    if (startTheGame)
        return 0;

    // Answering needs the application's name and version, not a window system.
    QCoreApplication answering(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(version::ProductName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version::Version));
    if (understood && !stray && parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", version::ProductName, version::Version);
        return 0;
    }
    if (understood && !stray) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    const QString error = stray ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                                : parser.errorText();
    std::fprintf(stderr, "morvath: %s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
    return 2;
}

} // namespace commandline
