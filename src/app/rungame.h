// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's start, one routine for the game itself and for the programs that start it the
// same way: the test games, the start-up benchmark and the screenshot tool.
#pragma once

#include "app/commandline.h"

#include <functional>

class QCommandLineParser;

namespace app {

// What a program built on the game does besides starting it as the player does.
struct Variant {
    // Options and arguments besides the game's own.
    commandline::Extras commandLine;
    // Once the title screen is shown, before the event loop runs: what the program hands in
    // (draws, a saved game) or schedules.
    std::function<void(const QCommandLineParser &)> titleShown;
    // In place of the title screen and the event loop: the program's own run, whose result is
    // the exit status.
    std::function<int(const QCommandLineParser &)> instead;
};

// Answers the command line or starts the game: the platform, the application in the game's
// name, version, icon and font, the player's zoom and language, the title screen, and a word
// when the game cannot save. Returns the exit status.
int runGame(int argc, char *argv[], const Variant &variant = {});

// The application set up as the game's (name, version, icon, font), for a program that makes
// its own application object: the tests and the screens' benchmark.
void setUpAsTheGame();

} // namespace app
