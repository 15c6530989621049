// The save file's records: eleven fields of 128 bytes, each a kind code and a little-endian value.
#pragma once

#include "state/statvalue.h"

#include <QByteArray>
#include <array>
#include <optional>

namespace savefile {

constexpr int RecordSize = 128;
constexpr int RecordCount = 11;
constexpr const char *FileName = "save.fil";

using Fields = std::array<StatValue, RecordCount>;

// The eleven records written over a copy of the old file: its bytes past the records stay.
QByteArray encode(const Fields &fields, const QByteArray &oldContent = {});
// The eleven fields, or nothing when the bytes are not a saved game.
std::optional<Fields> decode(const QByteArray &content);

} // namespace savefile
