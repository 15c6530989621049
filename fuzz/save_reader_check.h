// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The promise of the save-file reader, checked on any bytes: it never reads outside them,
// and it accepts a file only when every field comes back with a kind the game can hold,
// finite and within LargestValue, and reads back the same once written out again.
#pragma once

#include "state/savefile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

// Returns whether the bytes were accepted as a saved game; aborts on a broken promise.
inline bool checkSaveReader(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto fields = savefile::decode(bytes);
    if (!fields)
        return false;
    for (const StatValue &field : *fields) {
        switch (field.kind()) {
        case StatKind::Integer:
        case StatKind::Long:
        case StatKind::Single:
        case StatKind::Double:
        case StatKind::Boolean:
            break;
        default:
            std::abort();
        }
        if (!std::isfinite(field.number()) || std::fabs(field.number()) > savefile::LargestValue)
            std::abort();
    }
    const auto again = savefile::decode(savefile::encode(*fields, bytes));
    if (!again)
        std::abort();
    for (std::size_t k = 0; k < fields->size(); ++k)
        if (!(*again)[k].sameAs((*fields)[k]))
            std::abort();
    return true;
}
