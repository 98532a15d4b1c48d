/*
 * Cuts an answer's data part into fields from the left: TakeField moves one shared position
 * forward, never past the end, and Hex and Decimal each parse the field they take, stopping at its
 * first non-digit.
 */
#include "AnswerFields.h"

#include "Frame.h"

#include <algorithm>

namespace kovrin {

std::string AnswerFields::TakeField(size_t n)
{
    // Clamping keeps substr inside the string, so a short answer gives a short or empty field.
    const size_t length = std::min(n, Remaining());
    std::string field = m_data.substr(m_position, length);
    m_position += length;
    return field;
}

unsigned long AnswerFields::Hex(size_t n)
{
    // Fields are at most 8 digits wide, so the value always fits 32 bits.
    unsigned long value = 0;
    for (char c : TakeField(n)) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    return value;
}

long AnswerFields::Decimal(size_t n)
{
    const std::string field = TakeField(n);
    size_t i = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (negative || (!field.empty() && field[0] == '+'))
        i = 1;
    long value = 0;
    // Digits stop at the first other character: "-12x" gives -12, and "+" alone gives 0.
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

} // namespace kovrin
