// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's own options, --data-folder, --help and --version. The options Qt's application
// objects take for themselves are known here too, so that
// "morvath -platform offscreen" or "-style Fusion" start the game, while an option neither
// knows is refused before any window system is touched. The answers are in the desktop's
// language, as the game would speak it.
#include "app/commandline.h"

#include "app/version.h"
#include "runtime/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace commandline {
namespace {

// The translators' context of the command line's own texts.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The texts Qt's parser writes itself (its usage line, headings and errors), translated with the
// game so that they follow the game's language where the system has no Qt translation.
[[maybe_unused]] const char *const parsersTexts[] = {
    //: The first line of --help: %1 is the program's name and "[options]".
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    //: In the usage line: where the options go.
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    //: The heading of --help's list of options.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    //: The heading of --help's list of arguments (only the test programs take any).
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    //: An error on the command line: %1 is the option as typed, without its dashes.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: An error on the command line: %1 lists the options as typed, without their dashes.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    //: An error on the command line: %1 is an option that takes a value, given none.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    //: An error on the command line: %1 is an option that takes no value, given one ("--help=x").
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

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

void describe(QCommandLineParser &parser, const Extras &extras)
{
    //: --help's description of the game. Keep the line break where a line would pass 80 characters.
    parser.setApplicationDescription(
        CommandLine::tr("A small fantasy role-playing game: slay the Red Dragon, the Lich and the Giant Toad\n"
                        "so the town lets you go home. The saved game is save.fil in the current folder."));
    // Short options group as in GNU tools (-hv); Qt's single-dash words are made long first.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // --help alone: Qt's --help-all would promise Qt's options and print the same text.
    //: --help's line for --help.
    const QString helpLine = CommandLine::tr("Displays help on commandline options.");
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, helpLine));
    //: --help's line for --version.
    const QString versionLine = CommandLine::tr("Displays version information.");
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, versionLine));
    //: --help's line for --data-folder, wrapped by the program. Keep $XDG_DATA_HOME/morvath and
    //: ~/.local/share/morvath as they are.
    parser.addOption(QCommandLineOption(
        QStringLiteral("data-folder"),
        CommandLine::tr("Keep the saved game in $XDG_DATA_HOME/morvath (by default ~/.local/share/morvath), "
                        "made when missing, as the application menu starts the game.")));
    for (const QtOption &option : qtOptions) {
        QCommandLineOption qt(QString::fromLatin1(option.name),
                              QStringLiteral("Qt's option (see Qt's documentation)."));
        if (option.takesValue)
            qt.setValueName(QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    parser.addOptions(extras.options);
    for (const Extras::Argument &argument : extras.arguments)
        parser.addPositionalArgument(argument.name, argument.description,
                                     QLatin1Char('[') + argument.name + QLatin1Char(']'));
}

bool isQtOption(const QString &name)
{
    for (const QtOption &option : qtOptions)
        if (name == QLatin1String(option.name))
            return true;
    return false;
}

// Qt takes its options with one dash ("-platform xcb"): those become "--platform xcb", so that
// every other single-dash argument is a group of short options. "--" ends the options.
QStringList gnuStyle(const QStringList &arguments)
{
    QStringList parsed;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        optionsEnded = optionsEnded || argument == QLatin1String("--");
        const bool singleDash = argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--"));
        const QString word = argument.mid(1).section(QLatin1Char('='), 0, 0);
        parsed << (!optionsEnded && singleDash && isQtOption(word) ? QLatin1Char('-') + argument : argument);
    }
    return parsed;
}

// The first of help and version answers, as in GNU tools: "--help --version" prints the help.
QString firstAnswer(const QCommandLineParser &parser)
{
    for (const QString &name : parser.optionNames()) {
        if (name == QLatin1String("h") || name == QLatin1String("help"))
            return QStringLiteral("help");
        if (name == QLatin1String("v") || name == QLatin1String("version"))
            return QStringLiteral("version");
    }
    return {};
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

// The game started as the desktop's menu or a player starts it: nothing to parse, and no parser
// (and its memory) needed. Anything else goes through the parser, for its answers and errors.
bool plainStart(int argc, char *argv[], const Extras &extras, Start &start)
{
    if (!extras.options.isEmpty() || !extras.arguments.isEmpty())
        return false;
    const bool inDataFolder = argc == 2 && std::strcmp(argv[1], "--data-folder") == 0;
    if (argc > 1 && !inDataFolder)
        return false;
    start.startTheGame = true;
    start.inDataFolder = inDataFolder;
    return true;
}

} // namespace

int answer(int argc, char *argv[], const Extras &extras, QCommandLineParser &parser, Start &start)
{
    if (plainStart(argc, argv, extras, start))
        return 0;
    describe(parser, extras);
    const QStringList arguments = gnuStyle(argumentsOf(argc, argv));
    const bool understood = parser.parse(arguments);
    const QString asked = understood ? firstAnswer(parser) : QString();
    const qsizetype taken = extras.arguments.size();
    const bool stray = understood && asked.isEmpty() && parser.positionalArguments().size() > taken;
    start.startTheGame = understood && !stray && asked.isEmpty();
    start.inDataFolder = understood && parser.isSet(QStringLiteral("data-folder"));
    if (start.startTheGame)
        return 0;

    // Answering needs the application's name and version and the desktop's language, not a
    // window system. The texts are read again in that language, errors included.
    QCoreApplication answering(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(version::ProductName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version::Version));
    if (asked == QLatin1String("version")) {
        std::printf("%s %s\n", version::ProductName, version::Version);
        return 0;
    }
    runtime::useTheDesktopsLanguage();
    QCommandLineParser translated;
    describe(translated, extras);
    translated.parse(arguments);
    if (asked == QLatin1String("help")) {
        std::fputs(qPrintable(translated.helpText()), stdout);
        return 0;
    }
    //: An error on the command line: %1 is an argument the game does not take, as typed.
    const QString error = stray
        ? CommandLine::tr("Unexpected argument '%1'.").arg(translated.positionalArguments().value(taken))
        : translated.errorText();
    std::fprintf(stderr, "morvath: %s\n\n%s", qPrintable(error), qPrintable(translated.helpText()));
    return 2;
}

} // namespace commandline
