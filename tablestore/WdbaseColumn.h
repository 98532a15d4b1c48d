#ifndef DORSEL_WDBASECOLUMN_H
#define DORSEL_WDBASECOLUMN_H

#include "WdbaseValue.h"

#include <optional>
#include <string>
#include <string_view>

// A column of a record table with its record-database type:
//   C  character, at most `width` bytes;
//   N  numeric, kept with `decimals` decimals;
//   L  logical, 0 or 1.
// It turns what the typed writers hand in into the value stored, and stored
// values back into what the typed readers return.
struct WdbaseColumn
{
    std::string name;
    char type = 'C';
    int width = 0;
    int decimals = 0;

    // Column names reach SQL (quoted), so only plain record-database names are
    // accepted: a letter, then letters, digits or '_', ten at most (table
    // and index names follow the same rule, with more room).
    static bool IsValidName(std::string_view name, size_t maxLength = 10);
    bool IsValid() const;
    bool NameIs(std::string_view other) const;

    // Declared type carrying the letter, width and decimals, e.g.
    // CHARACTER(5), NUMERIC(8,3), LOGICAL(1).
    std::string SqlType() const;
    WdbaseValue Blank() const;

    // Numbers into a character column are right-aligned in its width, so that
    // "%5ld" keys find ids. A number is never cut: one needing more places
    // than the width is stored whole.
    std::optional<WdbaseValue> FromInteger(long long value) const;
    std::optional<WdbaseValue> FromReal(double value) const;
    // Character columns only; the text is cut to the width.
    std::optional<WdbaseValue> FromText(std::string_view text) const;

    std::optional<long long> ToInteger(const WdbaseValue& value) const;
    std::optional<double> ToReal(const WdbaseValue& value) const;
    // Numeric and logical columns: non-zero is true.
    std::optional<bool> ToBool(const WdbaseValue& value) const;
    std::string ToText(const WdbaseValue& value) const;
};

#endif
