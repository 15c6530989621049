// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Numbers as the player reads them: the shortest plain decimal, no exponent, no separators.
#pragma once

#include <QString>

namespace state {

QString numberText(long long value);
QString numberText(float value);
QString numberText(double value);

} // namespace state
