// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The records of the save file: each a 16-bit kind code and a little-endian value. Reading
// accepts only what the game can hold: the five numeric kinds, finite and no larger than
// LargestValue.
#include "state/savefile.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace savefile {
namespace {

// Gives how many bytes the value takes after the 2-byte kind code, and -1 for any other kind,
// which decode refuses. The largest value is a Double, at 2 + 8 = 10 bytes, which fits well within
// a 128-byte record.
int valueSize(StatKind kind)
{
    switch (kind) {
    case StatKind::Integer:
    case StatKind::Boolean:
        return 2;
    case StatKind::Long:
    case StatKind::Single:
        return 4;
    case StatKind::Double:
        return 8;
    default:
        return -1;
    }
}

template <typename T>
void putLittleEndian(char *at, T value)
{
    qToLittleEndian(value, at);
}

// The whole record is zeroed first, so bytes past the value are always zero. For example, a Long
// of 300 is written as the kind code followed by 2C 01 00 00 and then 122 zero bytes.
void encodeRecord(char *record, const StatValue &field)
{
    std::memset(record, 0, RecordSize);
    putLittleEndian<quint16>(record, quint16(field.kind()));
    char *value = record + 2;
    switch (field.kind()) {
    case StatKind::Integer:
    case StatKind::Boolean:
        putLittleEndian<qint16>(value, qint16(field.number()));
        break;
    case StatKind::Long:
        putLittleEndian<qint32>(value, qint32(field.number()));
        break;
    case StatKind::Single:
        putLittleEndian<float>(value, float(field.number()));
        break;
    case StatKind::Double:
        putLittleEndian<double>(value, field.number());
        break;
    default:
        break;
    }
}

std::optional<StatValue> decodeValue(StatKind kind, const char *value)
{
    switch (kind) {
    case StatKind::Integer:
        return StatValue::integer(qFromLittleEndian<qint16>(value));
    case StatKind::Boolean:
        // Any nonzero 16-bit value counts as true, so a value of 2 decodes to true just as 1 does.
        return StatValue::boolean(qFromLittleEndian<qint16>(value) != 0);
    case StatKind::Long:
        return StatValue::longInteger(qFromLittleEndian<qint32>(value));
    case StatKind::Single: {
        const float number = qFromLittleEndian<float>(value);
        if (!std::isfinite(number)) // a single never exceeds LargestValue
            return std::nullopt;
        return StatValue::single(number);
    }
    case StatKind::Double: {
        const double number = qFromLittleEndian<double>(value);
        if (!std::isfinite(number) || std::fabs(number) > LargestValue)
            return std::nullopt;
        return StatValue::doubleValue(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// Old content longer than the 1408 record bytes keeps its bytes past them: an old file of 1500
// bytes gets its first 1408 rewritten and its last 92 kept. Shorter content is grown to 1408, and
// since each record is zeroed before it is filled, the new bytes never stay uninitialized.
QByteArray encode(const Fields &fields, const QByteArray &oldContent)
{
    QByteArray content = oldContent;
    if (content.size() < RecordSize * RecordCount)
        content.resize(RecordSize * RecordCount);
    for (int k = 0; k < RecordCount; ++k)
        encodeRecord(content.data() + k * RecordSize, fields[k]);
    return content;
}

std::optional<Fields> decode(const QByteArray &content, QString *whyNot)
{
    // Record numbers in the message count from 1, while k counts from 0.
    const auto refuse = [whyNot](int record, const QString &why) -> std::optional<Fields> {
        if (whyNot)
            *whyNot = QStringLiteral("record %1 %2").arg(record).arg(why);
        return std::nullopt;
    };
    Fields fields;
    for (int k = 0; k < RecordCount; ++k) {
        const qsizetype start = qsizetype(k) * RecordSize;
        // Before anything else, the two bytes of the kind code must be present.
        if (content.size() < start + 2)
            return refuse(k + 1, QStringLiteral("is missing: the file ends at byte %1").arg(content.size()));
        const quint16 code = qFromLittleEndian<quint16>(content.constData() + start);
        const auto kind = StatKind(code);
        const int size = valueSize(kind);
        if (size < 0)
            return refuse(k + 1, QStringLiteral("has kind code %1, which is no saved number").arg(code));
        // Only the bytes up to the end of the value must be present, not the whole record. A file
        // of 1290 bytes (10 × 128 + 2 + 8) still loads when its eleventh record holds a Double.
        if (content.size() < start + 2 + size)
            return refuse(
                k + 1,
                QStringLiteral("(kind code %1) is cut short: the file ends at byte %2").arg(code).arg(content.size()));
        const auto value = decodeValue(kind, content.constData() + start + 2);
        if (!value)
            return refuse(k + 1, QStringLiteral("(kind code %1) holds no finite number within +-1e300").arg(code));
        fields[k] = *value;
    }
    return fields;
}

} // namespace savefile
