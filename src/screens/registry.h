// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every screen of the game, by name, in one list that the tests, the screenshot tool and the
// benchmark share: a new screen is added here and nowhere else.
#pragma once

#include "runtime/screen.h"

#include <QString>
#include <vector>

struct ScreenEntry {
    const char *name;               // the screen's objectName
    const char *shot;               // its screenshot's file name, without ".png"
    void (*prepare)();              // what play does before it opens the screen, or nullptr
    runtime::Screen &(*instance)(); // loads it hidden when it is not loaded
    void (*show)();
    void (*unload)();
};

const std::vector<ScreenEntry> &allScreens();
// Null for a name that is not a screen's.
const ScreenEntry *findScreen(const QString &name);
