// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The save file's records: eleven fields of 128 bytes, each a kind code and a little-endian value.
#pragma once

#include "state/statvalue.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <array>
#include <optional>

// Why a load or a save failed, for bug reports: silent unless QT_LOGGING_RULES asks for
// "morvath.savefile.warning=true".
Q_DECLARE_LOGGING_CATEGORY(lcSaveFile)

namespace savefile {

// No saved value may be larger than this: every sum and product the game makes of its values
// (at most 500 times one of them) then stays a finite number.
constexpr double LargestValue = 1e300;

constexpr int RecordSize = 128;
constexpr int RecordCount = 11;
constexpr const char *FileName = "save.fil";

using Fields = std::array<StatValue, RecordCount>;

// The eleven records written over a copy of the old file: its bytes past the records stay.
QByteArray encode(const Fields &fields, const QByteArray &oldContent = {});
// The eleven fields, or nothing when the bytes are not a saved game; why not goes to whyNot.
std::optional<Fields> decode(const QByteArray &content, QString *whyNot = nullptr);

} // namespace savefile
