#ifndef PROJECTFILE_H
#define PROJECTFILE_H

#include <QString>
#include <QtGlobal>

class Archive;
class DefMachineKey;
class Machine;
class MachineContainer;
class MachineSequence;
class PrgMachineKey;
class Program;
class Sequence;
class SequenceGroup;

// The byte layout of the project file (*.vmp): two banners around the
// machine section, every record led by its own 16-bit version. Writing always
// produces the newest version of each record; reading also accepts the older
// versions earlier releases wrote, fills what they lack with the defaults and
// marks the archive converted where the user should save again.
//
// The model classes stay free of the file format: everything here goes
// through their public accessors.
class ProjectFile
{
public:
    static const QString StartBanner;
    static const QString EndBanner;
    static constexpr quint16 FormatVersion = 0;
    static constexpr quint16 MachineSectionVersion = 0;
    static constexpr quint16 MachineVersion = 3;
    static constexpr quint16 CycleVersion = 0;
    static constexpr quint16 PhaseVersion = 1;
    static constexpr quint16 MachineCycleVersion = 0;
    static constexpr quint16 CycleGroupVersion = 0;
    static constexpr quint16 MachineKeyVersion = 0;
    static constexpr quint16 KeyFunctionBaseVersion = 0;
    static constexpr quint16 KeyFunctionDataVersion = 1;
    static constexpr quint16 GroupFunctionVersion = 0;

    // The whole file. Writing stops at the first failed write; the archive
    // holds the error.
    static bool Write(Archive& out, const MachineContainer& machines);
    // Reads into a container the caller has just cleared. Fails with the
    // archive's error; a machine section that failed without an error code of
    // its own fails as a damaged file (8).
    static bool Read(Archive& in, MachineContainer& machines);

    static bool WriteMachineSection(Archive& out, const MachineContainer& machines);
    static bool ReadMachineSection(Archive& in, MachineContainer& machines);

    static bool WriteMachine(Archive& out, const Machine& machine);
    static bool ReadMachine(Archive& in, Machine& machine);
    static bool WriteCycle(Archive& out, const Sequence& cycle);
    static bool ReadCycle(Archive& in, Sequence& cycle);
    static bool WritePhase(Archive& out, const Program& phase);
    static bool ReadPhase(Archive& in, Program& phase);
    static bool WriteMachineCycle(Archive& out, const MachineSequence& machineCycle);
    static bool ReadMachineCycle(Archive& in, MachineSequence& machineCycle);
    static bool WriteCycleGroup(Archive& out, const SequenceGroup& group);
    static bool ReadCycleGroup(Archive& in, SequenceGroup& group);
    static bool WriteMachineKey(Archive& out, const PrgMachineKey& key);
    static bool ReadMachineKey(Archive& in, PrgMachineKey& key);
    // A key function entry: its kind byte, then its record.
    static bool WriteKeyFunction(Archive& out, const DefMachineKey& function);
    static bool ReadKeyFunction(Archive& in, MachineContainer& machines);
};

#endif // PROJECTFILE_H
