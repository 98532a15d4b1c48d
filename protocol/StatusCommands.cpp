// Identity and status queries: what the machine is and what it is doing.
// All are reads; none changes the machine.

#include "CMixerCommand.h"

#include "CommandHelpers.h"
#include "RecordBits.h"

using kovrin::AnswerFields;
using kovrin::Put;

// The answer is read field by field from the front, so the order of these calls is the wire order:
// three two-digit hex numbers, a one-character field, then two one-digit hex numbers. The link's
// result is returned after all the outputs are written.
int CMixerCommand::ReadVersion(int* version1, int* version2, int* version3, char* letter, int* version4,
                               int* version5)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_VERSION, "", &fields);
    Put(version1, fields.Hex(2));
    Put(version2, fields.Hex(2));
    Put(version3, fields.Hex(2));
    const std::string letterField = fields.TakeField(1);
    Put(letter, letterField.empty() ? '\0' : letterField[0]);
    Put(version4, fields.Hex(1));
    Put(version5, fields.Hex(1));
    return result;
}

int CMixerCommand::ReadTypeMachine(int maxLength, char* text)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_TYPE_MACHINES, "", &fields);
    // A two-digit hex length comes first, then a text field of a fixed 18 characters.
    const size_t length = fields.Hex(2);
    const std::string typeText = fields.TakeField(18);
    // The check is against the whole 18-character field, not the announced length, so a maxLength
    // below 18 is refused before anything is written to text.
    if (maxLength < static_cast<int>(typeText.size()))
        return PROT_PARAMETER_ERROR;
    // Only the announced length is kept: a length of 0x0A passes the first 10 characters, and one
    // above 18 passes the whole field.
    kovrin::PutText(text, typeText.substr(0, length));
    return result;
}

int CMixerCommand::ReadStatusMachine(Machine_Status* status)
{
    // A null status is refused before the query goes out, so no frame is sent.
    if (status == nullptr)
        return PROT_COMMAND_ERROR;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_STATUSMACHINE, "", &fields);
    kovrin::DecodeBits(fields.Hex(8), kovrin::kStatusBits, status);
    return result;
}

int CMixerCommand::ReadStatusError(Mixer_Alarms* alarms)
{
    if (alarms == nullptr)
        return PROT_NULL_POINTER;
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_STATUSERROR, "", &fields);
    const unsigned long word = fields.Hex(8);
    kovrin::DecodeBits(word, kovrin::kAlarmBits, alarms);
    // This is assigned after the decoding, so the mask over the whole word decides it.
    alarms->HasErrorWarning = (word & kovrin::kAnyAlarmMask) != 0;
    return result;
}

int CMixerCommand::ReadStatusPhisicsMachine(long* reading0, int* reading1, int* reading2, int* reading3,
                                            int* reading4, PhisicalJ_In* inputs, PhisicalJ_Out* outputs)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_STATUS_PHISICS_MACHINE, "", &fields);
    // Two three-digit input and output words come first, then the five readings.
    const unsigned long inputWord = fields.Hex(3);
    const unsigned long outputWord = fields.Hex(3);
    kovrin::PutBits(inputWord, kovrin::kInputBits, inputs);
    kovrin::PutBits(outputWord, kovrin::kOutputBits, outputs);
    // Raw readings: the program scales them for display.
    Put(reading0, fields.Hex(3));
    Put(reading1, fields.Hex(2));
    Put(reading2, fields.Hex(2));
    Put(reading3, fields.Hex(2));
    Put(reading4, fields.Hex(2));
    return result;
}

int CMixerCommand::ReadSequenceInExecution(int* cycle, int* phase, long* time)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_CURRENT_SEQUENCE, "", &fields);
    // Cycle, phase and time take 2, 1 and 4 hex digits.
    Put(cycle, fields.Hex(2));
    Put(phase, fields.Hex(1));
    Put(time, fields.Hex(4));
    return result;
}

int CMixerCommand::ReadRpmVelocity(long* rpm)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_VELOCITY, "", &fields);
    Put(rpm, fields.Hex(4));
    return result;
}

int CMixerCommand::ReadEncoder(unsigned long* count)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_ENCODER, "", &fields);
    Put(count, fields.Hex(8));
    return result;
}

int CMixerCommand::ReadDeepSwitch(int* s1, int* s2, int* s3, int* s4, int* s5, int* s6, int* s7, int* s8)
{
    // The switches travel in the options answer ("RO"), after the function
    // word, the language and the decimal value.
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_OPTIONMACHINE, "", &fields);
    // Twelve characters are skipped: the eight-digit function word and the two-digit language and
    // value fields.
    fields.Skip(8 + 2 + 2);
    const unsigned long switches = fields.Hex(2);
    int* const outputs[] = {s1, s2, s3, s4, s5, s6, s7, s8};
    for (int bit = 0; bit < 8; ++bit)
        Put(outputs[bit], switches & (1UL << bit));   // the bit's own value, not 0/1
    return result;
}
