// A small JSON value with a reader and a writer, enough for the simulator's
// state file and control lines. Numbers are doubles (exact for every 32-bit
// value the machine holds). Strings are byte strings: "\u00XX" escapes up to
// 0xFF stand for one 8-bit character, as the machine's display texts are
// 8-bit; the writer escapes every byte outside printable ASCII that way, so
// any text round-trips.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mixersim {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(int64_t value) : value_(static_cast<double>(value)) {}
    Json(uint32_t value) : value_(static_cast<double>(value)) {}
    Json(uint64_t value) : value_(static_cast<double>(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    // Callers check the type first; these never throw on the right type.
    bool asBool() const { return std::get<bool>(value_); }
    double asNumber() const { return std::get<double>(value_); }
    const std::string& asString() const { return std::get<std::string>(value_); }
    const Array& asArray() const { return std::get<Array>(value_); }
    const Object& asObject() const { return std::get<Object>(value_); }

    // Member of an object, or nullptr (also when this is not an object).
    const Json* find(const std::string& key) const;
    // Object member access; turns a null value into an empty object first.
    Json& operator[](const std::string& key);
    // Removes an object member; false when there was none.
    bool erase(const std::string& key);

    // One line, no spaces; or indented by `indent` spaces per level.
    std::string dump(int indent = -1) const;

    // The whole text must be one value (white space around it allowed).
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

private:
    void write(std::string& out, int indent, int level) const;

    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace mixersim
