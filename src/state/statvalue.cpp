// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Kind rules of StatValue arithmetic: 16-bit widens to 32-bit, 32-bit to double,
// a single stays single except beside a 32-bit integer, and nothing ever narrows back.
#include "state/statvalue.h"

#include "state/numbertext.h"
#include "state/testing.h"

#include <QRegularExpression>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace {

bool fitsInteger(long long value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

bool fitsLong(long long value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// In sums an empty value acts as a 16-bit 0 and a boolean as a 16-bit -1 or 0.
StatKind arithmeticKind(StatKind kind)
{
    return (kind == StatKind::Empty || kind == StatKind::Boolean) ? StatKind::Integer : kind;
}

StatValue combine(const StatValue &a, const StatValue &b, const std::function<double(double, double)> &inDouble,
                  const std::function<long long(long long, long long)> &inInteger)
{
    const StatKind ka = arithmeticKind(a.kind());
    const StatKind kb = arithmeticKind(b.kind());
    if (ka == StatKind::Double || kb == StatKind::Double)
        return StatValue::doubleValue(inDouble(a.number(), b.number()));
    if (ka == StatKind::Single || kb == StatKind::Single) {
        // Exact in double (a float times a 32-bit value needs at most 56 bits only beside a
        // 32-bit integer, which goes to double anyway), then rounded once to single.
        const double exact = inDouble(a.number(), b.number());
        if (ka == StatKind::Long || kb == StatKind::Long || std::fabs(exact) > FLT_MAX)
            return StatValue::doubleValue(exact);
        return StatValue::single(float(exact));
    }
    const long long exact = inInteger(static_cast<long long>(a.number()), static_cast<long long>(b.number()));
    if (ka == StatKind::Integer && kb == StatKind::Integer && fitsInteger(exact))
        return StatValue::integer(std::int16_t(exact));
    if (fitsLong(exact))
        return StatValue::longInteger(std::int32_t(exact));
    return StatValue::doubleValue(double(exact));
}

} // namespace

StatValue::StatValue(int value) : kind_(fitsInteger(value) ? StatKind::Integer : StatKind::Long), number_(value) {}

StatValue::StatValue(const QString &text) : kind_(StatKind::Text), text_(text) {}

StatValue::StatValue(const char *text) : StatValue(QString::fromUtf8(text)) {}

StatValue StatValue::integer(std::int16_t value)
{
    return {StatKind::Integer, double(value)};
}

StatValue StatValue::longInteger(std::int32_t value)
{
    return {StatKind::Long, double(value)};
}

StatValue StatValue::single(float value)
{
    return {StatKind::Single, double(value)};
}

StatValue StatValue::doubleValue(double value)
{
    return {StatKind::Double, value};
}

StatValue StatValue::boolean(bool value)
{
    return {StatKind::Boolean, value ? -1.0 : 0.0};
}

std::optional<StatValue> StatValue::fromText(const QString &text)
{
    static const QRegularExpression plainDecimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!plainDecimal.match(text).hasMatch())
        return std::nullopt;
    const QByteArray digits = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), value);
    if (error != std::errc() || end != digits.cend() || !std::isfinite(value))
        return std::nullopt;
    const bool whole = !text.contains(QLatin1Char('.'));
    if (whole && value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
        return StatValue(int(value));
    return doubleValue(value);
}

double StatValue::number() const
{
    return number_;
}

QString StatValue::toText() const
{
    switch (kind_) {
    case StatKind::Empty:
        return {};
    case StatKind::Text:
        return text_;
    case StatKind::Single:
        return state::numberText(float(number_));
    case StatKind::Double:
        return state::numberText(number_);
    default:
        return state::numberText(static_cast<long long>(number_));
    }
}

StatValue StatValue::floored() const
{
    if (kind_ == StatKind::Single || kind_ == StatKind::Double)
        return {kind_, std::floor(number_)};
    return *this;
}

StatValue operator+(const StatValue &a, const StatValue &b)
{
    return combine(a, b, std::plus<double>(), std::plus<long long>());
}

StatValue operator-(const StatValue &a, const StatValue &b)
{
    return combine(a, b, std::minus<double>(), std::minus<long long>());
}

StatValue operator*(const StatValue &a, const StatValue &b)
{
    return combine(a, b, std::multiplies<double>(), std::multiplies<long long>());
}

bool operator==(const StatValue &a, const StatValue &b)
{
    if (a.kind_ == StatKind::Text || b.kind_ == StatKind::Text)
        return a.toText() == b.toText();
    return a.number_ == b.number_;
}

bool operator<(const StatValue &a, const StatValue &b)
{
    if (a.kind_ == StatKind::Text || b.kind_ == StatKind::Text)
        return a.toText() < b.toText();
    return a.number_ < b.number_;
}

bool StatValue::sameAs(const StatValue &other) const
{
    return kind_ == other.kind_ && *this == other;
}

QString describe(const StatValue &value)
{
    static const char *const names[]
        = {"empty", "", "integer", "long", "single", "double", "", "", "text", "", "", "boolean"};
    const auto code = std::size_t(value.kind());
    const QString name
        = code < std::size(names) ? QString::fromLatin1(names[code]) : QStringLiteral("kind %1").arg(code);
    return name + QLatin1Char(' ') + value.toText();
}
