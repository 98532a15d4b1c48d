// Display texts: the four general messages, the messages of each stored
// sequence (16 characters on the wire, padding included) and the table of
// translated messages, which carry their own length.
#include "MachineCommands.h"
#include "ResultCodes.h"
#include "WireFields.h"

#include <algorithm>

namespace mixersim {

namespace {

// The width on the wire of general and sequence messages. storedText sizes every stored text to
// it, so a short or empty text still answers 16 characters.
constexpr std::size_t kMessageLength = 16;
constexpr std::size_t kTranslatedField = 16;

// A message slot never written reads as blanks.
std::string storedText(const std::string& text) { return textField(text, kMessageLength); }

// The request is a single hex digit naming the slot. The answer is that index as two hex
// characters, the 16-character text, then a trailing "0". For example, request "3" answers "03",
// the text, "0".
Reply readGeneralMessage(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t index = 0;
    // The length is checked before the format, so a request that is both too long and malformed
    // reports kLength.
    if (data.size() != 1)
        return refuse(result::kLength);
    if (!fields.hex(1, index))
        return refuse(result::kFormat);
    if (index >= context.memory.generalMessages.size())
        return refuse(result::kOutOfRange);
    // Two reserved characters (the index) before the text, one after it.
    return answer(hexField(index, 2) + storedText(context.memory.generalMessages[index]) + "0");
}

// The request is 17 characters: one hex index digit, then exactly 16 characters of text, which are
// stored as they came.
Reply setGeneralMessage(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t index = 0;
    std::string text;
    if (data.size() != 1 + kMessageLength)
        return refuse(result::kLength);
    if (!fields.hex(1, index) || !fields.text(kMessageLength, text))
        return refuse(result::kFormat);
    if (index >= context.memory.generalMessages.size())
        return refuse(result::kOutOfRange);
    context.memory.generalMessages[index] = text;
    return answer({});
}

// The request is a two-hex-digit sequence number and a one-hex-digit message number. The answer
// echoes those three request characters and then the text, so "0A2" answers "0A2" followed by 16
// characters.
Reply readSequenceMessage(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t number = 0, message = 0;
    if (data.size() != 3)
        return refuse(result::kLength);
    if (!fields.hex(2, number) || !fields.hex(1, message))
        return refuse(result::kFormat);
    const SequenceMemory* sequence = storedSequence(context.memory, number);
    if (!sequence)
        return refuse(result::kNoSequence);
    // There is no range check on the message number. Any message not stored reads as an empty
    // text, which is then padded to blanks.
    const auto text = sequence->messages.find(static_cast<int>(message));
    return answer(std::string(data) + storedText(text != sequence->messages.end() ? text->second : ""));
}

// The text must be exactly one message long: the display has no room for
// more, and a shorter one is not what a client sends.
Reply setSequenceMessage(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t number = 0, message = 0;
    std::string text;
    if (data.size() != 3 + kMessageLength)
        return refuse(result::kLength);
    if (!fields.hex(2, number) || !fields.hex(1, message) || !fields.text(kMessageLength, text))
        return refuse(result::kFormat);
    SequenceMemory* sequence = storedSequence(context.memory, number);
    if (!sequence)
        return refuse(result::kNoSequence);
    // operator[] creates the entry when it is missing, so any message number from 0 to F can be
    // set on an existing sequence.
    sequence->messages[static_cast<int>(message)] = text;
    return answer({});
}

// The answer is the index, the length (at most 16) and the text field, each number as two hex
// characters. A stored "HALLO" at index 5 answers "05", "05", then the text padded to 16.
Reply readTranslated(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t index = 0;
    if (data.size() != 2)
        return refuse(result::kLength);
    if (!fields.hex(2, index))
        return refuse(result::kFormat);
    if (static_cast<int>(index) >= context.memory.translatedCapacity)
        return refuse(result::kOutOfRange);
    const auto found = context.memory.translatedMessages.find(static_cast<int>(index));
    const std::string text = found != context.memory.translatedMessages.end() ? found->second : std::string();
    const std::size_t length = std::min(text.size(), kTranslatedField);
    return answer(hexField(index, 2) + hexField(length, 2) + textField(text, kTranslatedField));
}

// The request is a two-hex-digit index, a two-hex-digit length, then exactly that many characters.
// For example, "0305ABCDE" stores "ABCDE" at index 3.
Reply setTranslated(MachineContext& context, std::string_view data)
{
    FieldReader fields(data);
    uint32_t index = 0, length = 0;
    if (data.size() < 4)
        return refuse(result::kLength);
    if (!fields.hex(2, index) || !fields.hex(2, length))
        return refuse(result::kFormat);
    // This is checked before the range and the limit, so a request whose text does not match its
    // declared length reports kLength even when its index is also out of range.
    if (fields.remaining() != length)
        return refuse(result::kLength);
    if (static_cast<int>(index) >= context.memory.translatedCapacity)
        return refuse(result::kOutOfRange);
    // The limit is the smaller of the machine's own maximum and the 16-character field that
    // readTranslated answers with.
    if (static_cast<int>(length) > std::min<int>(context.memory.translatedMaxLength, kTranslatedField))
        return refuse(result::kValue);
    context.memory.translatedMessages[static_cast<int>(index)] = std::string(fields.rest());
    return answer({});
}

// Takes no data. Both settings are clamped to 0..255 so that each fits in two hex digits.
Reply translatedInfo(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    const MachineMemory& m = context.memory;
    const auto capped = [](int value) { return static_cast<uint32_t>(std::clamp(value, 0, 255)); };
    return answer(hexField(capped(m.translatedCapacity), 2) + hexField(capped(m.translatedMaxLength), 2));
}

}  // namespace

// Mnemonics are case-sensitive, so "RM" and "Rm" reach different handlers.
void addMessageCommands(HandlerMap& handlers)
{
    handlers["RG"] = readGeneralMessage;
    handlers["SG"] = setGeneralMessage;
    handlers["RM"] = readSequenceMessage;
    handlers["SM"] = setSequenceMessage;
    handlers["Rm"] = readTranslated;
    handlers["Sm"] = setTranslated;
    handlers["Dm"] = translatedInfo;
}

}  // namespace mixersim
