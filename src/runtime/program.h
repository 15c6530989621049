// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Ending the program, and the test seams that observe it.
#pragma once

#include <functional>

namespace runtime {

// Close every screen and end the process at once with status 0.
[[noreturn]] void End();

// Thrown by the test seam in place of ending the process.
struct ProgramEnded {};

// Test seam: called by End after every screen is closed, instead of ending the process.
// It must not return: the tests' hooks exit a child process, or throw ProgramEnded to stop
// a test that ended the program unexpectedly. Pass nullptr to restore.
void setEndHook(std::function<void()> hook);

} // namespace runtime
