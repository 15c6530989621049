// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// StatValue: every game value is a number tagged with its kind, or a piece of text.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The codes are the kind numbers written into the save file.
enum class StatKind : std::uint16_t {
    Empty = 0,
    Integer = 2, // 16-bit signed
    Long = 3,    // 32-bit signed
    Single = 4,
    Double = 5,
    Text = 8,
    Boolean = 11, // True is -1, False is 0
};

class StatValue
{
public:
    StatValue() = default;
    // A whole-number constant: a 16-bit integer when it fits, else a 32-bit one.
    StatValue(int value);
    StatValue(const QString &text);
    StatValue(const char *text);

    static StatValue integer(std::int16_t value);
    static StatValue longInteger(std::int32_t value);
    static StatValue single(float value);
    static StatValue doubleValue(double value);
    static StatValue boolean(bool value);
    // A number as a label shows it, read back: the plain decimal that toText writes, a whole
    // number as the smallest integer kind that holds it and any other as a double. Nothing
    // for text that is not such a number, or one too large for a double.
    static std::optional<StatValue> fromText(const QString &text);

    StatKind kind() const { return kind_; }
    // The numeric value: a boolean counts as -1 or 0, an empty value as 0.
    double number() const;
    // The value as the player reads it; text as it is.
    QString toText() const;

    // Int: the greatest whole number not above the value, of the same kind.
    StatValue floored() const;

    friend StatValue operator+(const StatValue &a, const StatValue &b);
    friend StatValue operator-(const StatValue &a, const StatValue &b);
    friend StatValue operator*(const StatValue &a, const StatValue &b);

    friend bool operator==(const StatValue &a, const StatValue &b);
    friend bool operator<(const StatValue &a, const StatValue &b);
    friend bool operator>(const StatValue &a, const StatValue &b) { return b < a; }
    friend bool operator<=(const StatValue &a, const StatValue &b) { return !(b < a); }
    friend bool operator>=(const StatValue &a, const StatValue &b) { return !(a < b); }

    // Kind and value alike; operator== compares values only, as the game does.
    bool sameAs(const StatValue &other) const;

private:
    StatValue(StatKind kind, double number) : kind_(kind), number_(number) {}

    StatKind kind_ = StatKind::Empty;
    double number_ = 0; // holds every numeric kind exactly
    QString text_;
};
