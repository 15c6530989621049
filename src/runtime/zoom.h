// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Zoom: every screen and message box larger or smaller, positions, sizes and fonts together,
// in steps of the designed size. The player's choice is remembered in the settings file (in
// the desktop's config folder), never in the saved game.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QKeyEvent;

namespace runtime {

// The steps, in percent of the designed size; 100 is the designed look, pixel for pixel.
const QList<int> &zoomSteps();
int zoomPercent();

// Twips in pixels at the zoom now.
int zoomedPixels(int twips);
QRect zoomedPixels(const QRect &twips);

// Ctrl+plus (or Ctrl+=) one step larger, Ctrl+minus one smaller, Ctrl+0 the designed size,
// by the keys of the player's keyboard layout (layoutkeys.h): Ctrl+0 is Ctrl and the key 0 is
// printed on, with or without Shift. The new zoom is remembered. Whether the key was one of these.
bool zoomKey(const QKeyEvent &event);

// Sets the zoom of every screen, open or opened later, and of message boxes.
void setZoom(int percent);

// At start-up: the zoom the player chose last; the designed size where there is none, or the
// settings cannot be read or hold no step.
void restoreZoom();

// Where the zoom is remembered.
QString zoomSettingsFile();
// The same as the system names it, for opening.
QByteArray zoomSettingsPath();

} // namespace runtime
