/*
 * Keeps the bit positions of several machine words in one table per record and turns a word into a
 * record's bool fields and back with shared templates. DecodeBits writes every listed field from
 * its bit, PutBits does the same only when an output record is given, and EncodeBits builds a word
 * from the fields that are true. The tables are the only place where a field meets its bit, so a
 * position changed there holds for reading and writing alike.
 */
#pragma once

// Records whose bool fields are bits of a machine word, described once as
// tables of (field, bit) so that decoding and encoding are the same loop for
// every record.

#include "CMixerCommand.h"

#include <cstddef>

namespace kovrin {

// A pointer to one bool member of Record and its bit number counted from the least significant
// bit; the bit must stay below the width of unsigned long for the shifts to be defined.
template <class Record>
struct BitField {
    bool Record::*field;
    int bit;
};

// Only fields named in the table are written, true or false, and word bits the table does not name
// are ignored. With kSequenceOptionBits, word 0x5 sets SeqValid (bit 0) and SeqGlobalTime (bit 2)
// and clears the other six.
template <class Record, size_t N>
void DecodeBits(unsigned long word, const BitField<Record> (&table)[N], Record* record)
{
    for (const BitField<Record>& entry : table)
        record->*entry.field = ((word >> entry.bit) & 1UL) != 0;
}

// Decodes into an optional output record, as Put does for a number.
template <class Record, size_t N>
void PutBits(unsigned long word, const BitField<Record> (&table)[N], Record* record)
{
    if (record != nullptr)
        DecodeBits(word, table, record);
}

// Starts from zero, so bits the table does not name always come out 0; decoding a word and
// encoding it again drops any such bits.
template <class Record, size_t N>
unsigned long EncodeBits(const Record& record, const BitField<Record> (&table)[N])
{
    unsigned long word = 0;
    // With kProgramOptionBits, ProgValid and ProgChangeSeq true give 1 | (1 << 8) = 0x101.
    for (const BitField<Record>& entry : table) {
        if (record.*entry.field)
            word |= 1UL << entry.bit;
    }
    return word;
}

inline constexpr BitField<SequenceCMD> kSequenceOptionBits[] = {
    {&SequenceCMD::SeqValid, 0},    {&SequenceCMD::SeqConstantTime, 1}, {&SequenceCMD::SeqGlobalTime, 2},
    {&SequenceCMD::SeqAcceleration, 3}, {&SequenceCMD::SeqForce, 4},     {&SequenceCMD::SeqTimeEnd, 5},
    {&SequenceCMD::Bit7, 6},        {&SequenceCMD::Bit8, 7},
};

inline constexpr BitField<ProgramCMD> kProgramOptionBits[] = {
    {&ProgramCMD::ProgValid, 0},           {&ProgramCMD::ProgVelPwm, 1},   {&ProgramCMD::ProgTimeSec, 2},
    {&ProgramCMD::ProgDirectionEnable, 3}, {&ProgramCMD::ProgDirection, 4}, {&ProgramCMD::ProgVelPropH, 5},
    {&ProgramCMD::ProgJumpPrg, 6},         {&ProgramCMD::ProgTimeExt, 7},  {&ProgramCMD::ProgChangeSeq, 8},
};

// Bits 9 to 29 are not described, and rows need not follow bit order: IsMixerBusy is bit 30 and
// Simulating bit 31.
inline constexpr BitField<Machine_Status> kStatusBits[] = {
    {&Machine_Status::Cycling, 0},        {&Machine_Status::Repositioning, 1}, {&Machine_Status::Not_Stable, 2},
    {&Machine_Status::Not_Emergency, 3},  {&Machine_Status::Door_Closed, 4},   {&Machine_Status::Clockwise, 5},
    {&Machine_Status::CountClockwise, 6}, {&Machine_Status::Plate_Closing, 7}, {&Machine_Status::Plate_Opening, 8},
    {&Machine_Status::Simulating, 31},    {&Machine_Status::IsMixerBusy, 30},
};

// The mask below covers bits 0 to 20, (1 << 21) - 1 = 0x1FFFFF, the same bits this table names.
inline constexpr BitField<Mixer_Alarms> kAlarmBits[] = {
    {&Mixer_Alarms::EmergencyPressed, 0},     {&Mixer_Alarms::DoorOpen, 1},
    {&Mixer_Alarms::MaxCoverPlatesSensor, 2}, {&Mixer_Alarms::NullAgiTime, 3},
    {&Mixer_Alarms::ChargedPlane, 4},         {&Mixer_Alarms::SQSensorBlocked, 5},
    {&Mixer_Alarms::SQSensorNotFound, 6},     {&Mixer_Alarms::SQSensorLost, 7},
    {&Mixer_Alarms::MixerNotInitCond, 8},     {&Mixer_Alarms::MechaincTimeElapsed, 9},
    {&Mixer_Alarms::InverterError, 10},       {&Mixer_Alarms::NailEngineBlocked, 11},
    {&Mixer_Alarms::FixingGenericError, 12},  {&Mixer_Alarms::EngineShortCircuit, 13},
    {&Mixer_Alarms::EngineOverload, 14},      {&Mixer_Alarms::BrideHError, 15},
    {&Mixer_Alarms::SpeedError, 16},          {&Mixer_Alarms::BridgeHIntegrity, 17},
    {&Mixer_Alarms::PlatesClosingError, 18},  {&Mixer_Alarms::CanNotFound, 19},
    {&Mixer_Alarms::RotationWarning, 20},
};
// HasErrorWarning: any of the alarm bits above.
constexpr unsigned long kAnyAlarmMask = (1UL << 21) - 1;

// J26 is bit 8 and J25 bit 9: the bit follows the table, not the name's order.
inline constexpr BitField<PhisicalJ_In> kInputBits[] = {
    {&PhisicalJ_In::J7, 0},  {&PhisicalJ_In::J8, 1},  {&PhisicalJ_In::J9, 2},  {&PhisicalJ_In::J10, 3},
    {&PhisicalJ_In::J11, 4}, {&PhisicalJ_In::J12, 5}, {&PhisicalJ_In::J13, 6}, {&PhisicalJ_In::J14, 7},
    {&PhisicalJ_In::J26, 8}, {&PhisicalJ_In::J25, 9},
};

inline constexpr BitField<PhisicalJ_Out> kOutputBits[] = {
    {&PhisicalJ_Out::J23, 0},
    {&PhisicalJ_Out::J22, 1},
    {&PhisicalJ_Out::J24, 2},
    {&PhisicalJ_Out::J21, 3},
    {&PhisicalJ_Out::J20_Pin_1_3, 4},
    {&PhisicalJ_Out::J20_Pin_2_4, 5},
    {&PhisicalJ_Out::J19_Pin_4_5, 6},
    {&PhisicalJ_Out::BridgeH_Engine_Enabled, 7},
    {&PhisicalJ_Out::BridgeH_Rotation_Enabled, 8},
};

// The optional functions: bits 0 to 5 of the function word.
inline constexpr BitField<Mixer_Options> kFunctionBits[] = {
    {&Mixer_Options::PlatesOpeningWithDoor, 0}, {&Mixer_Options::PellixPlatesOpening, 1},
    {&Mixer_Options::J21_Pwm, 2},               {&Mixer_Options::FullKeyboard, 3},
    {&Mixer_Options::TrimmerWorking, 4},        {&Mixer_Options::ManualWorking, 5},
};

} // namespace kovrin
