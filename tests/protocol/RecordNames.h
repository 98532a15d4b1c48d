/*
 * Maps each protocol record type to a table of its bool fields, each paired with its name, so
 * tests can turn a record into the list of its true fields and build one back from such a list.
 * NamesOf is overloaded on a null pointer of the record type, which lets the two templates at the
 * end pick the right table from the type alone, with no object. Each table is a function-local
 * static built on the first call. Only the listed bool fields take part. Other members, such as
 * Mixer_Options::MixerType, are neither reported by SetFields nor set by WithFields.
 */
#pragma once

// The names of the fields that are set in a protocol record, so that tests
// compare whole records in one readable line.

#include "CMixerCommand.h"

#include <string>
#include <utility>
#include <vector>

// A pointer-to-member per entry, so one table serves any record of that type; the vector's order
// is the order SetFields reports.
template <class Record>
using FieldNames = std::vector<std::pair<const char*, bool Record::*>>;

// The pointer argument only selects the overload and is never dereferenced; the templates pass a
// null one.
inline const FieldNames<Machine_Status>& NamesOf(const Machine_Status*)
{
    // Built once, on the first call, and shared by every later call; a field missing here is
    // invisible to SetFields and cannot be set by WithFields.
    static const FieldNames<Machine_Status> names = {
        {"Cycling", &Machine_Status::Cycling},
        {"Repositioning", &Machine_Status::Repositioning},
        {"Not_Stable", &Machine_Status::Not_Stable},
        {"Not_Emergency", &Machine_Status::Not_Emergency},
        {"Door_Closed", &Machine_Status::Door_Closed},
        {"Clockwise", &Machine_Status::Clockwise},
        {"CountClockwise", &Machine_Status::CountClockwise},
        {"Plate_Closing", &Machine_Status::Plate_Closing},
        {"Plate_Opening", &Machine_Status::Plate_Opening},
        {"Simulating", &Machine_Status::Simulating},
        {"IsMixerBusy", &Machine_Status::IsMixerBusy},
    };
    return names;
}

// Names are spelled as the members are, so a test names a field exactly as the record declares it.
inline const FieldNames<Mixer_Alarms>& NamesOf(const Mixer_Alarms*)
{
    static const FieldNames<Mixer_Alarms> names = {
        {"EmergencyPressed", &Mixer_Alarms::EmergencyPressed},
        {"DoorOpen", &Mixer_Alarms::DoorOpen},
        {"MaxCoverPlatesSensor", &Mixer_Alarms::MaxCoverPlatesSensor},
        {"NullAgiTime", &Mixer_Alarms::NullAgiTime},
        {"ChargedPlane", &Mixer_Alarms::ChargedPlane},
        {"SQSensorBlocked", &Mixer_Alarms::SQSensorBlocked},
        {"SQSensorNotFound", &Mixer_Alarms::SQSensorNotFound},
        {"SQSensorLost", &Mixer_Alarms::SQSensorLost},
        {"MixerNotInitCond", &Mixer_Alarms::MixerNotInitCond},
        {"MechaincTimeElapsed", &Mixer_Alarms::MechaincTimeElapsed},
        {"InverterError", &Mixer_Alarms::InverterError},
        {"NailEngineBlocked", &Mixer_Alarms::NailEngineBlocked},
        {"FixingGenericError", &Mixer_Alarms::FixingGenericError},
        {"EngineShortCircuit", &Mixer_Alarms::EngineShortCircuit},
        {"EngineOverload", &Mixer_Alarms::EngineOverload},
        {"BrideHError", &Mixer_Alarms::BrideHError},
        {"SpeedError", &Mixer_Alarms::SpeedError},
        {"BridgeHIntegrity", &Mixer_Alarms::BridgeHIntegrity},
        {"PlatesClosingError", &Mixer_Alarms::PlatesClosingError},
        {"CanNotFound", &Mixer_Alarms::CanNotFound},
        {"RotationWarning", &Mixer_Alarms::RotationWarning},
        {"HasErrorWarning", &Mixer_Alarms::HasErrorWarning},
    };
    return names;
}

// J26 is listed before J25, so SetFields reports them in that order, and an expected list must
// follow it.
inline const FieldNames<PhisicalJ_In>& NamesOf(const PhisicalJ_In*)
{
    static const FieldNames<PhisicalJ_In> names = {
        {"J7", &PhisicalJ_In::J7},   {"J8", &PhisicalJ_In::J8},   {"J9", &PhisicalJ_In::J9},
        {"J10", &PhisicalJ_In::J10}, {"J11", &PhisicalJ_In::J11}, {"J12", &PhisicalJ_In::J12},
        {"J13", &PhisicalJ_In::J13}, {"J14", &PhisicalJ_In::J14}, {"J26", &PhisicalJ_In::J26},
        {"J25", &PhisicalJ_In::J25}, {"NotPresent1", &PhisicalJ_In::NotPresent1},
        {"NotPresent2", &PhisicalJ_In::NotPresent2},
    };
    return names;
}

inline const FieldNames<PhisicalJ_Out>& NamesOf(const PhisicalJ_Out*)
{
    static const FieldNames<PhisicalJ_Out> names = {
        {"J23", &PhisicalJ_Out::J23},
        {"J22", &PhisicalJ_Out::J22},
        {"J24", &PhisicalJ_Out::J24},
        {"J21", &PhisicalJ_Out::J21},
        {"J20_Pin_1_3", &PhisicalJ_Out::J20_Pin_1_3},
        {"J20_Pin_2_4", &PhisicalJ_Out::J20_Pin_2_4},
        {"J19_Pin_4_5", &PhisicalJ_Out::J19_Pin_4_5},
        {"BridgeH_Engine_Enabled", &PhisicalJ_Out::BridgeH_Engine_Enabled},
        {"BridgeH_Rotation_Enabled", &PhisicalJ_Out::BridgeH_Rotation_Enabled},
        {"NotPresent1", &PhisicalJ_Out::NotPresent1},
        {"NotPresent2", &PhisicalJ_Out::NotPresent2},
        {"NotPresent3", &PhisicalJ_Out::NotPresent3},
    };
    return names;
}

inline const FieldNames<SequenceCMD>& NamesOf(const SequenceCMD*)
{
    static const FieldNames<SequenceCMD> names = {
        {"SeqValid", &SequenceCMD::SeqValid},   {"SeqConstantTime", &SequenceCMD::SeqConstantTime},
        {"SeqGlobalTime", &SequenceCMD::SeqGlobalTime}, {"SeqAcceleration", &SequenceCMD::SeqAcceleration},
        {"SeqForce", &SequenceCMD::SeqForce},   {"SeqTimeEnd", &SequenceCMD::SeqTimeEnd},
        {"Bit7", &SequenceCMD::Bit7},           {"Bit8", &SequenceCMD::Bit8},
    };
    return names;
}

inline const FieldNames<ProgramCMD>& NamesOf(const ProgramCMD*)
{
    static const FieldNames<ProgramCMD> names = {
        {"ProgValid", &ProgramCMD::ProgValid},
        {"ProgVelPwm", &ProgramCMD::ProgVelPwm},
        {"ProgTimeSec", &ProgramCMD::ProgTimeSec},
        {"ProgDirectionEnable", &ProgramCMD::ProgDirectionEnable},
        {"ProgDirection", &ProgramCMD::ProgDirection},
        {"ProgVelPropH", &ProgramCMD::ProgVelPropH},
        {"ProgJumpPrg", &ProgramCMD::ProgJumpPrg},
        {"ProgTimeExt", &ProgramCMD::ProgTimeExt},
        {"ProgChangeSeq", &ProgramCMD::ProgChangeSeq},
    };
    return names;
}

// MixerType and Fm_Speed are not bools and are not listed, so a comparison of SetFields results
// ignores them and tests check them on their own.
inline const FieldNames<Mixer_Options>& NamesOf(const Mixer_Options*)
{
    static const FieldNames<Mixer_Options> names = {
        {"StartingRotation", &Mixer_Options::StartingRotation},
        {"DefaultValues", &Mixer_Options::DefaultValues},
        {"DownloadFirmware", &Mixer_Options::DownloadFirmware},
        {"PlatesOpeningWithDoor", &Mixer_Options::PlatesOpeningWithDoor},
        {"PellixPlatesOpening", &Mixer_Options::PellixPlatesOpening},
        {"J21_Pwm", &Mixer_Options::J21_Pwm},
        {"FullKeyboard", &Mixer_Options::FullKeyboard},
        {"TrimmerWorking", &Mixer_Options::TrimmerWorking},
        {"ManualWorking", &Mixer_Options::ManualWorking},
    };
    return names;
}

// The fields that are true, in record order.
template <class Record>
std::vector<std::string> SetFields(const Record& record)
{
    // Entries are visited in table order, so the result keeps record order, not the order of any
    // list a test wrote.
    std::vector<std::string> set;
    // A record type with no NamesOf overload fails to compile here rather than yielding an empty
    // list.
    for (const auto& [name, field] : NamesOf(static_cast<const Record*>(nullptr))) {
        if (record.*field)
            set.emplace_back(name);
    }
    return set;
}

// A record with exactly the named fields true.
template <class Record>
Record WithFields(const std::vector<std::string>& names)
{
    // Fields not named keep what default initialisation gives them; only named fields are set, and
    // only to true.
    Record record;
    for (const auto& [name, field] : NamesOf(static_cast<const Record*>(nullptr))) {
        // A name matching no entry is ignored, and a name given twice sets its field twice with no
        // other effect, e.g. {"J21_Pwm"} on Mixer_Options sets J21_Pwm alone.
        for (const std::string& wanted : names) {
            if (wanted == name)
                record.*field = true;
        }
    }
    return record;
}
