/*
 * Reads and writes the Json value declared alongside. Parsing is a recursive descent by a Parser
 * holding the text, a read position and the first error: parseValue dispatches on the next
 * character to the object, array, string, literal or number readers, each advancing pos_ past what
 * it consumed, and document then allows only white space after the value. Writing walks the
 * variant through write, which uses the escape and number helpers and breaks lines only when an
 * indent is given.
 */
#include "Json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mixersim {

namespace {

// Nesting beyond this is not a state file or a control line; refusing it
// keeps a hostile control client from exhausting the stack.
constexpr int kMaxDepth = 64;

void writeString(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// Whole numbers below 1e15 print with no exponent or fraction, so 300 stays "300"; other finite
// values use 17 significant digits, enough for a double to read back equal; infinities and NaN
// become null.
void writeNumber(std::string& out, double value)
{
    char text[32];
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", value);
    else if (std::isfinite(value))
        std::snprintf(text, sizeof text, "%.17g", value);
    else
        std::snprintf(text, sizeof text, "null");
    out += text;
}

// A negative indent means single-line output, so neither a break nor padding is written.
void newline(std::string& out, int indent, int level)
{
    if (indent < 0)
        return;
    out += '\n';
    out.append(static_cast<std::size_t>(indent * level), ' ');
}

// Reached only for code points above 0xFF; 0x20AC, for example, takes the three-byte branch and
// yields E2 82 AC.
void appendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // The reported offset is where reading stopped, which for trailing text is its first non-space
    // character.
    std::optional<Json> document(std::string* error)
    {
        std::optional<Json> value = parseValue(0);
        skipSpace();
        // A failed value has already set the error, so only a successful value is checked for
        // leftover text.
        if (value && pos_ != text_.size())
            fail("unexpected text after the value");
        if (!error_.empty()) {
            if (error != nullptr)
                *error = error_ + " at offset " + std::to_string(pos_);
            return std::nullopt;
        }
        return value;
    }

private:
    // Only the first failure is kept; the calls made as the recursion unwinds do not overwrite it.
    void fail(const char* message)
    {
        if (error_.empty())
            error_ = message;
    }

    void skipSpace()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Consumes the word only on an exact match; substr clamps at the end, so a short tail compares
    // unequal instead of reading past the text.
    bool literal(std::string_view word)
    {
        if (text_.substr(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    std::optional<Json> parseValue(int depth)
    {
        // The top-level value is depth 0 and each array or object adds one; reading a value at
        // depth 65 fails.
        if (depth > kMaxDepth) {
            fail("nesting too deep");
            return std::nullopt;
        }
        skipSpace();
        if (pos_ >= text_.size()) {
            fail("unexpected end of text");
            return std::nullopt;
        }
        const char c = text_[pos_];
        if (c == '{')
            return parseObject(depth);
        if (c == '[')
            return parseArray(depth);
        if (c == '"') {
            std::optional<std::string> s = parseString();
            return s ? std::optional<Json>(Json(std::move(*s))) : std::nullopt;
        }
        // Only the word itself is consumed: "trueish" yields true and the following "ish" is then
        // refused by the caller.
        if (literal("true"))
            return Json(true);
        if (literal("false"))
            return Json(false);
        if (literal("null"))
            return Json();
        if (c == '-' || (c >= '0' && c <= '9'))
            return parseNumber();
        fail("unexpected character");
        return std::nullopt;
    }

    std::optional<Json> parseNumber()
    {
        const std::size_t start = pos_;
        if (text_[pos_] == '-')
            ++pos_;
        // Takes every character that can belong to a number, then lets strtod judge it; text
        // strtod does not consume in full is refused, so "1-2" fails instead of reading as 1.
        while (pos_ < text_.size() && std::string_view("0123456789.eE+-").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
        const std::string number(text_.substr(start, pos_ - start));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (end == nullptr || *end != '\0' || number == "-") {
            fail("malformed number");
            return std::nullopt;
        }
        return Json(value);
    }

    // Reads exactly four hex digits into code, in either case.
    bool hex4(uint32_t& code)
    {
        if (pos_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9') code |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') code |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') code |= static_cast<uint32_t>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    std::optional<std::string> parseString()
    {
        // Callers reach this only with pos_ on the opening quote.
        ++pos_;     // opening quote
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size())
                break;
            const char e = text_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t code = 0;
                if (!hex4(code)) {
                    fail("bad \\u escape");
                    return std::nullopt;
                }
                // A high surrogate must be followed at once by an escaped low one; D83D and DE00
                // combine as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (code >= 0xD800 && code < 0xDC00) {
                    uint32_t low = 0;
                    if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000) {
                        fail("bad surrogate pair");
                        return std::nullopt;
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                // Matching writeString, so such a byte round-trips unchanged; larger values are
                // stored as UTF-8.
                if (code <= 0xFF)
                    out += static_cast<char>(code);   // one 8-bit character
                else
                    appendUtf8(out, code);
                break;
            }
            default:
                fail("bad escape");
                return std::nullopt;
            }
        }
        fail("unterminated string");
        return std::nullopt;
    }

    std::optional<Json> parseArray(int depth)
    {
        ++pos_;
        Json::Array items;
        skipSpace();
        // The empty case is handled before the loop, so after a comma a value is required and
        // "[1,]" fails at the ']'.
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return std::optional<Json>(std::in_place, std::move(items));
        }
        for (;;) {
            std::optional<Json> item = parseValue(depth + 1);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return std::optional<Json>(std::in_place, std::move(items));
            }
            fail("expected ',' or ']'");
            return std::nullopt;
        }
    }

    std::optional<Json> parseObject(int depth)
    {
        ++pos_;
        Json::Object members;
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return std::optional<Json>(std::in_place, std::move(members));
        }
        for (;;) {
            skipSpace();
            // Member names must be quoted strings; parseString skips the opening quote itself.
            if (pos_ >= text_.size() || text_[pos_] != '"') {
                fail("expected a member name");
                return std::nullopt;
            }
            std::optional<std::string> key = parseString();
            if (!key)
                return std::nullopt;
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') {
                fail("expected ':'");
                return std::nullopt;
            }
            ++pos_;
            std::optional<Json> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            // A repeated member name keeps the last value given.
            members[*key] = std::move(*value);
            skipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return std::optional<Json>(std::in_place, std::move(members));
            }
            fail("expected ',' or '}'");
            return std::nullopt;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

// Returns a pointer to the stored member, not a copy; it stays valid until that member is erased
// or this value is replaced.
const Json* Json::find(const std::string& key) const
{
    if (!isObject())
        return nullptr;
    const Object& members = asObject();
    const auto found = members.find(key);
    return found != members.end() ? &found->second : nullptr;
}

Json& Json::operator[](const std::string& key)
{
    // Any non-object value, not only null, is replaced by an empty object before the member is
    // made.
    if (!isObject())
        value_ = Object{};
    return std::get<Object>(value_)[key];
}

bool Json::erase(const std::string& key)
{
    return isObject() && std::get<Object>(value_).erase(key) > 0;
}

std::string Json::dump(int indent) const
{
    std::string out;
    write(out, indent, 0);
    return out;
}

void Json::write(std::string& out, int indent, int level) const
{
    if (isNull()) {
        out += "null";
    } else if (isBool()) {
        out += asBool() ? "true" : "false";
    } else if (isNumber()) {
        writeNumber(out, asNumber());
    } else if (isString()) {
        writeString(out, asString());
    } else if (isArray()) {
        const Array& items = asArray();
        // A list of plain values stays on one line: a state file keeps its
        // parameter lines and version numbers readable that way.
        const bool flat = std::all_of(items.begin(), items.end(),
                                      [](const Json& item) { return !item.isArray() && !item.isObject(); });
        // With indent 2, [1, 2] stays on one line, while [[1], 2] puts each item on its own line
        // two spaces further in.
        const int itemIndent = flat ? -1 : indent;
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += (flat && indent >= 0) ? ", " : ",";
            newline(out, itemIndent, level + 1);
            items[i].write(out, indent, level + 1);
        }
        // Empty arrays print as [] because no closing break is added.
        if (!items.empty())
            newline(out, itemIndent, level);
        out += ']';
    } else {
        const Object& members = asObject();
        out += '{';
        bool first = true;
        // Members come out in std::map key order, so written keys are sorted whatever order they
        // were read in.
        for (const auto& [key, value] : members) {
            if (!first)
                out += ',';
            first = false;
            newline(out, indent, level + 1);
            writeString(out, key);
            out += indent < 0 ? ":" : ": ";
            value.write(out, indent, level + 1);
        }
        if (!members.empty())
            newline(out, indent, level);
        out += '}';
    }
}

// Each call uses a fresh Parser, so no position or error carries over between parses.
std::optional<Json> Json::parse(std::string_view text, std::string* error)
{
    return Parser(text).document(error);
}

}  // namespace mixersim
