#pragma once

// A machine that uses everything a transfer carries, and a printable image of
// what a machine keeps of a project, so that a send followed by a receive can
// be compared line by line.

#include "machine.h"
#include "program.h"
#include "sequence.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace richmachine {

struct PhaseSpec {
    PhaseSpeedType speedType;
    qint16 speed;
    PhaseDurationType durationType;
    quint16 duration;
    bool skip = false;
    bool change = false;
};

inline void AddPhases(Sequence& cycle, std::initializer_list<PhaseSpec> phases)
{
    quint32 id = 1;
    for (const PhaseSpec& phaseSpec : phases) {
        auto phase = std::make_unique<Program>(&cycle);
        phase->SetId(id++);
        phase->SetSpeedType(phaseSpec.speedType);
        phase->SetNegativeSpeed(phaseSpec.speedType == PhaseSpeedType::Automatic && phaseSpec.speed < 0);
        phase->SetSpeed(phaseSpec.speed);
        phase->SetDurationType(phaseSpec.durationType);
        phase->SetDuration(phaseSpec.duration);
        phase->SetSkipPhase(phaseSpec.skip);
        phase->SetChangeCycle(phaseSpec.change);
        cycle.AppendPhase(std::move(phase));
    }
    cycle.RecomputeDerived();
}

inline Sequence& AddCycle(Machine& machine, quint32 id)
{
    auto cycle = std::make_unique<Sequence>(&machine);
    cycle->SetId(id);
    return *machine.AppendCycle(std::move(cycle));
}

inline void AddMachineCycle(Machine& machine, quint8 slot, quint32 cycleId)
{
    auto machineCycle = std::make_unique<MachineSequence>(&machine, slot);
    machineCycle->SetCycleId(cycleId);
    machine.AppendMachineCycle(std::move(machineCycle));
}

inline void AddGroup(Machine& machine, quint32 id, std::vector<quint32> members)
{
    auto group = std::make_unique<SequenceGroup>(&machine, id);
    group->SetMachineCycleIds(std::move(members));
    machine.AppendCycleGroup(std::move(group));
}

inline void AddKey(Machine& machine, quint32 id, quint8 function, quint32 groupId = 4294967295u)
{
    auto key = std::make_unique<PrgMachineKey>(&machine, id);
    key->SetFunctionCode(function);
    key->SetCycleGroupId(groupId);
    machine.AppendMachineKey(std::move(key));
}

// The machine's line: port `port`, with a read time-out far beyond the few
// milliseconds the simulator takes to answer, so that a busy machine that
// leaves its thread unscheduled for a second or two costs a late answer and
// no failure. A receive depends on it most: it reads every unused cycle and
// key number, each refused and retried until the last attempt, whose result
// stands. Tests of a silent line shorten it (SetSilenceTimeOut).
inline void SetLine(Machine& machine, int port = 1)
{
    machine.SetPortNumber(quint8(port));
    machine.SetReadTotalMultiplier(2);
    machine.SetReadTotalConstant(5000);
    machine.SetReadInterval(50);
}

// Cycle parameters, configuration data and the four lists, with phases of
// every speed and duration type and every cycle option.
inline std::unique_ptr<Machine> MakeRichMachine()
{
    auto machine = std::make_unique<Machine>();
    Machine& m = *machine;
    SetLine(m);
    m.SetId(7);
    m.SetDescription("Laboratory mixer");
    m.SetRpmFactor(10.5f);
    m.SetHertzFactor(0.25f);
    m.SetMinSpeed(20.0f);
    m.SetNominalSpeed(180.0f);
    m.SetMaxSpeed(240.0f);
    m.SetMaxTimeAtMaxSpeed(500.0f);
    m.SetMaxTimeAboveNominal(1500.0f);
    m.SetPhasesAtLimitSpeed(2);
    m.SetOptionFlags({true, false, true, true, false, true});
    m.SetPullOutPlateEnabled(true);
    m.SetPullOutPlateSteps(0x2A);
    m.SetEncoderParameter1(123456);
    m.SetEncoderParameter2(300);
    m.SetEncoderParameter3(10);
    m.SetEncoderParameter4(7);
    m.SetLine0({10.7f, 20.2f, 300.9f, 400.0f});
    m.SetLine1({1.0f, 2.0f, 3.0f, 4.0f});
    m.SetLine4({55.5f, 66.0f, 77.9f, 88.0f});
    m.SetSpeedLine({100.0f, 50.0f, 3000.0f, 200.0f});
    m.SetAutoSpeedEnabled(true);
    m.SetManualMinSpeed(30.0f);
    m.SetManualMaxSpeed(200.0f);
    m.SetConfigurationCode("CFG-0042");

    Sequence& plain = AddCycle(m, 11);
    plain.SetSpeed(120);
    plain.SetAcceleration(6);
    plain.SetTotalTime(1500);
    plain.SetClampingForce(150);
    plain.SetMessage1("WHITE BASE");
    plain.SetMessage2("Lab 1");
    AddPhases(plain, {{PhaseSpeedType::Value, 120, PhaseDurationType::Seconds, 250},
                      {PhaseSpeedType::Value, -90, PhaseDurationType::Seconds, 300, true, false},
                      {PhaseSpeedType::Value, 60, PhaseDurationType::Percent, 128, false, true}});

    Sequence& options = AddCycle(m, 12);
    options.SetEnabled(false);
    options.SetSpeed(90);
    options.SetAcceleration(3);
    options.SetTotalTime(3000);
    options.SetClampingForce(400);
    options.SetCycleType(SequenceType::RealMixingTime);
    options.SetAccelerationType(SequenceAcceleration::PreviousCycle);
    options.SetTotalTimeType(SequenceTotalTime::Trimmer);
    options.SetClampingForceType(SequenceClampingForce::Automatic);
    options.SetOperatingMode(SequenceMode::Multiple);
    options.SetMessageAlignment(SequenceAlignment::Center);
    options.SetMessage1("MIX");
    options.SetMessage2("ALL");
    AddPhases(options, {{PhaseSpeedType::Automatic, 240, PhaseDurationType::Seconds, 100},
                        {PhaseSpeedType::Automatic, -240, PhaseDurationType::Percent, 64},
                        {PhaseSpeedType::PercentOfCycle, 200, PhaseDurationType::Seconds, 400, true, true},
                        {PhaseSpeedType::PercentOfCycle, 255, PhaseDurationType::Percent, 255}});

    Sequence& empty = AddCycle(m, 13);
    empty.SetSpeed(40);
    empty.SetMessageAlignment(SequenceAlignment::Right);
    empty.SetMessage1("RIGHT");
    empty.RecomputeDerived();

    AddMachineCycle(m, 1, 11);
    AddMachineCycle(m, 2, 12);
    AddMachineCycle(m, 3, 13);
    AddMachineCycle(m, 4, 11);
    AddGroup(m, 5, {1, 4});
    AddGroup(m, 9, {2});
    AddKey(m, 1, 1, 5);
    AddKey(m, 2, 3);
    AddKey(m, 3, 1, 9);
    AddKey(m, 4, 2);
    AddKey(m, 5, 1, 5);  // a second key on the same group
    return machine;
}

// A project is free to leave machine cycle and key numbers unused; the
// numbers at the far end of each range are the ones a scan reaches last.
inline std::unique_ptr<Machine> MachineWithGaps()
{
    auto machine = MakeRichMachine();
    AddMachineCycle(*machine, 7, 12);
    AddMachineCycle(*machine, 254, 11);
    AddGroup(*machine, 6, {7, 254});
    AddKey(*machine, 9, 1, 6);
    AddKey(*machine, 255, 2);
    return machine;
}

inline QString Words(std::initializer_list<qint64> values)
{
    QStringList words;
    for (qint64 v : values)
        words << QString::number(v);
    return words.join(' ');
}

inline quint32 Bits(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What the machine keeps of a machine and its lists, one fact per line. The
// encoder and line 4 are there only with the calibration data.
inline QStringList MachineImage(const Machine& m, bool withCalibration)
{
    QStringList image;
    image << "settings " + Words({Bits(m.RpmFactor()), Bits(m.HertzFactor()), Bits(m.MinSpeed()),
                                  Bits(m.NominalSpeed()), Bits(m.MaxSpeed()), Bits(m.MaxTimeAtMaxSpeed()),
                                  Bits(m.MaxTimeAboveNominal()), m.PhasesAtLimitSpeed()});
    const auto line = [](const LineValues& v) { return Words({qint64(v[0]), qint64(v[1]), qint64(v[2]), qint64(v[3])}); };
    image << "line0 " + line(m.Line0()) << "line1 " + line(m.Line1());
    const SpeedLineWords speed = m.SpeedLineValues();
    image << "speed line " + Words({speed[0], speed[1], speed[2], speed[3], m.AutoSpeedEnabled()});
    if (withCalibration) {
        image << "line4 " + line(m.Line4());
        image << "encoder " + Words({m.EncoderParameter1(), m.EncoderParameter2(), m.EncoderParameter3(),
                                     m.EncoderParameter4()});
    }
    image << "options " + QString::number(m.OptionBits(), 2);
    image << "pull-out plate " + Words({m.PullOutPlateEnabled(), m.PullOutPlateSteps()});
    image << "manual " + Words({m.ManualMinSpeedByte(), m.ManualMaxSpeedByte()});
    image << "configuration code [" + m.ConfigurationCode().trimmed() + "]";

    std::map<int, const Sequence*> bySlot;
    for (const auto& machineCycle : m.MachineCycles())
        if (const Sequence* cycle = m.FindCycle(machineCycle->CycleId()))
            bySlot[machineCycle->Id()] = cycle;
    for (const auto& [slot, cycle] : bySlot) {
        image << QStringLiteral("slot %1: ").arg(slot)
                + Words({cycle->Enabled(), cycle->Speed(), cycle->Acceleration(), cycle->TotalTime(),
                         cycle->ClampingForce(), qint64(cycle->CycleType()), qint64(cycle->AccelerationType()),
                         qint64(cycle->TotalTimeType()), qint64(cycle->ClampingForceType()),
                         qint64(cycle->OperatingMode())})
                + " [" + cycle->MessageForMachine(1).leftJustified(16) + "] ["
                + cycle->MessageForMachine(2).leftJustified(16) + "]";
        for (const auto& phase : cycle->Phases())
            image << QStringLiteral("  phase %1: ").arg(phase->Id())
                    + Words({qint64(phase->SpeedType()), phase->Speed(), qint64(phase->DurationType()),
                             phase->Duration(), phase->SkipPhase(), phase->ChangeCycle()});
    }
    for (const auto& key : m.MachineKeys()) {
        QString text = QStringLiteral("key %1: function %2").arg(key->Id()).arg(key->FunctionCode());
        if (key->FunctionCode() == 1) {
            std::vector<quint32> members;
            if (const SequenceGroup* group = m.FindCycleGroup(key->CycleGroupId()))
                members = group->MachineCycleIds();
            std::sort(members.begin(), members.end());
            QStringList names;
            for (quint32 member : members)
                names << QString::number(member);
            text += " group {" + names.join(',') + "}";
        }
        image << text;
    }
    return image;
}

}  // namespace richmachine
