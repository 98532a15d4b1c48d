/*
 * Builds the demonstration project in memory: one machine with speed and time limits, the three
 * cycles of the Cycles table, one machine cycle per cycle, one group of all of them, and one key
 * that offers the group. Each cycle is checked before it is added. The first failure returns its
 * message, and the machine never reaches the container. An empty return means success. Times are
 * held in ticks, at TicksPerSecond per second.
 */
#include "sampleproject.h"

#include "defmachinekey.h"
#include "machine.h"
#include "machinesequence.h"
#include "prgmachinekey.h"
#include "project.h"
#include "sequence.h"
#include "sequencegroup.h"

#include <QStringList>

#include <memory>

namespace {

// Seconds are multiplied by this; for example, 90 s gives 4500 ticks.
constexpr float TicksPerSecond = 50.0f;

struct PhaseSpec
{
    qint16 speed; // speed value; negative turns counter-clockwise
    float seconds;
    const char* description;
};

struct CycleSpec
{
    quint32 id;
    const char* description;
    const char* message1;
    const char* message2;
    // Unsigned, unlike the signed phase speeds that carry the direction of turning.
    quint8 speed;
    float totalSeconds;
    quint16 clampingForce;
    std::initializer_list<PhaseSpec> phases;
};

// Speeds are machine values: at 0.5 per RPM, 150 is 300 RPM.
// One cycle a row, its phases under it.
// clang-format off
const CycleSpec Cycles[] = {
    {1, "Standard mix", "STANDARD MIX", "WATER BASED", 150, 90.0f, 150,
     {{150, 40.0f, "Clockwise"}, {-150, 40.0f, "Counter-clockwise"}, {120, 8.0f, "Settle"}}},
    {2, "Quick shake", "QUICK SHAKE", "TOP UP", 170, 45.0f, 120,
     {{170, 20.0f, "Fast clockwise"}, {-170, 20.0f, "Fast counter-clockwise"}}},
    {3, "Heavy paste", "HEAVY PASTE", "SLOW START", 120, 150.0f, 250,
     {{80, 30.0f, "Slow start"}, {150, 50.0f, "Clockwise"}, {-150, 50.0f, "Counter-clockwise"},
      {100, 15.0f, "Slow down"}}},
};
// clang-format on

std::unique_ptr<Machine> SampleMachine(MachineContainer& container, quint8 portNumber)
{
    auto machine = std::make_unique<Machine>(&container);
    machine->SetId(1);
    machine->SetDescription(QStringLiteral("Sample mixer"));
    machine->SetPortNumber(portNumber);
    machine->SetSpeedUnit(0);
    machine->SetRpmFactor(0.5f);
    machine->SetHertzFactor(2.5f);
    machine->SetMinSpeed(40.0f);
    machine->SetNominalSpeed(180.0f);
    machine->SetMaxSpeed(220.0f);
    // 30 s at maximum speed gives 1500 ticks; the 60 s above nominal gives 3000.
    machine->SetMaxTimeAtMaxSpeed(30.0f * TicksPerSecond);
    machine->SetMaxTimeAboveNominal(60.0f * TicksPerSecond);
    machine->SetPhasesAtLimitSpeed(2);
    machine->SetManualMinSpeed(60.0f);
    machine->SetManualMaxSpeed(180.0f);
    return machine;
}

QString AddCycle(Machine& machine, const CycleSpec& cycleSpec)
{
    auto cycle = std::make_unique<Sequence>(&machine);
    cycle->SetId(cycleSpec.id);
    cycle->SetDescription(QString::fromLatin1(cycleSpec.description));
    cycle->SetMessage1(QString::fromLatin1(cycleSpec.message1));
    cycle->SetMessage2(QString::fromLatin1(cycleSpec.message2));
    cycle->SetSpeed(cycleSpec.speed);
    cycle->SetAcceleration(5);
    // Heavy paste takes 150 s, which gives 7500 ticks, within quint16 (at most 65535 ticks, about
    // 1310 s).
    cycle->SetTotalTime(static_cast<quint16>(cycleSpec.totalSeconds * TicksPerSecond));
    cycle->SetClampingForce(cycleSpec.clampingForce);
    // Phases are numbered from 1 in table order, so Heavy paste's "Clockwise" phase is 2.
    quint32 phaseId = 1;
    for (const PhaseSpec& phaseSpec : cycleSpec.phases) {
        auto phase = std::make_unique<Program>(cycle.get());
        phase->SetId(phaseId++);
        phase->SetDescription(QString::fromLatin1(phaseSpec.description));
        phase->SetSpeed(phaseSpec.speed);
        phase->SetDurationSeconds(phaseSpec.seconds);
        cycle->AppendPhase(std::move(phase));
    }
    // Every table row has phases, so back() exists; the last phase is marked final.
    cycle->Phases().back()->SetFinalPhase(true);
    // The derived values are recomputed first, so the checks below see them.
    cycle->RecomputeDerived();

    QString error;
    QStringList warnings;
    // Warnings are ignored; CheckFields runs only when Check finds no error.
    cycle->Check(error, warnings);
    if (error.isEmpty()) {
        const CycleFieldError fields = cycle->CheckFields();
        error = fields.message;
    }
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(cycleSpec.description), error);
    machine.AppendCycle(std::move(cycle));
    return {};
}

} // namespace

namespace SampleProject {

QString Build(Project& project, quint8 portNumber)
{
    MachineContainer& container = project.Machines();
    // The machine stays local until every cycle passes; an early return discards it.
    std::unique_ptr<Machine> machine = SampleMachine(container, portNumber);

    std::vector<quint32> slotIds;
    for (const CycleSpec& cycleSpec : Cycles) {
        const QString error = AddCycle(*machine, cycleSpec);
        if (!error.isEmpty())
            return error;
        // Machine cycle n holds cycle n: the machine's keys and menus refer
        // to the numbered slots, not to the project's cycles.
        auto machineCycle = std::make_unique<MachineSequence>(machine.get(), static_cast<quint8>(cycleSpec.id));
        machineCycle->SetCycleId(cycleSpec.id);
        machineCycle->SetDescription(QString::fromLatin1(cycleSpec.description));
        machine->AppendMachineCycle(std::move(machineCycle));
        slotIds.push_back(cycleSpec.id);
    }

    auto group = std::make_unique<SequenceGroup>(machine.get(), 1);
    group->SetDescription(QStringLiteral("Everyday cycles"));
    // The group lists the slots 1, 2 and 3.
    group->SetMachineCycleIds(slotIds);
    machine->AppendCycleGroup(std::move(group));

    // Key 1 offers the group of cycles.
    auto key = std::make_unique<PrgMachineKey>(machine.get(), 1);
    key->SetFunctionCode(DefMachineKey::GroupCode);
    key->SetCycleGroupId(1);
    key->SetDescription(QStringLiteral("Cycle choice"));
    machine->AppendMachineKey(std::move(key));

    // The machine reaches the project only after all cycles have been added.
    container.AppendMachine(std::move(machine));
    return {};
}

} // namespace SampleProject
