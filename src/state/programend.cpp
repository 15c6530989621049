// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program's one exit.
#include "state/programend.h"

#include "state/testing.h"

#include <cstdio>
#include <cstdlib>

namespace state {
namespace {

struct ProgramEnd {
    std::function<void()> before;
    std::function<void()> interception;
};

ProgramEnd &programEnd()
{
    static ProgramEnd end;
    return end;
}

} // namespace

void setBeforeProgramEnd(std::function<void()> steps)
{
    programEnd().before = std::move(steps);
}

void interceptProgramEnd(std::function<void()> instead)
{
    programEnd().interception = std::move(instead);
}

void endProgram(int status)
{
    // Each function is copied before it is called, so a step that replaces the installed one does
    // not destroy the code that is running.
    if (const auto before = programEnd().before)
        before();
    if (const auto interception = programEnd().interception) {
        // When intercepted, the end returns without flushing or exiting.
        interception();
        return;
    }
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, so the C streams are flushed first.
    std::_Exit(status);
}

} // namespace state
