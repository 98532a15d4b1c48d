/*
 * Holds one SQLite column value as a variant of nothing, a 64-bit integer, a real or a text, read
 * from a result row by FromRow and bound back to a statement by Bind. Number and WholeNumber both
 * read texts through ParseNumber, so a text such as " 42 " counts as the integer 42 and an
 * all-space text as 0. WholeNumber keeps integers and integer texts exact and goes through a
 * double only for reals and real texts. AsText writes integers exactly and reals with a fixed
 * count of decimals.
 */
#include "WdbaseValue.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Trimmed(const std::string& text)
{
    // Only the space character is stripped, not tabs or line ends; a text of nothing but spaces
    // gives an empty result.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Whole integer texts are read exactly (ids beyond the precision of a double
// must survive), anything else as a real number.
std::optional<std::variant<long long, double>> ParseNumber(const std::string& raw)
{
    const std::string text = Trimmed(raw);
    // An empty or all-space text reads as integer 0, the same value a missing value gets in
    // Number.
    if (text.empty())
        return std::variant<long long, double>(0LL);
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long whole = std::strtoll(begin, &end, 10);
    // strtoll must use up the whole text without overflow: "12.5" stops at the dot and
    // "99999999999999999999" sets ERANGE, so both go on to be read as reals.
    if (errno == 0 && *end == '\0')
        return std::variant<long long, double>(whole);
    errno = 0;
    const double real = std::strtod(begin, &end);
    // Trailing characters, a real out of range and the texts strtod accepts for infinity or
    // not-a-number are all refused, so a parsed real is always finite.
    if (errno != 0 || *end != '\0' || !std::isfinite(real))
        return std::nullopt;
    return std::variant<long long, double>(real);
}

} // namespace

WdbaseValue WdbaseValue::Integer(long long value)
{
    WdbaseValue v;
    v.m_value = value;
    return v;
}

WdbaseValue WdbaseValue::Real(double value)
{
    WdbaseValue v;
    v.m_value = value;
    return v;
}

WdbaseValue WdbaseValue::Text(std::string value)
{
    WdbaseValue v;
    v.m_value = std::move(value);
    return v;
}

WdbaseValue WdbaseValue::FromRow(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return Integer(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
        return Real(sqlite3_column_double(row, column));
    case SQLITE_NULL:
        return {};
    default: {
        // Text, or bytes put there by another tool: both read as text.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        const int size = sqlite3_column_bytes(row, column);
        // A null pointer, as for a zero-length value, gives an empty text.
        return Text(bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string());
    }
    }
}

bool WdbaseValue::Bind(sqlite3_stmt* statement, int index) const
{
    int rc = SQLITE_OK;
    // Each alternative goes to its own bind call; text is bound with SQLITE_TRANSIENT so SQLite
    // takes its own copy, and the empty variant binds NULL.
    if (const auto* i = std::get_if<long long>(&m_value))
        rc = sqlite3_bind_int64(statement, index, *i);
    else if (const auto* r = std::get_if<double>(&m_value))
        rc = sqlite3_bind_double(statement, index, *r);
    else if (const auto* t = std::get_if<std::string>(&m_value))
        rc = sqlite3_bind_text(statement, index, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    else
        rc = sqlite3_bind_null(statement, index);
    return rc == SQLITE_OK;
}

std::optional<double> WdbaseValue::Number() const
{
    if (const auto* i = std::get_if<long long>(&m_value))
        return static_cast<double>(*i);
    if (const auto* r = std::get_if<double>(&m_value))
        return *r;
    if (const auto* t = std::get_if<std::string>(&m_value)) {
        const auto parsed = ParseNumber(*t);
        if (!parsed)
            return std::nullopt;
        return std::visit([](auto n) { return static_cast<double>(n); }, *parsed);
    }
    // Only the empty variant reaches here: a missing value counts as 0.
    return 0.0;
}

std::optional<long long> WdbaseValue::WholeNumber() const
{
    if (const auto* i = std::get_if<long long>(&m_value))
        return *i;
    if (const auto* t = std::get_if<std::string>(&m_value)) {
        const auto parsed = ParseNumber(*t);
        // An integer text is returned exactly, so "9007199254740993" keeps the last digit a double
        // would lose.
        if (parsed && std::holds_alternative<long long>(*parsed))
            return std::get<long long>(*parsed);
    }
    // Reals, real texts and the empty variant arrive here; a NaN fails the range test below
    // because every comparison with it is false.
    const auto number = Number();
    // 2^63 as a double is the first value that does not fit a long long.
    if (!number || !(std::fabs(*number) < 9223372036854775808.0))
        return std::nullopt;
    // trunc cuts toward zero: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<long long>(std::trunc(*number));
}

std::string WdbaseValue::AsText(int decimals) const
{
    if (const auto* t = std::get_if<std::string>(&m_value))
        return *t;
    if (const auto* i = std::get_if<long long>(&m_value))
        return std::to_string(*i);
    if (const auto* r = std::get_if<double>(&m_value)) {
        char buffer[64];
        // With decimals 2 a real of 3.14159 is written as "3.14"; a negative count acts as if no
        // precision were given, which is 6 places.
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, *r);
        return buffer;
    }
    // The empty variant is written as an empty text.
    return {};
}
