// Display texts against the simulated machine: padding, the length rules of
// each kind of message, and round trips.

#include "SimulatorFixture.h"


#include <gtest/gtest.h>

#include <cstring>

using Names = std::vector<std::string>;

namespace {

// Adds no members of its own. OpenLink, TakeRequests and Memory below come from
// DirectSimulatorTest.
class MessageTest : public DirectSimulatorTest {};

} // namespace

TEST_F(MessageTest, GeneralMessagesArePaddedToSixteen)
{
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.SetGeneralMessage(2, "HELLO"), PROT_OK);
    EXPECT_EQ(mixer.SetGeneralMessage(3, "12345678901234567"), PROT_OK);   // too long: left out
    EXPECT_EQ(mixer.SetGeneralMessage(0, "1234567890123456"), PROT_OK);
    // Each request is "SG " plus the slot digit plus the text padded with spaces to sixteen:
    // "HELLO" gets 11 spaces and the sixteen-character text none. The seventeen-character call
    // returned PROT_OK yet sent no request.
    EXPECT_EQ(TakeRequests(), (Names{"SG 2HELLO           ", "SG 01234567890123456"}));

    char text[101];
    EXPECT_EQ(mixer.ReadGeneralMessage(2, 100, text), PROT_OK);
    EXPECT_STREQ(text, "HELLO           ");   // padding included
    EXPECT_EQ(mixer.ReadGeneralMessage(0, 16, text), PROT_OK);
    EXPECT_STREQ(text, "1234567890123456");
    std::strcpy(text, "untouched");
    // A length of 15 is one short of the sixteen stored characters, so the call returns
    // PROT_PARAMETER_ERROR and copies nothing into text.
    EXPECT_EQ(mixer.ReadGeneralMessage(0, 15, text), PROT_PARAMETER_ERROR);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(TakeRequests().size(), 3u);   // the refused read was made
}

TEST_F(MessageTest, SequenceMessages)
{
    CMixerCommand& mixer = OpenLink();
    // Slot 3's sequence must exist before its messages are written, so a failure here ends the
    // test.
    ASSERT_EQ(mixer.SetSequence(3, 10, 2, 300, 50, nullptr), PROT_OK);
    EXPECT_EQ(mixer.SetMessage(3, 1, "MIX ME"), PROT_OK);
    char text[256];
    EXPECT_EQ(mixer.ReadMessage(3, 1, 255, text), PROT_OK);
    // "MIX ME" has 6 characters and comes back with 10 spaces, padded to sixteen like a general
    // message.
    EXPECT_STREQ(text, "MIX ME          ");
    std::strcpy(text, "untouched");
    EXPECT_EQ(mixer.ReadMessage(3, 1, 10, text), PROT_PARAMETER_ERROR);
    EXPECT_STREQ(text, "untouched");
    TakeRequests();
    // No length check: a longer text goes out whole.
    mixer.SetMessage(3, 2, "ABCDEFGHIJKLMNOPQRST");
    // "SM " plus the two-digit slot "03", the message number "2" and all twenty characters.
    EXPECT_EQ(TakeRequests(), Names{"SM 032ABCDEFGHIJKLMNOPQRST"});
}

TEST_F(MessageTest, TranslatedMessagesCarryTheirLength)
{
    // Set before OpenLink, so the machine reports 0x55 messages of at most 16 characters when the
    // struct is read at the end.
    Memory([](mixersim::MachineMemory& m) {
        m.translatedCapacity = 0x55;
        m.translatedMaxLength = 16;
    });
    CMixerCommand& mixer = OpenLink();
    EXPECT_EQ(mixer.SetTranslatedMessage(10, "ABC"), PROT_OK);
    EXPECT_EQ(mixer.SetTranslatedMessage(11, "TWELVE CHARS"), PROT_OK);
    // Slot and text length follow as two hex digits each: slot 10 is "0A" and "ABC" gives "03",
    // slot 11 is "0B" and twelve characters give "0C". No padding is added.
    EXPECT_EQ(TakeRequests(), (Names{"Sm 0A03ABC", "Sm 0B0CTWELVE CHARS"}));

    char text[256];
    EXPECT_EQ(mixer.ReadTranslatedMessage(10, 255, text), PROT_OK);
    EXPECT_STREQ(text, "ABC");
    char small[6];
    EXPECT_EQ(mixer.ReadTranslatedMessage(11, 5, small), PROT_OK);   // cut, not refused
    // small has room for 5 characters and the terminator, so only the first five of "TWELVE CHARS"
    // are copied.
    EXPECT_STREQ(small, "TWELV");

    // 256 is one past the largest value two hex digits carry. Seventeen characters exceed the
    // maximum length of 16, a negative slot is refused, and a null text gets its own code.
    EXPECT_EQ(mixer.SetTranslatedMessage(256, "A"), PROT_PARAMETER_ERROR);
    EXPECT_EQ(mixer.SetTranslatedMessage(1, "12345678901234567"), PROT_PARAMETER_ERROR);
    EXPECT_EQ(mixer.ReadTranslatedMessage(-1, 10, text), PROT_PARAMETER_ERROR);
    EXPECT_EQ(mixer.SetTranslatedMessage(1, nullptr), PROT_NULL_POINTER);
    TakeRequests();

    int count = 0, longest = 0;
    EXPECT_EQ(mixer.ReadTranslatedMessageStruct(&count, &longest), PROT_OK);
    EXPECT_EQ(count, 0x55);
    EXPECT_EQ(longest, 16);
    // Only the mnemonic is sent for the struct read.
    EXPECT_EQ(TakeRequests(), Names{"Dm "});
}
