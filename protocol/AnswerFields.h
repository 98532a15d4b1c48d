#pragma once

#include <cstddef>
#include <string>

namespace kovrin {

// The data part of an answer, cut into fields from the left. Every command
// method reads its answer through this one helper, so a short or empty data
// part (a failed command) simply yields empty fields and zeros.
class AnswerFields {
public:
    AnswerFields() = default;
    explicit AnswerFields(std::string data) : m_data(std::move(data)) {}

    // Removes and returns the next n characters (fewer if fewer remain).
    std::string TakeField(size_t n);
    // The next n characters read as unsigned hexadecimal: the leading
    // hexadecimal digits count, reading stops at the first other character
    // (an empty or non-numeric field is 0).
    unsigned long Hex(size_t n);
    // The next n characters read as a decimal number, sign allowed.
    long Decimal(size_t n);
    void Skip(size_t n) { TakeField(n); }

    size_t Remaining() const { return m_data.size() - m_position; }

private:
    std::string m_data;
    size_t m_position = 0;
};

} // namespace kovrin
