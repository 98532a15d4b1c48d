// The protocol's records as Python classes, fields named as the machine's
// documentation names them.

#include "CMixerCommand.h"
#include "RecordClass.h"
#include "Registration.h"

namespace kovrin_python {

// Registers every record class. The module's init function calls this before the Program, Sequence
// and Settings registrations, whose methods take or return ProgramCMD, SequenceCMD, Mixer_Options,
// PhisicalJ_In and PhisicalJ_Out and need these classes to convert them. Each RecordClass is a
// temporary, but the Python class stays registered in the module once it is built.
void RegisterRecords()
{
    // Attribute names repeat the member names exactly as written, since scripts address fields by
    // them. The Add order is the order in which repr() lists them and == compares them.
    RecordClass<SequenceCMD>("SequenceCMD")
        .Add("SeqValid", &SequenceCMD::SeqValid)
        .Add("SeqConstantTime", &SequenceCMD::SeqConstantTime)
        .Add("SeqGlobalTime", &SequenceCMD::SeqGlobalTime)
        .Add("SeqAcceleration", &SequenceCMD::SeqAcceleration)
        .Add("SeqForce", &SequenceCMD::SeqForce)
        .Add("SeqTimeEnd", &SequenceCMD::SeqTimeEnd)
        .Add("Bit7", &SequenceCMD::Bit7)
        .Add("Bit8", &SequenceCMD::Bit8);

    // All nine fields are exposed and compared, including ProgDirectionEnable and ProgTimeExt,
    // which Program's table copies neither read nor write.
    RecordClass<ProgramCMD>("ProgramCMD")
        .Add("ProgValid", &ProgramCMD::ProgValid)
        .Add("ProgVelPwm", &ProgramCMD::ProgVelPwm)
        .Add("ProgTimeSec", &ProgramCMD::ProgTimeSec)
        .Add("ProgDirectionEnable", &ProgramCMD::ProgDirectionEnable)
        .Add("ProgDirection", &ProgramCMD::ProgDirection)
        .Add("ProgVelPropH", &ProgramCMD::ProgVelPropH)
        .Add("ProgJumpPrg", &ProgramCMD::ProgJumpPrg)
        .Add("ProgTimeExt", &ProgramCMD::ProgTimeExt)
        .Add("ProgChangeSeq", &ProgramCMD::ProgChangeSeq);

    // A field missing from this list would still be held in C++, but it would be invisible to
    // scripts and ignored by ==.
    RecordClass<Machine_Status>("Machine_Status")
        .Add("Cycling", &Machine_Status::Cycling)
        .Add("Repositioning", &Machine_Status::Repositioning)
        .Add("Not_Stable", &Machine_Status::Not_Stable)
        .Add("Not_Emergency", &Machine_Status::Not_Emergency)
        .Add("Door_Closed", &Machine_Status::Door_Closed)
        .Add("Clockwise", &Machine_Status::Clockwise)
        .Add("CountClockwise", &Machine_Status::CountClockwise)
        .Add("Plate_Closing", &Machine_Status::Plate_Closing)
        .Add("Plate_Opening", &Machine_Status::Plate_Opening)
        .Add("Simulating", &Machine_Status::Simulating)
        .Add("IsMixerBusy", &Machine_Status::IsMixerBusy);

    // Scripts read these fields by these exact names, so renaming one here breaks the scripts that
    // use it.
    RecordClass<Mixer_Alarms>("Mixer_Alarms")
        .Add("EmergencyPressed", &Mixer_Alarms::EmergencyPressed)
        .Add("DoorOpen", &Mixer_Alarms::DoorOpen)
        .Add("MaxCoverPlatesSensor", &Mixer_Alarms::MaxCoverPlatesSensor)
        .Add("NullAgiTime", &Mixer_Alarms::NullAgiTime)
        .Add("ChargedPlane", &Mixer_Alarms::ChargedPlane)
        .Add("SQSensorBlocked", &Mixer_Alarms::SQSensorBlocked)
        .Add("SQSensorNotFound", &Mixer_Alarms::SQSensorNotFound)
        .Add("SQSensorLost", &Mixer_Alarms::SQSensorLost)
        .Add("MixerNotInitCond", &Mixer_Alarms::MixerNotInitCond)
        .Add("MechaincTimeElapsed", &Mixer_Alarms::MechaincTimeElapsed)
        .Add("InverterError", &Mixer_Alarms::InverterError)
        .Add("NailEngineBlocked", &Mixer_Alarms::NailEngineBlocked)
        .Add("FixingGenericError", &Mixer_Alarms::FixingGenericError)
        .Add("EngineShortCircuit", &Mixer_Alarms::EngineShortCircuit)
        .Add("EngineOverload", &Mixer_Alarms::EngineOverload)
        .Add("BrideHError", &Mixer_Alarms::BrideHError)
        .Add("SpeedError", &Mixer_Alarms::SpeedError)
        .Add("BridgeHIntegrity", &Mixer_Alarms::BridgeHIntegrity)
        .Add("PlatesClosingError", &Mixer_Alarms::PlatesClosingError)
        .Add("CanNotFound", &Mixer_Alarms::CanNotFound)
        .Add("RotationWarning", &Mixer_Alarms::RotationWarning)
        .Add("HasErrorWarning", &Mixer_Alarms::HasErrorWarning);

    // The same field name in two record types, such as NotPresent1 here and in PhisicalJ_Out, does
    // not clash, because each type keeps its own name list.
    RecordClass<PhisicalJ_In>("PhisicalJ_In")
        .Add("J7", &PhisicalJ_In::J7)
        .Add("J8", &PhisicalJ_In::J8)
        .Add("J9", &PhisicalJ_In::J9)
        .Add("J10", &PhisicalJ_In::J10)
        .Add("J11", &PhisicalJ_In::J11)
        .Add("J12", &PhisicalJ_In::J12)
        .Add("J13", &PhisicalJ_In::J13)
        .Add("J14", &PhisicalJ_In::J14)
        .Add("J26", &PhisicalJ_In::J26)
        .Add("J25", &PhisicalJ_In::J25)
        .Add("NotPresent1", &PhisicalJ_In::NotPresent1)
        .Add("NotPresent2", &PhisicalJ_In::NotPresent2);

    // Field order here follows the Add calls, not any pin numbering, and it sets the order that
    // repr() shows.
    RecordClass<PhisicalJ_Out>("PhisicalJ_Out")
        .Add("J23", &PhisicalJ_Out::J23)
        .Add("J22", &PhisicalJ_Out::J22)
        .Add("J24", &PhisicalJ_Out::J24)
        .Add("J21", &PhisicalJ_Out::J21)
        .Add("J20_Pin_1_3", &PhisicalJ_Out::J20_Pin_1_3)
        .Add("J20_Pin_2_4", &PhisicalJ_Out::J20_Pin_2_4)
        .Add("J19_Pin_4_5", &PhisicalJ_Out::J19_Pin_4_5)
        .Add("BridgeH_Engine_Enabled", &PhisicalJ_Out::BridgeH_Engine_Enabled)
        .Add("BridgeH_Rotation_Enabled", &PhisicalJ_Out::BridgeH_Rotation_Enabled)
        .Add("NotPresent1", &PhisicalJ_Out::NotPresent1)
        .Add("NotPresent2", &PhisicalJ_Out::NotPresent2)
        .Add("NotPresent3", &PhisicalJ_Out::NotPresent3);

    // Settings.GetOptions returns this record as its second value.
    RecordClass<Mixer_Options>("Mixer_Options")
        .Add("MixerType", &Mixer_Options::MixerType)
        .Add("StartingRotation", &Mixer_Options::StartingRotation)
        .Add("DefaultValues", &Mixer_Options::DefaultValues)
        .Add("DownloadFirmware", &Mixer_Options::DownloadFirmware)
        .Add("Fm_Speed", &Mixer_Options::Fm_Speed)
        .Add("PlatesOpeningWithDoor", &Mixer_Options::PlatesOpeningWithDoor)
        .Add("PellixPlatesOpening", &Mixer_Options::PellixPlatesOpening)
        .Add("J21_Pwm", &Mixer_Options::J21_Pwm)
        .Add("FullKeyboard", &Mixer_Options::FullKeyboard)
        .Add("TrimmerWorking", &Mixer_Options::TrimmerWorking)
        .Add("ManualWorking", &Mixer_Options::ManualWorking);

    // With no fields added, scripts can construct it, any two instances compare equal, and repr()
    // gives Machine_Options().
    RecordClass<Machine_Options>("Machine_Options");
}

}  // namespace kovrin_python
