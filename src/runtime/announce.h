// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Spoken news for screen-reader users: what a sighted player sees change in a label, said
// politely without moving the keyboard focus. Nothing is shown on screen.
#pragma once

#include <QString>

namespace runtime {

// Says the text through the screen reader, if one listens; costs nothing when none does.
void announce(const QString &text);

// Says the text after the active screen has been presented: once its window has the keyboard
// and the screen reader has said its name and focused control. News of a move between screens
// (the values on arrival, what the action left behind) is so heard after the place it is heard
// in, in the order given; texts waiting together are said as one.
void announceOnArrival(const QString &text);

// Whether anything would hear an announcement now (a screen reader, or a test's recorder):
// where a text costs work to build, build it only then.
bool announcementsHeard();

} // namespace runtime
