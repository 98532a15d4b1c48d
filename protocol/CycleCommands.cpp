// Stored cycles (the protocol's sequences) and their phases (programs), and
// starting and stopping a cycle.

#include "CMixerCommand.h"

#include "CommandHelpers.h"
#include "Frame.h"
#include "RecordBits.h"

using kovrin::AnswerFields;
using kovrin::Hex;
using kovrin::Put;

namespace {

// "#" in an options field asks the machine to keep what it has stored.
const char* const kKeepSequenceOptions = "##";
// Four characters fill the 4-digit program options field, just as "##" fills the 2-digit sequence
// options field.
const char* const kKeepProgramOptions = "####";

std::string SequenceOptionsField(const SequenceCMD* options)
{
    // Without options the field keeps the stored value. With options, the encoded bits go out as
    // at least two hex digits.
    return options ? Hex(kovrin::EncodeBits(*options, kovrin::kSequenceOptionBits), 2) : kKeepSequenceOptions;
}

std::string ProgramOptionsField(const ProgramCMD* options)
{
    return options ? Hex(kovrin::EncodeBits(*options, kovrin::kProgramOptionBits), 4) : kKeepProgramOptions;
}

} // namespace

int CMixerCommand::ReadSequence(int sequence, int* speed, int* accelerationTime, unsigned long* agitationTime,
                                int* clampingForce, SequenceCMD* options)
{
    AnswerFields fields;
    // The outputs are filled from the answer fields whatever the result is, so a caller must check
    // the returned code before it uses them.
    const int result = kovrin::Run(m_link.get(), READ_SEQUENCE, Hex(sequence, 2), &fields);
    // The answer's data part holds the echo (2), options (2), speed (2), acceleration (2),
    // agitation (4) and clamping force (4).
    fields.Skip(2);   // the sequence number echoed
    const unsigned long optionBits = fields.Hex(2);
    kovrin::PutBits(optionBits, kovrin::kSequenceOptionBits, options);
    Put(speed, fields.Hex(2));
    Put(accelerationTime, fields.Hex(2));
    Put(agitationTime, fields.Hex(4));
    Put(clampingForce, fields.Hex(4));
    return result;
}

// For example, sequence 3, speed 20, acceleration 5, agitation 300 and force 1000 with no options
// give "03##1405012C03E8".
int CMixerCommand::SetSequence(int sequence, int speed, int accelerationTime, unsigned long agitationTime,
                               int clampingForce, const SequenceCMD* options)
{
    // No range checks: each value takes its field's printf width, as the
    // machine's own tools send them.
    const std::string data = Hex(sequence, 2) + SequenceOptionsField(options) + Hex(speed, 2) +
                             Hex(accelerationTime, 2) + Hex(static_cast<std::uint32_t>(agitationTime), 4) +
                             Hex(clampingForce, 4);
    return kovrin::Run(m_link.get(), SET_SEQUENCE, data);
}

int CMixerCommand::SetSequenceOptions(int sequence, const SequenceCMD& options)
{
    int speed = 0;
    int accelerationTime = 0;
    unsigned long agitationTime = 0;
    int clampingForce = 0;
    // This is a read-modify-write, so only the options change. A failed read returns before
    // anything is written.
    const int readResult = ReadSequence(sequence, &speed, &accelerationTime, &agitationTime, &clampingForce, nullptr);
    if (readResult != PROT_OK)
        return readResult;
    // The acceleration time is sent as "##" (kept by the machine); the other
    // numbers go back as they were read.
    const std::string data = Hex(sequence, 2) + SequenceOptionsField(&options) + Hex(speed, 2) + "##" +
                             Hex(static_cast<std::uint32_t>(agitationTime), 4) + Hex(clampingForce, 4);
    return kovrin::Run(m_link.get(), SET_SEQUENCE, data);
}

int CMixerCommand::ReadProgram(int sequence, int phase, int* speed, unsigned long* time, ProgramCMD* options)
{
    AnswerFields fields;
    // The sequence takes two digits and the phase one, so sequence 3, phase 2 is sent as "032".
    const int result = kovrin::Run(m_link.get(), READ_PROGRAM, Hex(sequence, 2) + Hex(phase, 1), &fields);
    // After the three echoed characters come options (4), speed (2) and time (4).
    fields.Skip(3);   // sequence and phase echoed
    const unsigned long optionBits = fields.Hex(4);
    kovrin::PutBits(optionBits, kovrin::kProgramOptionBits, options);
    Put(speed, fields.Hex(2));
    Put(time, fields.Hex(4));
    return result;
}

int CMixerCommand::SetProgram(int sequence, int phase, int speed, long time, const ProgramCMD* options)
{
    // The time is cast to 32 bits, so a negative value goes out as its two's complement.
    const std::string data = Hex(sequence, 2) + Hex(phase, 1) + ProgramOptionsField(options) + Hex(speed, 2) +
                             Hex(static_cast<std::uint32_t>(time), 4);
    return kovrin::Run(m_link.get(), SET_PROGRAM, data);
}

int CMixerCommand::SetProgramOptions(int sequence, int phase, const ProgramCMD& options)
{
    int speed = 0;
    unsigned long time = 0;
    const int readResult = ReadProgram(sequence, phase, &speed, &time, nullptr);
    if (readResult != PROT_OK)
        return readResult;
    // The speed and time just read are sent back unchanged, together with the new options.
    return SetProgram(sequence, phase, speed, static_cast<long>(time), &options);
}

int CMixerCommand::StartCycle(int sequence)
{
    // The sequence goes out as two hex digits. Stop and the immediate command below send an empty
    // data part.
    return kovrin::Run(m_link.get(), START_CYCLE, Hex(sequence, 2));
}

int CMixerCommand::ControlStop()
{
    return kovrin::Run(m_link.get(), CONTROL_STOP, "");
}

int CMixerCommand::AltImmediate()
{
    return kovrin::Run(m_link.get(), ALT_IMMEDIATE, "");
}
