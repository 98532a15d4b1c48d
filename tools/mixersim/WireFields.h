// Reading request data parts and writing answer data parts field by field,
// the way the machine does: fixed-width hexadecimal (or decimal) numbers and
// fixed-width texts, cut from the left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mixersim {

class FieldReader {
public:
    explicit FieldReader(std::string_view data) : rest_(data) {}

    // Each takes exactly `width` characters; false (and nothing taken) when
    // fewer remain or they are not of the expected kind.
    bool hex(std::size_t width, uint32_t& value);
    bool decimal(std::size_t width, uint32_t& value);
    // A field made only of '#' asks the machine to keep its stored value:
    // `value` stays as it is and true is returned.
    bool hexOrKeep(std::size_t width, uint32_t& value);
    bool text(std::size_t width, std::string& value);

    std::string_view rest() const { return rest_; }
    std::size_t remaining() const { return rest_.size(); }

private:
    std::string_view rest_;
};

// `value` as `width` upper-case hexadecimal digits; higher digits that do not
// fit are dropped, as a fixed-width field on the wire does.
std::string hexField(uint64_t value, int width);
// `value` as `width` decimal digits (higher digits dropped).
std::string decimalField(uint32_t value, int width);
// `text` cut or padded with `pad` to exactly `width` characters.
std::string textField(std::string_view text, std::size_t width, char pad = ' ');

}  // namespace mixersim
