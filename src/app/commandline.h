// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The command line: --help, --version, --data-folder, Qt's own options and the extras of a
// program built on the game. Anything else is an error.
// Read before the application exists, so answering needs no display.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

namespace commandline {

// What a program built on the game (a test game, the screenshot tool) takes besides the
// game's own options; its --help lists them.
struct Extras {
    struct Argument {
        QString name;
        QString description;
    };
    QList<QCommandLineOption> options;
    QList<Argument> arguments; // the arguments it takes, in order, each optional
};

// What the arguments ask of the game when they ask it to start.
struct Start {
    bool startTheGame = false;
    bool inDataFolder = false; // --data-folder: save in the XDG data folder, as from the menu
};

// Sets start.startTheGame when the arguments ask for the game (with --data-folder, Qt's own
// options and the extras), leaving what they say in the parser; otherwise answers (help,
// version, or an error with the usage on stderr) and returns the exit status.
int answer(int argc, char *argv[], const Extras &extras, QCommandLineParser &parser, Start &start);

} // namespace commandline
