#pragma once

// Small helpers shared by the command methods.

#include "AnswerFields.h"
#include "CMixerCommand.h"
#include "MixerLink.h"

#include <cstring>
#include <string>

namespace kovrin {

// Runs a command on a link that may be missing (a moved-from CMixerCommand):
// without a link the result is 102 and every field reads empty.
inline int Run(MixerLink* link, int index, const std::string& data, AnswerFields* fields)
{
    if (link == nullptr) {
        *fields = AnswerFields();
        return PROT_NO_REPONSE;
    }
    return link->Run(index, data, fields);
}

// The same for a command whose answer carries nothing the caller reads.
inline int Run(MixerLink* link, int index, const std::string& data)
{
    AnswerFields unused;
    return Run(link, index, data, &unused);
}

// Writes an optional output.
template <class Output, class Value>
void Put(Output* output, Value value)
{
    if (output != nullptr)
        *output = static_cast<Output>(value);
}

// Copies a text field into a caller's buffer and terminates it.
inline void PutText(char* output, const std::string& text)
{
    if (output == nullptr)
        return;
    std::memcpy(output, text.data(), text.size());
    output[text.size()] = '\0';
}

inline bool InByteRange(int value)
{
    return value >= 0 && value <= 255;
}

} // namespace kovrin
