// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starts as the game does, in the desktop's language, and prints what it speaks: the language,
// then the Town's Store button. The language tests run it under different environments, since
// Qt reads the desktop's languages once per process.
// With --data-folder it starts through the game's own start instead and prints, one per line,
// the words the player is given at the start when the data folder cannot hold the save, then
// the system's reason for a symbolic-link loop as the running game would give it.
#include "app/rungame.h"
#include "runtime/language.h"
#include "runtime/testing.h"
#include "screens/savedgame.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int reportTheDataFolder(int argc, char *argv[])
{
    app::Variant variant;
    variant.instead = [](const QCommandLineParser &) {
        QStringList messages;
        runtime::recordMessagesInto(&messages);
        ExplainWhenSavingCannotWork();
        runtime::recordMessagesInto(nullptr);
        std::printf("%s\n%s\n", qPrintable(messages.join('\n')), qPrintable(qt_error_string(ELOOP)));
        return 0;
    };
    return app::runGame(argc, argv, variant);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--data-folder") == 0)
        return reportTheDataFolder(argc, argv);
    QCoreApplication app(argc, argv);
    const QString language = runtime::useTheDesktopsLanguage();
    std::printf("%s\n%s\n", qPrintable(language), qPrintable(QCoreApplication::translate("Town", "&Store")));
    return 0;
}
