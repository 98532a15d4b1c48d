#include "jsonstream.h"

#include <QCborValue>
#include <QJsonArray>
#include <QLocale>

#include <cmath>

namespace {

constexpr qsizetype kFlushSize = 64 * 1024;
constexpr int kIndentWidth = 4;

char HexDigit(uint value)
{
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

void AppendUnicodeEscape(QByteArray& out, char16_t unit)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += HexDigit((unit >> shift) & 0xf);
}

// Qt's escaping: the two-character forms where JSON has them, \u00XX for the
// other control characters, UTF-8 for everything else, and \uXXXX for a
// surrogate that has no partner (UTF-8 cannot carry it).
void AppendEscaped(QByteArray& out, const QString& text)
{
    const char16_t* unit = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\') {
            out += char(u);
            continue;
        }
        switch (u) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (u < 0x20) {
            AppendUnicodeEscape(out, u);
        } else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit)) {
            const char32_t code = QChar::surrogateToUcs4(u, *unit++);
            out += char(0xf0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3f));
            out += char(0x80 | ((code >> 6) & 0x3f));
            out += char(0x80 | (code & 0x3f));
        } else if (QChar::isSurrogate(u)) {
            AppendUnicodeEscape(out, u);
        } else if (u < 0x800) {
            out += char(0xc0 | (u >> 6));
            out += char(0x80 | (u & 0x3f));
        } else {
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        }
    }
}

}  // namespace

JsonStream::JsonStream(Sink sink)
    : sink(std::move(sink))
{
    pending.reserve(kFlushSize + 4096);
}

void JsonStream::Indent(int levels)
{
    pending.append(qsizetype(levels) * kIndentWidth, ' ');
}

// Every value but the first of its object or array starts after a comma, and
// every value in an array on a line of its own; a member's value follows its
// key on the same line.
void JsonStream::BeforeValue()
{
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (items.empty())
        return;
    pending += items.back()++ > 0 ? ",\n" : "";
    Indent(int(items.size()));
}

void JsonStream::Key(const QString& key)
{
    BeforeValue();
    pending += '"';
    AppendEscaped(pending, key);
    pending += "\": ";
    afterKey = true;
}

void JsonStream::Begin(char bracket)
{
    BeforeValue();
    pending += bracket;
    pending += '\n';
    items.push_back(0);
}

// An empty object or array keeps its line break: "[", newline, "]".
void JsonStream::End(char bracket)
{
    if (items.back() > 0)
        pending += '\n';
    items.pop_back();
    Indent(int(items.size()));
    pending += bracket;
    FlushWhenFull();
}

void JsonStream::BeginObject() { Begin('{'); }
void JsonStream::EndObject() { End('}'); }
void JsonStream::BeginArray() { Begin('['); }
void JsonStream::EndArray() { End(']'); }

void JsonStream::String(const QString& text)
{
    pending += '"';
    AppendEscaped(pending, text);
    pending += '"';
}

void JsonStream::Value(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        Object(value.toObject(), {});
        return;
    case QJsonValue::Array:
        BeginArray();
        for (const QJsonValue& item : value.toArray())
            Value(item);
        EndArray();
        return;
    default:
        break;
    }
    BeforeValue();
    switch (value.type()) {
    case QJsonValue::Bool:
        pending += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        // A JSON number is an integer or a double underneath, and Qt writes
        // them differently (10000000000 against 1e+10).
        const QCborValue number = QCborValue::fromJsonValue(value);
        const double d = value.toDouble();
        if (number.isInteger())
            pending += QByteArray::number(number.toInteger());
        else if (std::isfinite(d))
            pending += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        else
            pending += "null";
        break;
    }
    case QJsonValue::String:
        String(value.toString());
        break;
    default:
        pending += "null";
        break;
    }
}

void JsonStream::Object(const QJsonObject& members, const StreamedMembers& streamed)
{
    BeginObject();
    auto next = streamed.begin();
    const auto writeStreamedBefore = [&](const QString* key) {
        for (; next != streamed.end() && (key == nullptr || next->first < *key); ++next) {
            Key(next->first);
            next->second();
        }
    };
    for (auto member = members.begin(); member != members.end(); ++member) {
        const QString key = member.key();
        writeStreamedBefore(&key);
        Key(key);
        Value(member.value());
    }
    writeStreamedBefore(nullptr);
    EndObject();
}

void JsonStream::FlushWhenFull()
{
    if (pending.size() >= kFlushSize)
        Finish();
}

void JsonStream::Finish()
{
    if (pending.isEmpty())
        return;
    sink(pending);
    pending.resize(0); // keeps the allocation for the next piece
}
