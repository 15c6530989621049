// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// End closes every screen and leaves the process without running anything else.
#include "runtime/program.h"

#include "runtime/forms.h"

#include <cstdio>
#include <cstdlib>

namespace runtime {
namespace {

std::function<void()> &endHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void setEndHook(std::function<void()> hook)
{
    endHook() = std::move(hook);
}

void End()
{
    unloadAll();
    if (endHook()) {
        endHook()();
        throw ProgramEnded{}; // a hook that returned still ends the calling handler
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace runtime
