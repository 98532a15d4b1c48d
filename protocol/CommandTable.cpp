#include "CommandTable.h"

#include "CMixerCommand.h"

namespace kovrin {

namespace {

// Indexed by MIXER_COMMAND. Mnemonics are case-sensitive: "Wi"/"WI",
// "RM"/"Rm" and "SN"/"Sn" are different commands. Rows 25 and 26 carry the
// three-letter mnemonics of an older command set with their method names
// swapped; no method sends them, but isCommandEnabled may ask about them.
// The last number of the reads that name a slot is how much of their
// request the answer repeats ("RG" answers two characters for its one-digit
// index, which is no repetition of it).
constexpr CommandEntry kCommands[MIXER_COMMAND_COUNT] = {
    {"RV", 10, 21, "ReadVersion"},
    {"RO", 10, 26, "ReadOptionMachine"},
    {"RG", 11, 31, "ReadGeneralMessage"},
    {"RN", 10, 32, "ReadNumberCycle"},
    {"RS", 12, 28, "ReadSequence", 2},
    {"RM", 13, 31, "ReadMessage", 3},
    {"RP", 13, 25, "ReadProgram", 3},
    {"RF", 10, 29, "ReadStatusPhisicsMachine"},
    {"RH", 10, 32, "ReadEncoderParameters"},
    {"RE", 10, 20, "ReadEncoder"},
    {"MS", 10, 20, "ReadStatusMachine"},
    {"ES", 10, 20, "ReadStatusError"},
    {"RL", 11, 30, "ReadLine", 1},
    {"RI", 10, 19, "ReadSequenceInExecution"},
    {"RR", 10, 16, "ReadRpmVelocity"},
    {"SG", 27, 12, "SetGeneralMessage"},
    {"SO", 22, 12, "SetOptionMachine"},
    {"SN", 30, 12, "SetNumberCycle"},
    {"SS", 26, 12, "SetSequence"},
    {"SM", 29, 12, "SetMessage"},
    {"SP", 23, 12, "SetProgram"},
    {"SH", 30, 12, "SetEncoderParameters"},
    {"SC", 12, 12, "StartCycle"},
    {"AS", 10, 12, "ControlStop"},
    {"AT", 10, 12, "AltImmediate"},
    {"SPO", 23, 12, "SetProgramOptions"},
    {"SSO", 26, 12, "SetSequenceOptions"},
    {"SL", 27, 18, "SetLine"},
    {"Wi", 10, 12, "StartDownloadFw"},
    {"WI", 74, 12, "DownloadFw"},
    {"Rc", 12, 30, "ReadChecksum", 2},
    {"Rf", 12, 22, "ReadFloat", 2},
    {"MR", 10, 16, "ReadManualParam"},
    {"RK", 12, 32, "ReadKey", 2},
    {"Rm", 14, 32, "ReadTranslatedMessage", 2},
    {"Dm", 10, 16, "TranslatedMessageStruct"},
    {"Sc", 28, 12, "SetChecksum"},
    {"Sf", 20, 12, "SetFloat"},
    {"MP", 30, 12, "SetManualParam"},
    {"SK", 32, 12, "SetKey"},
    {"Sm", 30, 12, "SetTranslatedMessage"},
    {"TP", 10, 32, "ReadTypeMachine"},
    {"Rn", 10, 32, "ReadThreshold"},
    {"Sn", 30, 12, "SetThreshold"},
    {"PV", 10, 25, "ReadProtVersion"},
    {"CE", 12, 13, "isCommandEnabled"},
    {"RT", 10, 12, "ResetMixer"},
    {"SD", 45, 12, "SetDevice"},
    {"RD", 11, 47, "ReadDevice", 1},
};

} // namespace

const CommandEntry& CommandAt(int index)
{
    // Indices come from the library's own methods; an index outside the table
    // would be a programming error, answered with the harmless "PV" row
    // rather than a read past the array.
    if (index < 0 || index >= MIXER_COMMAND_COUNT)
        return kCommands[READ_PROT_VER];
    return kCommands[index];
}

} // namespace kovrin
