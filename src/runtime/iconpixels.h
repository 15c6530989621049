// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

namespace runtime {

// One size of the game's icon: size x size pixels, ARGB, one line after the other.
struct IconPixels {
    int size;
    const quint32 *argb;
};

// Every size of the icon, smallest first; built into the executable from data/icons.
const QList<IconPixels> &iconPixels();

} // namespace runtime
