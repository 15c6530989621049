// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The one way the game state ends the program.
#include "state/programend.h"

#include <cstdio>
#include <cstdlib>

namespace state {
namespace {

std::function<void()> &installedEnd()
{
    static std::function<void()> end;
    return end;
}

} // namespace

void setProgramEnd(std::function<void()> end)
{
    installedEnd() = std::move(end);
}

void endProgram()
{
    if (installedEnd())
        installedEnd()();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace state
