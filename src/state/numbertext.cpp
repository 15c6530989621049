// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Shortest round-trip text in fixed notation, so 17.0f reads "17" and 0.1f reads "0.1".
#include "state/numbertext.h"

#include <charconv>
#include <cmath>

namespace state {
namespace {

template <typename Number>
QString fixedShortest(Number value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0, which a player should never see
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN")
                                 : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString numberText(long long value)
{
    return QString::number(value);
}

QString numberText(float value)
{
    return fixedShortest(value);
}

QString numberText(double value)
{
    return fixedShortest(value);
}

} // namespace state
