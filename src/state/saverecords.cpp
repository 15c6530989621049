// The records of the save file: each a 16-bit kind code and a little-endian value. Reading
// accepts only what the game can hold: the five numeric kinds, finite.
#include "state/savefile.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace savefile {
namespace {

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
        return StatValue::boolean(qFromLittleEndian<qint16>(value) != 0);
    case StatKind::Long:
        return StatValue::longInteger(qFromLittleEndian<qint32>(value));
    case StatKind::Single: {
        const float number = qFromLittleEndian<float>(value);
        if (!std::isfinite(number))
            return std::nullopt;
        return StatValue::single(number);
    }
    case StatKind::Double: {
        const double number = qFromLittleEndian<double>(value);
        if (!std::isfinite(number))
            return std::nullopt;
        return StatValue::doubleValue(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QByteArray encode(const Fields &fields, const QByteArray &oldContent)
{
    QByteArray content = oldContent;
    if (content.size() < RecordSize * RecordCount)
        content.resize(RecordSize * RecordCount);
    for (int k = 0; k < RecordCount; ++k)
        encodeRecord(content.data() + k * RecordSize, fields[k]);
    return content;
}

std::optional<Fields> decode(const QByteArray &content)
{
    Fields fields;
    for (int k = 0; k < RecordCount; ++k) {
        const qsizetype start = qsizetype(k) * RecordSize;
        if (content.size() < start + 2)
            return std::nullopt;
        const auto kind = StatKind(qFromLittleEndian<quint16>(content.constData() + start));
        const int size = valueSize(kind);
        if (size < 0 || content.size() < start + 2 + size)
            return std::nullopt;
        const auto value = decodeValue(kind, content.constData() + start + 2);
        if (!value)
            return std::nullopt;
        fields[k] = *value;
    }
    return fields;
}

} // namespace savefile
