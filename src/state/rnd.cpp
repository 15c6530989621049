// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A splitmix64 generator with a fixed seed; the float is built from its top 24 bits,
// so every C++ library gives the same sequence.
#include "state/rnd.h"

#include "state/statvalue.h"
#include "state/testing.h"

#include <cmath>
#include <cstdint>

namespace state {
namespace {

// Never reseeded: every run of the game draws the same sequence, by design.
constexpr std::uint64_t fixedSeed = 0x4d6f727661746821ULL;

struct DrawSource {
    std::uint64_t state = fixedSeed;
    QList<float> injected;
    int taken = 0;

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    float draw()
    {
        ++taken;
        if (!injected.isEmpty())
            return injected.takeFirst();
        // 24 bits fill a float's mantissa exactly: the result is k / 2^24, below 1.
        return float(next() >> 40) * (1.0f / 16777216.0f);
    }
};

DrawSource &source()
{
    static DrawSource s;
    return s;
}

} // namespace

StatValue Rnd()
{
    return StatValue::single(source().draw());
}

StatValue Int(const StatValue &value)
{
    return value.floored();
}

void injectDraws(const QList<float> &draws)
{
    source().injected.append(draws);
}

int pendingInjectedDraws()
{
    return int(source().injected.size());
}

void discardInjectedDraws()
{
    source().injected.clear();
}

int drawsTaken()
{
    return source().taken;
}

void resetDraws()
{
    source() = DrawSource{};
}

} // namespace state
