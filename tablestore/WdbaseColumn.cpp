/*
 * Checks column definitions and converts between what the typed readers and writers handle and the
 * WdbaseValue kept for a column of type C, N or L. Schema building calls the validation methods,
 * IsValidName and IsValid. The From methods shape an incoming value by the column's type, width
 * and decimals, and the To methods hand stored values back, leaving most of that work to
 * WdbaseValue.
 */
#include "WdbaseColumn.h"

#include "TextCut.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kMaxCharacterWidth = 254;
constexpr int kMaxNumericWidth = 20;
constexpr int kMaxDecimals = 15;

// Plain ASCII ranges rather than isalpha, so the result never depends on the locale.
bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool WdbaseColumn::IsValidName(std::string_view name, size_t maxLength)
{
    // The first character must be a letter, so "1AB" and "_X" fail even though digits and '_' are
    // allowed after it.
    if (name.empty() || name.size() > maxLength || !IsAsciiLetter(name[0]))
        return false;
    for (char c : name)
        if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

bool WdbaseColumn::IsValid() const
{
    if (!IsValidName(name))
        return false;
    switch (type) {
    case 'C':
        return width >= 1 && width <= kMaxCharacterWidth && decimals == 0;
    case 'N':
        // A decimal number needs room for at least one digit and the point.
        return width >= 1 && width <= kMaxNumericWidth && decimals >= 0 && decimals <= kMaxDecimals &&
               (decimals == 0 || decimals <= width - 2);
    case 'L':
        return width == 1 && decimals == 0;
    default:
        return false;
    }
}

bool WdbaseColumn::NameIs(std::string_view other) const
{
    // Record-database names, like SQL names, do not depend on letter case.
    if (other.size() != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (Upper(name[i]) != Upper(other[i]))
            return false;
    return true;
}

std::string WdbaseColumn::SqlType() const
{
    switch (type) {
    case 'C':
        return "CHARACTER(" + std::to_string(width) + ")";
    case 'N':
        return "NUMERIC(" + std::to_string(width) + "," + std::to_string(decimals) + ")";
    default:
        return "LOGICAL(" + std::to_string(width) + ")";
    }
}

WdbaseValue WdbaseColumn::Blank() const
{
    // A blank field is empty text or integer zero, which matches the SQL defaults '' and 0 of the
    // created table.
    return type == 'C' ? WdbaseValue::Text({}) : WdbaseValue::Integer(0);
}

std::optional<WdbaseValue> WdbaseColumn::FromInteger(long long value) const
{
    switch (type) {
    case 'C': {
        char buffer[32];
        // Right-aligned and never cut: 42 in width 5 gives "   42", while 1234567 in width 5 keeps
        // all seven digits.
        std::snprintf(buffer, sizeof buffer, "%*lld", width, value);
        return WdbaseValue::Text(buffer);
    }
    case 'N':
        return decimals == 0 ? WdbaseValue::Integer(value) : WdbaseValue::Real(static_cast<double>(value));
    default:
        // Logical columns keep only 0 or 1, so any non-zero input stores 1.
        return WdbaseValue::Integer(value != 0 ? 1 : 0);
    }
}

std::optional<WdbaseValue> WdbaseColumn::FromReal(double value) const
{
    if (!std::isfinite(value))
        return std::nullopt;
    switch (type) {
    case 'C': {
        char buffer[400];
        // Valid character columns have zero decimals, so 3.7 into width 8 gives "       4".
        std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
        return WdbaseValue::Text(buffer);
    }
    case 'N': {
        // Rounds half away from zero to the column's decimals: 3.14159 with 2 decimals gives 3.14,
        // and 2.5 with none gives the integer 3.
        const double scale = std::pow(10.0, decimals);
        const double rounded = std::round(value * scale) / scale;
        if (decimals > 0)
            return WdbaseValue::Real(rounded);
        // A rounded value at or beyond this magnitude is refused rather than cast.
        if (!(std::fabs(rounded) < 9223372036854775808.0))
            return std::nullopt;
        return WdbaseValue::Integer(static_cast<long long>(rounded));
    }
    default:
        return WdbaseValue::Integer(value != 0.0 ? 1 : 0);
    }
}

std::optional<WdbaseValue> WdbaseColumn::FromText(std::string_view text) const
{
    if (type != 'C')
        return std::nullopt;
    return WdbaseValue::Text(std::string(CutText(text, static_cast<size_t>(width))));
}

std::optional<long long> WdbaseColumn::ToInteger(const WdbaseValue& value) const
{
    return value.WholeNumber();
}

std::optional<double> WdbaseColumn::ToReal(const WdbaseValue& value) const
{
    return value.Number();
}

std::optional<bool> WdbaseColumn::ToBool(const WdbaseValue& value) const
{
    // A character column never reads as a boolean, even when its text holds a number.
    if (type == 'C')
        return std::nullopt;
    const auto number = value.Number();
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

std::string WdbaseColumn::ToText(const WdbaseValue& value) const
{
    return value.AsText(decimals);
}
