/*
 * Writes and reads the binary project file: a start banner, the format version, the machine
 * section and an end banner. The section holds its own version, then the machines, each with its
 * cycles and their phases, machine cycles, cycle groups and machine keys, then the key functions.
 * Every record starts with a version; readers accept older ones, fill in what they lack with
 * defaults and mark the archive converted, which Project::Open reports and treats as a
 * modification. Writers report the archive's state at the end instead of checking each call, and
 * readers go through FieldReader the same way, judging once per record.
 */
#include "projectfile.h"

#include "archive.h"
#include "defmachinekey.h"
#include "defmachinekeyfunction.h"
#include "defmachinekeygroup.h"
#include "machine.h"
#include "machinecontainer.h"
#include "machinesequence.h"
#include "prgmachinekey.h"
#include "program.h"
#include "sequence.h"
#include "sequencegroup.h"

#include <memory>

// ReadStartBanner compares the start banner one unit at a time; Read compares the end banner as a
// whole string.
const QString ProjectFile::StartBanner = QStringLiteral("VarenMix project file start");
const QString ProjectFile::EndBanner = QStringLiteral("VarenMix project file end");

namespace {

// Reads typed values off an archive. The archive's error is sticky, so a
// record is read field after field and judged once at its end: after the
// first failure every value is a harmless zero and nothing more is read.
class FieldReader
{
public:
    explicit FieldReader(Archive& in) : In(in) {}

    bool Bool()
    {
        bool value = false;
        In.ReadBool(value);
        return value;
    }
    quint8 U8()
    {
        quint8 value = 0;
        In.ReadUInt8(value);
        return value;
    }
    quint16 U16()
    {
        quint16 value = 0;
        In.ReadUInt16(value);
        return value;
    }
    quint32 U32()
    {
        quint32 value = 0;
        In.ReadUInt32(value);
        return value;
    }
    float F32()
    {
        float value = 0.0f;
        In.ReadFloat(value);
        return value;
    }
    QString Str()
    {
        QString value;
        In.ReadString(value);
        return value;
    }
    LineValues Line()
    {
        // Braced lists evaluate in order: x1, y1, x2, y2.
        return LineValues{F32(), F32(), F32(), F32()};
    }
    // A record's version, accepted up to `newest`; anything else is error 9.
    bool Version(quint16& version, quint16 newest)
    {
        version = U16();
        if (!In.Ok())
            return false;
        // Older versions pass, and the caller picks the fields by the value returned.
        if (version > newest) {
            In.SetError(Archive::UnknownVersion);
            return false;
        }
        return true;
    }
    bool Ok() const { return In.Ok(); }

private:
    Archive& In;
};

template <class Enum>
quint32 Raw(Enum value)
{
    // Enumerations are stored as 32-bit values, and the readers cast them back without range
    // checks.
    return static_cast<quint32>(value);
}

void WriteLine(Archive& out, const LineValues& line)
{
    // Floats go out in iteration order, the order in which FieldReader::Line reads them back into
    // x1, y1, x2, y2.
    for (float value : line)
        out.WriteFloat(value);
}

// Reads `count` elements one by one: each is created with its owner, read,
// and handed over only when it read completely. Counts are never used to
// reserve memory, so a damaged count costs no more than the bytes that are
// really there.
template <class Make, class Read, class Append>
bool ReadList(Archive& in, Make make, Read read, Append append)
{
    quint32 count = 0;
    if (!in.ReadUInt32(count))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        auto element = make();
        // An element that fails is destroyed with its unique_ptr; the elements appended before it
        // stay in their owner.
        if (!read(in, *element))
            return false;
        append(std::move(element));
    }
    return true;
}

template <class List, class Write>
bool WriteList(Archive& out, const List& list, Write write)
{
    // The count goes first as 32 bits, then each element through write; the first failing write
    // ends the list, but callers check the archive's error instead of this result.
    if (!out.WriteUInt32(static_cast<quint32>(list.size())))
        return false;
    for (const auto& element : list) {
        if (!write(out, *element))
            return false;
    }
    return true;
}

// Record versions of the machine and what each one lacks.
enum MachineRecordVersion : quint16 {
    MachineWithoutTimeouts = 0,   // no devices, no read time-outs
    MachineWithMultiplier = 1,    // no devices, only the time-out multiplier
    MachineWithoutDevices = 2,
    MachineComplete = 3,
};

// What older files leave out of the read time-outs.
constexpr quint16 DefaultReadTotalMultiplier = 120;
// The multiplier default applies only to version 0 records; the constant and interval defaults
// apply to versions 0 and 1.
constexpr quint16 DefaultReadTotalConstant = 100;
constexpr quint16 DefaultReadInterval = 20;

// Reads the start banner in the binary string form. Anything too short to
// hold it, or whose count is not the banner's, is another kind of file
// (error 7), never a damaged project (error 6).
bool ReadStartBanner(Archive& in)
{
    const QString& banner = ProjectFile::StartBanner;
    // The binary string is a 32-bit count followed by one 16-bit unit per character, so a
    // 10-character banner needs 4 + 20 = 24 bytes; checking BytesLeft first keeps a short file
    // from raising a read error.
    const qint64 bannerSize = 4 + 2 * static_cast<qint64>(banner.size());
    quint32 count = 0;
    if (in.BytesLeft() < bannerSize || !in.ReadUInt32(count) || count != static_cast<quint32>(banner.size()))
        return false;
    // Compares one UTF-16 unit at a time and stops at the first mismatch.
    for (QChar expected : banner) {
        quint16 unit = 0;
        if (!in.ReadUInt16(unit) || unit != expected.unicode())
            return false;
    }
    return true;
}

} // namespace

bool ProjectFile::Write(Archive& out, const MachineContainer& machines)
{
    // Writing goes on after a failure, but the archive keeps the first error, and Ok reports it at
    // the end.
    out.WriteString(StartBanner);
    out.WriteUInt16(FormatVersion);
    WriteMachineSection(out, machines);
    out.WriteString(EndBanner);
    return out.Ok();
}

bool ProjectFile::Read(Archive& in, MachineContainer& machines)
{
    // A missing or different banner is reported as StartBannerMissing.
    if (!ReadStartBanner(in)) {
        in.SetError(Archive::StartBannerMissing);
        return false;
    }
    quint16 format = 0;
    if (!in.ReadUInt16(format))
        return false;
    // The format version must match exactly, so older and newer formats alike are refused as
    // UnknownVersion.
    if (format != FormatVersion) {
        in.SetError(Archive::UnknownVersion);
        return false;
    }
    // A failed section does not stop the load: the end banner is still read,
    // so that a damaged file is reported by the reading error or the missing
    // banner it normally causes.
    const bool sectionRead = ReadMachineSection(in, machines);
    QString banner;
    // A failed string read keeps its own error; only a string that reads but differs becomes
    // EndBannerMissing.
    if (in.ReadString(banner) && banner != EndBanner)
        in.SetError(Archive::EndBannerMissing);
    // A section that failed on its own (an unknown key function kind) must
    // not pass as a good file just because the end banner follows it.
    if (!sectionRead)
        in.SetError(Archive::EndBannerMissing);
    return in.Ok();
}

bool ProjectFile::WriteMachineSection(Archive& out, const MachineContainer& machines)
{
    // The section version comes first, then the machines and the key functions, each as a counted
    // list.
    out.WriteUInt16(MachineSectionVersion);
    WriteList(out, machines.Machines(), &ProjectFile::WriteMachine);
    WriteList(out, machines.KeyFunctions(), &ProjectFile::WriteKeyFunction);
    return out.Ok();
}

bool ProjectFile::ReadMachineSection(Archive& in, MachineContainer& machines)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, MachineSectionVersion))
        return false;
    // Only the key functions are cleared here; machines are appended, and Project::Open empties
    // the container through NewProject before reading.
    machines.ClearKeyFunctions();
    const bool machinesRead = ReadList(
        in, [&machines] { return std::make_unique<Machine>(&machines); }, &ProjectFile::ReadMachine,
        [&machines](std::unique_ptr<Machine> machine) { machines.AppendMachine(std::move(machine)); });
    if (!machinesRead)
        return false;
    // Key functions are read without ReadList because each record's kind decides which class is
    // created.
    const quint32 functionCount = field.U32();
    if (!field.Ok())
        return false;
    for (quint32 i = 0; i < functionCount; ++i) {
        // Nothing more is read after the first function that fails.
        if (!ReadKeyFunction(in, machines))
            return false;
    }
    // A file that lists no key functions gets the default set.
    if (functionCount == 0)
        machines.CreateDefaultKeyFunctions();
    return true;
}

bool ProjectFile::WriteMachine(Archive& out, const Machine& machine)
{
    // The fields go out in exactly the order ReadMachine reads them back, and the reader tells
    // layouts apart only by the record version.
    out.WriteUInt16(MachineVersion);
    out.WriteBool(machine.PullOutPlateEnabled());
    out.WriteUInt32(machine.PullOutPlateSteps());
    out.WriteBool(machine.RollerShutterEnabled());
    // One bool is written per entry of the options array, MachineOptionCount of them.
    for (bool option : machine.OptionFlags())
        out.WriteBool(option);
    out.WriteBool(machine.AutoSpeedEnabled());
    out.WriteUInt8(machine.UnitAddress());
    out.WriteUInt8(machine.PortNumber());
    out.WriteUInt16(machine.EncoderParameter2());
    out.WriteUInt16(machine.EncoderParameter3());
    out.WriteUInt16(machine.EncoderParameter4());
    out.WriteUInt16(machine.ReadTotalMultiplier());
    out.WriteUInt16(machine.ReadTotalConstant());
    out.WriteUInt16(machine.ReadInterval());
    out.WriteUInt32(machine.Id());
    out.WriteUInt32(machine.PhasesAtLimitSpeed());
    out.WriteUInt32(machine.EncoderParameter1());
    out.WriteFloat(machine.RpmFactor());
    out.WriteFloat(machine.HertzFactor());
    out.WriteFloat(machine.MinSpeed());
    out.WriteFloat(machine.MaxSpeed());
    out.WriteFloat(machine.NominalSpeed());
    out.WriteFloat(machine.MaxTimeAtMaxSpeed());
    out.WriteFloat(machine.MaxTimeAboveNominal());
    out.WriteFloat(machine.ManualMinSpeed());
    out.WriteFloat(machine.ManualMaxSpeed());
    out.WriteString(machine.Description());
    WriteLine(out, machine.Line0());
    WriteLine(out, machine.Line1());
    WriteLine(out, machine.Line4());
    WriteLine(out, machine.SpeedLine());
    out.WriteUInt32(machine.BaudIndex());
    out.WriteUInt32(machine.ParityIndex());
    out.WriteUInt32(machine.DataBitsIndex());
    out.WriteUInt32(machine.StopBitsIndex());
    out.WriteUInt32(machine.SpeedUnit());
    WriteList(out, machine.Cycles(), &ProjectFile::WriteCycle);
    WriteList(out, machine.MachineCycles(), &ProjectFile::WriteMachineCycle);
    WriteList(out, machine.CycleGroups(), &ProjectFile::WriteCycleGroup);
    WriteList(out, machine.MachineKeys(), &ProjectFile::WriteMachineKey);
    return out.Ok();
}

bool ProjectFile::ReadMachine(Archive& in, Machine& machine)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, MachineComplete))
        return false;
    // Versions 0 and 1 mark the archive converted; version 2 also lacks the devices but is read
    // without that mark.
    if (version < MachineWithoutDevices)
        in.SetConverted();

    // Files from before the optional devices keep a new machine's devices.
    if (version >= MachineComplete) {
        machine.SetPullOutPlateEnabled(field.Bool());
        machine.SetPullOutPlateSteps(field.U32());
        machine.SetRollerShutterEnabled(field.Bool());
    }
    // All entries start false, and each one is overwritten from the file.
    std::array<bool, MachineOptionCount> options{};
    for (bool& option : options)
        option = field.Bool();
    machine.SetOptionFlags(options);
    machine.SetAutoSpeedEnabled(field.Bool());
    machine.SetUnitAddress(field.U8());
    machine.SetPortNumber(field.U8());
    machine.SetEncoderParameter2(field.U16());
    machine.SetEncoderParameter3(field.U16());
    machine.SetEncoderParameter4(field.U16());
    // Version 0 takes all three time-out defaults (120, 100, 20); version 1 reads the multiplier
    // and takes the other two defaults.
    machine.SetReadTotalMultiplier(version >= MachineWithMultiplier ? field.U16() : DefaultReadTotalMultiplier);
    machine.SetReadTotalConstant(version >= MachineWithoutDevices ? field.U16() : DefaultReadTotalConstant);
    machine.SetReadInterval(version >= MachineWithoutDevices ? field.U16() : DefaultReadInterval);
    machine.SetId(field.U32());
    machine.SetPhasesAtLimitSpeed(field.U32());
    machine.SetEncoderParameter1(field.U32());
    machine.SetRpmFactor(field.F32());
    machine.SetHertzFactor(field.F32());
    machine.SetMinSpeed(field.F32());
    machine.SetMaxSpeed(field.F32());
    machine.SetNominalSpeed(field.F32());
    machine.SetMaxTimeAtMaxSpeed(field.F32());
    machine.SetMaxTimeAboveNominal(field.F32());
    machine.SetManualMinSpeed(field.F32());
    machine.SetManualMaxSpeed(field.F32());
    machine.SetDescription(field.Str());
    machine.SetLine0(field.Line());
    machine.SetLine1(field.Line());
    machine.SetLine4(field.Line());
    machine.SetSpeedLine(field.Line());
    machine.SetBaudIndex(field.U32());
    machine.SetParityIndex(field.U32());
    machine.SetDataBitsIndex(field.U32());
    machine.SetStopBitsIndex(field.U32());
    machine.SetSpeedUnit(field.U32());
    // The scalar fields are checked before the lists, which read straight from the archive rather
    // than through FieldReader.
    if (!field.Ok())
        return false;

    // Each list's elements are created with this machine as their owner; the lists come in written
    // order, and the && chain stops at the first list that fails.
    Machine* owner = &machine;
    return ReadList(
               in, [owner] { return std::make_unique<Sequence>(owner); }, &ProjectFile::ReadCycle,
               [owner](std::unique_ptr<Sequence> cycle) { owner->AppendCycle(std::move(cycle)); })
        && ReadList(
               in, [owner] { return std::make_unique<MachineSequence>(owner); }, &ProjectFile::ReadMachineCycle,
               [owner](std::unique_ptr<MachineSequence> slot) { owner->AppendMachineCycle(std::move(slot)); })
        && ReadList(
               in, [owner] { return std::make_unique<SequenceGroup>(owner); }, &ProjectFile::ReadCycleGroup,
               [owner](std::unique_ptr<SequenceGroup> group) { owner->AppendCycleGroup(std::move(group)); })
        && ReadList(
               in, [owner] { return std::make_unique<PrgMachineKey>(owner); }, &ProjectFile::ReadMachineKey,
               [owner](std::unique_ptr<PrgMachineKey> key) { owner->AppendMachineKey(std::move(key)); });
}

bool ProjectFile::WriteCycle(Archive& out, const Sequence& cycle)
{
    out.WriteUInt16(CycleVersion);
    out.WriteBool(cycle.Enabled());
    // Speed and acceleration go out as single bytes and the total time as 16 bits.
    out.WriteUInt8(cycle.Speed());
    out.WriteUInt8(cycle.Acceleration());
    out.WriteUInt16(cycle.TotalTime());
    out.WriteUInt32(cycle.Id());
    out.WriteUInt16(cycle.ClampingForce());
    out.WriteString(cycle.Description());
    out.WriteString(cycle.Message1());
    out.WriteString(cycle.Message2());
    // The six enumerations follow as 32-bit values.
    out.WriteUInt32(Raw(cycle.CycleType()));
    out.WriteUInt32(Raw(cycle.AccelerationType()));
    out.WriteUInt32(Raw(cycle.TotalTimeType()));
    out.WriteUInt32(Raw(cycle.ClampingForceType()));
    out.WriteUInt32(Raw(cycle.OperatingMode()));
    out.WriteUInt32(Raw(cycle.MessageAlignment()));
    WriteList(out, cycle.Phases(), &ProjectFile::WritePhase);
    return out.Ok();
}

bool ProjectFile::ReadCycle(Archive& in, Sequence& cycle)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, CycleVersion))
        return false;
    cycle.SetEnabled(field.Bool());
    cycle.SetSpeed(field.U8());
    cycle.SetAcceleration(field.U8());
    cycle.SetTotalTime(field.U16());
    cycle.SetId(field.U32());
    cycle.SetClampingForce(field.U16());
    cycle.SetDescription(field.Str());
    cycle.SetMessage1(field.Str());
    cycle.SetMessage2(field.Str());
    // Unknown enumeration values are kept as read, like every other field:
    // the model treats them as the nearest known case, and saving writes them
    // back unchanged.
    cycle.SetCycleType(static_cast<SequenceType>(field.U32()));
    cycle.SetAccelerationType(static_cast<SequenceAcceleration>(field.U32()));
    cycle.SetTotalTimeType(static_cast<SequenceTotalTime>(field.U32()));
    cycle.SetClampingForceType(static_cast<SequenceClampingForce>(field.U32()));
    cycle.SetOperatingMode(static_cast<SequenceMode>(field.U32()));
    cycle.SetMessageAlignment(static_cast<SequenceAlignment>(field.U32()));
    if (!field.Ok())
        return false;
    // Clears any phases the cycle already holds, so that only the file's phases remain.
    cycle.ClearPhases();
    Sequence* owner = &cycle;
    const bool phasesRead = ReadList(
        in, [owner] { return std::make_unique<Program>(owner); }, &ProjectFile::ReadPhase,
        [owner](std::unique_ptr<Program> phase) { owner->AppendPhase(std::move(phase)); });
    // After a failed phase list the derived times are not recomputed, and the whole read fails.
    if (!phasesRead)
        return false;
    // Ramps and available time are not stored: they follow from the phases.
    cycle.RecomputeDerived();
    return true;
}

bool ProjectFile::WritePhase(Archive& out, const Program& phase)
{
    out.WriteUInt16(PhaseVersion);
    out.WriteBool(phase.SkipPhase());
    out.WriteBool(phase.ChangeCycle());
    out.WriteBool(phase.FinalPhase());
    out.WriteBool(phase.NegativeSpeed());
    // The signed speed is stored as its 16-bit pattern: -120 is written as 65416, and ReadPhase's
    // cast turns it back into -120.
    out.WriteUInt16(static_cast<quint16>(phase.Speed()));
    out.WriteUInt16(phase.Duration());
    out.WriteUInt32(phase.Id());
    out.WriteString(phase.Description());
    out.WriteUInt32(Raw(phase.SpeedType()));
    out.WriteUInt32(Raw(phase.DurationType()));
    return out.Ok();
}

bool ProjectFile::ReadPhase(Archive& in, Program& phase)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, PhaseVersion))
        return false;
    // Phases from before the automatic speed sign turn clockwise.
    if (version == 0)
        in.SetConverted();
    phase.SetSkipPhase(field.Bool());
    phase.SetChangeCycle(field.Bool());
    phase.SetFinalPhase(field.Bool());
    // Version 0 records have no flag field, so nothing is read for it.
    phase.SetNegativeSpeed(version >= 1 ? field.Bool() : false);
    phase.SetSpeed(static_cast<qint16>(field.U16()));
    phase.SetDuration(field.U16());
    phase.SetId(field.U32());
    phase.SetDescription(field.Str());
    // Unknown type values are kept as read, as with the cycle's enumerations.
    phase.SetSpeedType(static_cast<PhaseSpeedType>(field.U32()));
    phase.SetDurationType(static_cast<PhaseDurationType>(field.U32()));
    return field.Ok();
}

bool ProjectFile::WriteMachineCycle(Archive& out, const MachineSequence& machineCycle)
{
    out.WriteUInt16(MachineCycleVersion);
    // The machine cycle id is stored as a single byte.
    out.WriteUInt8(machineCycle.Id());
    out.WriteUInt32(machineCycle.CycleId());
    out.WriteString(machineCycle.Description());
    return out.Ok();
}

bool ProjectFile::ReadMachineCycle(Archive& in, MachineSequence& machineCycle)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, MachineCycleVersion))
        return false;
    machineCycle.SetId(field.U8());
    machineCycle.SetCycleId(field.U32());
    machineCycle.SetDescription(field.Str());
    return field.Ok();
}

bool ProjectFile::WriteCycleGroup(Archive& out, const SequenceGroup& group)
{
    out.WriteUInt16(CycleGroupVersion);
    out.WriteUInt32(group.Id());
    out.WriteString(group.Description());
    // The member count comes before the ids, each stored as a 32-bit value.
    out.WriteUInt32(static_cast<quint32>(group.MachineCycleIds().size()));
    for (quint32 id : group.MachineCycleIds())
        out.WriteUInt32(id);
    return out.Ok();
}

bool ProjectFile::ReadCycleGroup(Archive& in, SequenceGroup& group)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, CycleGroupVersion))
        return false;
    group.SetId(field.U32());
    group.SetDescription(field.Str());
    const quint32 count = field.U32();
    std::vector<quint32> members;
    // Ids are read one by one and reading stops at the first failure, so the vector grows only
    // with what was actually read.
    for (quint32 i = 0; i < count && field.Ok(); ++i)
        members.push_back(field.U32());
    if (!field.Ok())
        return false;
    // The group's member list is replaced only after every id has been read.
    group.SetMachineCycleIds(std::move(members));
    return true;
}

bool ProjectFile::WriteMachineKey(Archive& out, const PrgMachineKey& key)
{
    out.WriteUInt16(MachineKeyVersion);
    out.WriteUInt8(key.FunctionCode());
    out.WriteUInt32(key.Id());
    out.WriteUInt32(key.CycleGroupId());
    out.WriteString(key.Description());
    return out.Ok();
}

bool ProjectFile::ReadMachineKey(Archive& in, PrgMachineKey& key)
{
    FieldReader field(in);
    quint16 version = 0;
    if (!field.Version(version, MachineKeyVersion))
        return false;
    key.SetFunctionCode(field.U8());
    key.SetId(field.U32());
    key.SetCycleGroupId(field.U32());
    key.SetDescription(field.Str());
    return field.Ok();
}

bool ProjectFile::WriteKeyFunction(Archive& out, const DefMachineKey& function)
{
    // The kind byte leads, then the base version; a group function adds only its own version, and
    // any other kind is written as a DefMachineKeyFunction with its data version and fields.
    out.WriteUInt8(static_cast<quint8>(function.KindOf()));
    out.WriteUInt16(KeyFunctionBaseVersion);
    if (function.KindOf() == DefMachineKey::Kind::GroupFunction) {
        out.WriteUInt16(GroupFunctionVersion);
        return out.Ok();
    }
    const auto& withData = static_cast<const DefMachineKeyFunction&>(function);
    out.WriteUInt16(KeyFunctionDataVersion);
    out.WriteBool(withData.FixedFlag());
    out.WriteUInt8(withData.Code());
    out.WriteString(withData.Description());
    out.WriteUInt32(withData.NoFunction());
    return out.Ok();
}

bool ProjectFile::ReadKeyFunction(Archive& in, MachineContainer& machines)
{
    FieldReader field(in);
    const quint8 kind = field.U8();
    if (!field.Ok())
        return false;
    // An unknown kind returns false without setting an archive error; Read then reports it as
    // EndBannerMissing.
    if (kind != static_cast<quint8>(DefMachineKey::Kind::FunctionWithData)
        && kind != static_cast<quint8>(DefMachineKey::Kind::GroupFunction))
        return false;
    // The same variable holds the base version and then the kind's own version, and only the
    // latter picks the fields.
    quint16 version = 0;
    if (!field.Version(version, KeyFunctionBaseVersion))
        return false;

    if (kind == static_cast<quint8>(DefMachineKey::Kind::GroupFunction)) {
        // Group functions carry no fields beyond their version.
        if (!field.Version(version, GroupFunctionVersion))
            return false;
        machines.AppendKeyFunction(std::make_unique<DefMachineKeyGroup>());
        return true;
    }

    if (!field.Version(version, KeyFunctionDataVersion))
        return false;
    auto function = std::make_unique<DefMachineKeyFunction>();
    function->SetFixedFlag(field.Bool());
    function->SetCode(field.U8());
    function->SetDescription(field.Str());
    // Version 1 and later store the no-function mark as 32 bits.
    if (version >= 1) {
        function->SetNoFunction(field.U32());
    } else {
        // Before the no-function mark, code 0 was "No function" by
        // convention and its description was never shown.
        in.SetConverted();
        const bool isNoFunction = function->Code() == 0;
        function->SetNoFunction(isNoFunction ? 1 : 0);
        if (isNoFunction)
            function->SetDescription(QString());
    }
    // A function that did not read completely is discarded rather than appended.
    if (!field.Ok())
        return false;
    machines.AppendKeyFunction(std::move(function));
    return true;
}
