/*
 * Lists the mnemonics the simulated mixer knows, each with its name, an answer length and an
 * optional count of leading request characters to echo. Lookups search the list, and a refused
 * command's data is built from the request and padded out.
 */
#include "CommandTable.h"

#include <algorithm>
#include <iterator>

namespace mixersim {

namespace {

constexpr CommandInfo kCommands[] = {
    {"RV", 21, "ReadVersion"},
    {"RO", 26, "ReadOptionMachine"},
    {"RG", 31, "ReadGeneralMessage"},
    {"RN", 32, "ReadNumberCycle"},
    {"RS", 28, "ReadSequence", 2},
    {"RM", 31, "ReadMessage", 3},
    {"RP", 25, "ReadProgram", 3},
    {"RF", 29, "ReadStatusPhisicsMachine"},
    {"RH", 32, "ReadEncoderParameters"},
    {"RE", 20, "ReadEncoder"},
    {"MS", 20, "ReadStatusMachine"},
    {"ES", 20, "ReadStatusError"},
    {"RL", 30, "ReadLine", 1},
    {"RI", 19, "ReadSequenceInExecution"},
    {"RR", 16, "ReadRpmVelocity"},
    {"SG", 12, "SetGeneralMessage"},
    {"SO", 12, "SetOptionMachine"},
    {"SN", 12, "SetNumberCycle"},
    {"SS", 12, "SetSequence"},
    {"SM", 12, "SetMessage"},
    {"SP", 12, "SetProgram"},
    {"SH", 12, "SetEncoderParameters"},
    {"SC", 12, "StartCycle"},
    {"AS", 12, "ControlStop"},
    {"AT", 12, "AltImmediate"},
    {"SPO", 12, "SetProgramOptions"},
    {"SSO", 12, "SetSequenceOptions"},
    {"SL", 18, "SetLine"},
    {"Wi", 12, "StartDownloadFw"},
    {"WI", 12, "DownloadFw"},
    {"Rc", 30, "ReadChecksum", 2},
    {"Rf", 22, "ReadFloat", 2},
    {"MR", 16, "ReadManualParam"},
    {"RK", 32, "ReadKey", 2},
    {"Rm", 32, "ReadTranslatedMessage", 2},
    {"Dm", 16, "TranslatedMessageStruct"},
    {"Sc", 12, "SetChecksum"},
    {"Sf", 12, "SetFloat"},
    {"MP", 12, "SetManualParam"},
    {"SK", 12, "SetKey"},
    {"Sm", 12, "SetTranslatedMessage"},
    {"TP", 32, "ReadTypeMachine"},
    {"Rn", 32, "ReadThreshold"},
    {"Sn", 12, "SetThreshold"},
    {"PV", 25, "ReadProtVersion"},
    {"CE", 13, "isCommandEnabled"},
    {"RT", 12, "ResetMixer"},
    {"SD", 12, "SetDevice"},
    {"RD", 47, "ReadDevice", 1},
};

}  // namespace

// The search is linear and exact-match, so case matters: "Wi" and "WI" are different entries. The
// pointer refers to static storage; an unknown mnemonic gives null.
const CommandInfo* findCommand(std::string_view mnemonic)
{
    for (const CommandInfo& info : kCommands) {
        if (info.mnemonic == mnemonic)
            return &info;
    }
    return nullptr;
}

std::string refusalData(const CommandInfo& info, std::string_view requestData)
{
    // The answer is answerDataLength characters long. At most echoLength of them are copied from
    // the request, and the rest are filled with '0'. For example, echo 2, length 5 and request
    // "AB7" give "AB000".
    const auto length = static_cast<std::size_t>(answerDataLength(info));
    std::string data(requestData.substr(0, std::min(static_cast<std::size_t>(info.echoLength), length)));
    data.resize(length, '0');
    return data;
}

// count must point to an int; it receives the number of entries, and the static array itself is
// returned.
const CommandInfo* commandTable(int* count)
{
    *count = static_cast<int>(std::size(kCommands));
    return kCommands;
}

}  // namespace mixersim
