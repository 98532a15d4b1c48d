// Texts of the machine's display: general messages, messages of a stored
// cycle, and the table of translated messages.

#include "CMixerCommand.h"

#include "CommandHelpers.h"
#include "Frame.h"

#include <algorithm>
#include <cstring>

using kovrin::AnswerFields;
using kovrin::Hex;
using kovrin::InByteRange;
using kovrin::Put;

namespace {

// Display texts are exactly this long on the wire, left-justified.
constexpr size_t kDisplayTextLength = 16;

std::string Padded(const char* text)
{
    std::string padded(text);
    if (padded.size() < kDisplayTextLength)
        padded.append(kDisplayTextLength - padded.size(), ' ');
    return padded;
}

// Hands a received 16-character text to the caller, who must have room for it.
int CopyDisplayText(int result, int maxLength, const std::string& received, char* text)
{
    if (maxLength < static_cast<int>(received.size()))
        return PROT_PARAMETER_ERROR;
    kovrin::PutText(text, received);
    return result;
}

} // namespace

int CMixerCommand::ReadGeneralMessage(int index, int maxLength, char* text)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_GENERAL_MESSAGE, Hex(index, 1), &fields);
    fields.Skip(2);
    const std::string message = fields.TakeField(kDisplayTextLength);
    return CopyDisplayText(result, maxLength, message, text);
}

int CMixerCommand::SetGeneralMessage(int index, const char* text)
{
    if (text == nullptr)
        return PROT_NULL_POINTER;
    // A text that does not fit the display is left out, not refused: callers
    // send all four messages in a row and one overlong text must not stop
    // the others.
    if (std::strlen(text) > kDisplayTextLength)
        return PROT_OK;
    return kovrin::Run(m_link.get(), SET_GENERAL_MESSAGE, Hex(index, 1) + Padded(text));
}

int CMixerCommand::ReadMessage(int sequence, int message, int maxLength, char* text)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_MESSAGE, Hex(sequence, 2) + Hex(message, 1), &fields);
    fields.Skip(3);
    const std::string received = fields.TakeField(kDisplayTextLength);
    return CopyDisplayText(result, maxLength, received, text);
}

int CMixerCommand::SetMessage(int sequence, int message, const char* text)
{
    if (text == nullptr)
        return PROT_NULL_POINTER;
    // No length check: a longer text is sent whole and the machine judges it.
    return kovrin::Run(m_link.get(), SET_MESSAGE, Hex(sequence, 2) + Hex(message, 1) + Padded(text));
}

int CMixerCommand::ReadTranslatedMessage(int index, int maxLength, char* text)
{
    if (!InByteRange(index))
        return PROT_PARAMETER_ERROR;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_TRANSLATED_MESS, Hex(index, 2), &fields);
    fields.Skip(2);
    const unsigned long length = fields.Hex(2);
    // Cut to what the caller has room for, never refused.
    const size_t wanted = std::min<unsigned long>(length, static_cast<unsigned long>(std::max(maxLength, 0)));
    kovrin::PutText(text, fields.TakeField(wanted));
    return result;
}

int CMixerCommand::SetTranslatedMessage(int index, const char* text)
{
    if (text == nullptr)
        return PROT_NULL_POINTER;
    const size_t length = std::strlen(text);
    if (!InByteRange(index) || length > kDisplayTextLength)
        return PROT_PARAMETER_ERROR;
    return kovrin::Run(m_link.get(), SET_TRANSLATED_MESS, Hex(index, 2) + Hex(length, 2) + text);
}

int CMixerCommand::ReadTranslatedMessageStruct(int* value1, int* value2)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_TRANSLATED_STRUCT, "", &fields);
    Put(value1, fields.Hex(2));
    Put(value2, fields.Hex(2));
    return result;
}
