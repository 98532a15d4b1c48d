/*
 * Checks the helpers that move a number between a line edit and a variable in either direction.
 * Reading (FromWidget) parses the field's text, or the text given as the last argument when no
 * widget is passed. It checks the number against an inclusive minimum and maximum. On refusal it
 * leaves the variable untouched and sets the message to the shared prefix plus the range in the
 * field's shown format. Writing (ToWidget) formats the value into the field and leaves the message
 * empty.
 */
#include "common/fieldexchange.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Every refusal message is this text followed by the range, formatted as the field shows its
// values, e.g. (70~400) or (50.00~250.00).
const QString Prefix = QStringLiteral("Invalid value. Enter a value within the range ");

// What the user typed, and what the field takes from it or why it refuses.
struct WholeCase
{
    const char* typed;
    bool accepted;
    qint64 value;
    // value is compared only for accepted cases, range only for refused ones.
    const char* range;
};

TEST(FieldExchange, WholeNumbersAreReadInFullAndRefusedOutsideTheirRange)
{
    QLineEdit field;
    const WholeCase clamping[] = {
        {"70", true, 70, nullptr},
        {" 400 ", true, 400, nullptr},
        {"69", false, 0, "(70~400)"},
        {"500", false, 0, "(70~400)"},
        {"", false, 0, "(70~400)"},
        {"12kg", false, 0, "(70~400)"},
        // 65606 would wrap to 70 in 16 bits.
        {"65606", false, 0, "(70~400)"},
        {"-70", false, 0, "(70~400)"},
    };
    for (const WholeCase& c : clamping) {
        field.setText(QLatin1String(c.typed));
        // 123 is no accepted case's value, so a 123 still there after a refusal shows the variable
        // was not written.
        quint16 value = 123;
        QString message;
        // Streaming the typed text names the failing case in the test output.
        EXPECT_EQ(ExchangeUInt16(&field, value, 70, 400, FieldDirection::FromWidget, message), c.accepted) << c.typed;
        EXPECT_EQ(value, c.accepted ? c.value : 123) << c.typed;
        EXPECT_EQ(message, c.accepted ? QString() : Prefix + QLatin1String(c.range)) << c.typed;
    }

    // A byte: 300 would be 44 in its low byte.
    quint8 address = 99;
    QString message;
    // With no widget, the text to read comes from the last argument.
    EXPECT_FALSE(ExchangeUInt8(nullptr, address, 0, 255, FieldDirection::FromWidget, message, QStringLiteral("300")));
    EXPECT_EQ(address, 99);
    EXPECT_EQ(message, Prefix + QStringLiteral("(0~255)"));

    quint32 id = 0;
    EXPECT_TRUE(
        ExchangeUInt32(nullptr, id, 1, 4294967294u, FieldDirection::FromWidget, message, QStringLiteral("4294967294")));
    EXPECT_EQ(id, 4294967294u);
    EXPECT_FALSE(
        ExchangeUInt32(nullptr, id, 1, 4294967294u, FieldDirection::FromWidget, message, QStringLiteral("4294967295")));
    EXPECT_EQ(message, Prefix + QStringLiteral("(1~4294967294)"));

    qint32 offset = 0;
    EXPECT_TRUE(ExchangeInt32(nullptr, offset, -10, 10, FieldDirection::FromWidget, message, QStringLiteral("-5")));
    EXPECT_EQ(offset, -5);
    EXPECT_FALSE(ExchangeInt32(nullptr, offset, -10, 10, FieldDirection::FromWidget, message, QStringLiteral("11")));
    EXPECT_EQ(message, Prefix + QStringLiteral("(-10~10)"));
}

TEST(FieldExchange, DecimalsCountAsShownAndSignedSpeedsCompareTheirMagnitude)
{
    QLineEdit field;
    float value = 0.0f;
    QString message;
    // Minimum 50, maximum 250, two decimals, and the last flag compares the value's magnitude with
    // the range, so -120 passes as 120 does.
    const FloatField speed{50.0f, 250.0f, 2, true};
    // 250.004 passes because it counts as shown with two decimals, 250.00, which is within the
    // maximum; 250.01 is not.
    for (const char* typed : {"-120", "120", "250.004", "50"}) {
        field.setText(QLatin1String(typed));
        EXPECT_TRUE(ExchangeFloat(&field, value, speed, FieldDirection::FromWidget, message)) << typed;
    }
    // The variable holds the last accepted text, 50.
    EXPECT_FLOAT_EQ(value, 50.0f);
    field.setText(QStringLiteral("-120"));
    ASSERT_TRUE(ExchangeFloat(&field, value, speed, FieldDirection::FromWidget, message));
    EXPECT_FLOAT_EQ(value, -120.0f);
    // -251 fails by magnitude and 49.99 is below the minimum; non-numeric and empty text get the
    // same message.
    for (const char* typed : {"250.01", "-251", "49.99", "fast", ""}) {
        field.setText(QLatin1String(typed));
        EXPECT_FALSE(ExchangeFloat(&field, value, speed, FieldDirection::FromWidget, message)) << typed;
        EXPECT_EQ(message, Prefix + QStringLiteral("(50.00~250.00)")) << typed;
    }
    // Without the magnitude rule a negative value is below the range.
    EXPECT_FALSE(
        ExchangeFloat(nullptr, value, {0.0f, 100.0f, 1}, FieldDirection::FromWidget, message, QStringLiteral("-5")));
    EXPECT_EQ(message, Prefix + QStringLiteral("(0.0~100.0)"));
    // A decimal comma is what a European keyboard types.
    EXPECT_TRUE(
        ExchangeFloat(nullptr, value, {0.0f, 100.0f, 2}, FieldDirection::FromWidget, message, QStringLiteral("1,5")));
    EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST(FieldExchange, ValuesGoToTheFieldInTheirShownFormat)
{
    QLineEdit field;
    QString unused;
    quint8 byte = 7;
    // Bounds of 0 and 0 do not stop 7 being written, since the range is checked only when reading
    // from the widget.
    EXPECT_TRUE(ExchangeUInt8(&field, byte, 0, 0, FieldDirection::ToWidget, unused));
    EXPECT_EQ(field.text(), QStringLiteral("7"));
    quint32 big = 4294967294u;
    ExchangeUInt32(&field, big, 0, 0, FieldDirection::ToWidget, unused);
    EXPECT_EQ(field.text(), QStringLiteral("4294967294"));
    float time = 1.275f;
    // 1.275f is stored slightly below 1.275, so two decimals show 1.27 rather than 1.28.
    ExchangeFloat(&field, time, {0, 0, 2}, FieldDirection::ToWidget, unused);
    EXPECT_EQ(field.text(), QStringLiteral("1.27"));
    EXPECT_EQ(unused, QString());
}

TEST(FieldExchange, FlagBitsAndRounding)
{
    quint32 flags = 0;
    SetFlagBit(flags, 0, true);
    SetFlagBit(flags, 31, true);
    SetFlagBit(flags, 32, true); // no such bit: nothing changes
    EXPECT_EQ(flags, 0x80000001u);
    SetFlagBit(flags, 0, false);
    EXPECT_EQ(flags, 0x80000000u);
    EXPECT_FLOAT_EQ(RoundToDecimals(1.23456f, 2), 1.23f);
    // EXPECT_FLOAT_EQ treats -0.0 and 0.0 as equal, so this checks only that the result rounds to
    // zero.
    EXPECT_FLOAT_EQ(RoundToDecimals(-0.005f, 1), -0.0f);
}

} // namespace
