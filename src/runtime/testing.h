// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the tests, and the tools that play a scripted game, reach into the runtime for. No
// screen includes it: only the file that defines a seam does, beside the tests.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace runtime {

class Screen;

// Called once each modal loop has started, with the screen it waits for; nullptr for none.
void setModalStartHook(std::function<void(Screen &)> hook);
// Number of screens loaded now, shown or hidden.
int loadedScreenCount();

// Record each message's text (as the game wrote it) here instead of showing a box; nullptr
// shows real boxes again.
void recordMessagesInto(QStringList *messages);

// Record each announcement here as well (also with no screen reader); nullptr stops
// recording.
void recordAnnouncementsInto(QStringList *announcements);
// Whether news waits for a screen to be presented (see announceOnArrival).
bool announcementsWaiting();
// With false, nothing is said (to show that a screen reader then misses it).
void setAnnouncing(bool announcing);

// Headless, pretend that Qt draws the game's title bars (or does not); nullopt asks Qt again.
void setQtDrawsTheTitleBarsForTesting(std::optional<bool> draws);

// Where the zoom is remembered: the test's own folder, never the player's.
void setZoomSettingsFile(const QString &path);

} // namespace runtime
