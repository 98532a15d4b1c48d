#ifndef DORSEL_WDBASEVALUE_H
#define DORSEL_WDBASEVALUE_H

#include <sqlite3.h>

#include <optional>
#include <string>
#include <variant>

// One stored column value of the current record, as SQLite keeps it.
class WdbaseValue
{
public:
    WdbaseValue() = default;
    static WdbaseValue Integer(long long value);
    static WdbaseValue Real(double value);
    static WdbaseValue Text(std::string value);
    static WdbaseValue FromRow(sqlite3_stmt* row, int column);

    bool Bind(sqlite3_stmt* statement, int index) const;

    // The value as a number: integers and reals as they are, texts when they
    // hold nothing but a number (blanks around it allowed), an empty text or
    // a missing value as 0.
    std::optional<double> Number() const;
    // The same, cut toward zero; empty when it does not fit.
    std::optional<long long> WholeNumber() const;
    // Texts as they are, numbers written out, reals with the given decimals.
    std::string AsText(int decimals) const;

private:
    std::variant<std::monostate, long long, double, std::string> m_value;
};

#endif
