// The streamed JSON of the project reports must be, byte for byte, what
// QJsonDocument writes for the same document: scripts compare reports as
// text. Every case here is written both ways and compared.

#include "jsonstream.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// Runs the given writes against a JsonStream whose every emitted piece is appended to one buffer,
// and calls Finish before the buffer is returned as the whole document.
std::string Streamed(const std::function<void(JsonStream&)>& write)
{
    QByteArray out;
    JsonStream json([&](const QByteArray& bytes) { out += bytes; });
    write(json);
    json.Finish();
    return out.toStdString();
}

// What the tool printed before reports were streamed: Qt's indented text
// without its final line end.
std::string QtWrites(const QJsonObject& object)
{
    // chopped(1) drops the line end Qt puts after the closing brace.
    return QJsonDocument(object).toJson(QJsonDocument::Indented).chopped(1).toStdString();
}

QString Units(std::initializer_list<char16_t> units)
{
    // Texts are built from raw UTF-16 code units so that unpaired surrogates can be placed, which
    // fromUtf8 would not produce.
    QString text;
    for (char16_t unit : units)
        text += QChar(unit);
    return text;
}

} // namespace

TEST(JsonStream, WritesValuesAsQtDoes)
{
    // The cases cover string escapes, surrogates, the 64-bit integer limits, integers and doubles
    // of equal value, non-finite doubles and nested containers, each compared with Qt's rendering.
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        QJsonValue value;
    } cases[] = {
        {"empty string", QString()},
        {"escapes", QStringLiteral("quote \" backslash \\ slash / del \x7f")},
        {"control characters", QString::fromLatin1("\b\f\n\r\t\x01\x1f", 7)},
        {"two- and three-byte UTF-8", QString::fromUtf8("Rührphase \u07ff \u0800 \u20ac \uffff")},
        {"surrogate pair", QString::fromUtf8("mix \U0001F600")},
        {"lone high surrogate at the end", Units({'a', 0xD83D})},
        {"high surrogate before a letter", Units({0xD83D, 'b'})},
        {"lone low surrogate", Units({0xDE00, 'c'})},
        {"zero", 0},
        {"negative", -1},
        {"largest 64-bit", std::numeric_limits<qint64>::max()},
        {"smallest 64-bit", std::numeric_limits<qint64>::min()},
        {"large integer", qint64(10000000000)},
        {"same value as a double", 1e10},
        {"id with no cycle", qint64(4294967295u)},
        {"fraction", 0.1},
        {"float widened", double(0.1f)},
        {"negative zero", -0.0},
        {"huge", 1e21},
        {"tiny", 1e-7},
        {"whole double", 250.0},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", infinity},
        {"minus infinity", -infinity},
        {"true", true},
        {"false", false},
        {"null", QJsonValue()},
        {"empty array", QJsonArray()},
        {"empty object", QJsonObject()},
        {"nested", QJsonArray{QJsonArray{}, QJsonObject{{"x", QJsonArray{1, QJsonObject{}}}}, "end"}},
        {"keys to escape and order", QJsonObject{{"b\"", 1}, {QString::fromUtf8("\u00e9"), 2}, {"A", 3}, {"a", 4}}},
    };
    for (const auto& c : cases) {
        // Each value goes in once as an object member and twice as array elements, so both member
        // and element output are checked, along with the comma between elements.
        const QJsonObject document{{"value", c.value}, {"list", QJsonArray{c.value, c.value}}};
        EXPECT_EQ(Streamed([&](JsonStream& json) { json.Value(document); }), QtWrites(document)) << c.what;
    }
}

// Object mixes held members with members streamed by callbacks; the streamed "a", "c" and "e" must
// land among the held "b" and "d" in sorted key order, as in the document Qt writes.
TEST(JsonStream, StreamedMembersTakeTheirPlaceInKeyOrder)
{
    const QJsonObject held{{"b", 1}, {"d", QJsonObject{{"k", true}}}};
    const auto list = [](JsonStream& json, int count) {
        json.BeginArray();
        for (int i = 0; i < count; ++i)
            json.Value(QJsonObject{{"i", i}});
        json.EndArray();
    };
    const std::string streamed = Streamed([&](JsonStream& json) {
        json.Object(held, {{"a", [&] { list(json, 2); }},
                           {"c", [&] { list(json, 0); }},
                           {"e", [&] { json.Object({}, {{"inner", [&] { list(json, 1); }}}); }}});
    });
    QJsonObject whole = held;
    whole.insert("a", QJsonArray{QJsonObject{{"i", 0}}, QJsonObject{{"i", 1}}});
    whole.insert("c", QJsonArray{});
    whole.insert("e", QJsonObject{{"inner", QJsonArray{QJsonObject{{"i", 0}}}}});
    EXPECT_EQ(streamed, QtWrites(whole));
}

// 40000 items make a long document whose text must still match Qt's exactly.
TEST(JsonStream, LongDocumentsLeaveInPiecesAsTheyAreWritten)
{
    int pieces = 0;
    qsizetype largestPiece = 0;
    QByteArray out;
    JsonStream json([&](const QByteArray& bytes) {
        out += bytes;
        largestPiece = std::max(largestPiece, bytes.size());
        ++pieces;
    });
    QJsonArray whole;
    json.BeginArray();
    for (int i = 0; i < 40000; ++i) {
        const QJsonObject item{{"id", i}, {"description", QStringLiteral("Phase %1").arg(i)}};
        json.Value(item);
        whole.append(item);
    }
    json.EndArray();
    json.Finish();
    EXPECT_EQ(out.toStdString(), QJsonDocument(whole).toJson(QJsonDocument::Indented).chopped(1).toStdString());
    // More than 20 pieces, each below 128 KiB, show that output leaves in bounded pieces while it
    // is written.
    EXPECT_GT(pieces, 20);
    EXPECT_LT(largestPiece, 128 * 1024);
}
