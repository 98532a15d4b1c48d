// The large project the model benchmarks open and save: machines of many
// cycles of many phases, each with its own description. Every cycle keeps
// within the machine's limits except every seventh, whose fast phases break
// the rule on phases at limit speed, so that reports carry errors and
// warnings too. Some descriptions hold quotes, a backslash and letters
// beyond ASCII, as real projects do.
//
// Phase names repeat from cycle to cycle, as they do in the field ("Phase 3"
// or the technician's own); with uniqueTexts every phase and cycle is named
// apart, the case where no text can be shared.
#pragma once

#include "machine.h"
#include "machinecontainer.h"
#include "program.h"
#include "sequence.h"

#include <QString>

#include <memory>

struct LargeProjectShape
{
    int machines = 20;
    int cyclesPerMachine = 254;
    int phasesPerCycle = 16;
    // Extra characters in every phase description (0: "Phase n").
    int descriptionPadding = 0;
    bool uniqueTexts = false;

    qint64 PhaseCount() const { return qint64(machines) * cyclesPerMachine * phasesPerCycle; }
    qint64 CycleCount() const { return qint64(machines) * cyclesPerMachine; }
};

inline QString PhaseDescription(int machine, int cycle, int phase, const LargeProjectShape& shape)
{
    QString text = phase % 5 == 0 ? QStringLiteral("Phase %1 \"fast\" \\ Rührphase").arg(phase)
                                  : QStringLiteral("Phase %1").arg(phase);
    if (shape.uniqueTexts)
        text += QStringLiteral(" of %1.%2").arg(machine).arg(cycle);
    const int padding = shape.descriptionPadding;
    if (padding > 0)
        text += QLatin1Char(' ') + QString(padding - 1, QLatin1Char('x'));
    return text;
}

inline void BuildLargeProject(MachineContainer& machines, const LargeProjectShape& shape = {})
{
    for (int m = 1; m <= shape.machines; ++m) {
        auto machine = std::make_unique<Machine>(&machines);
        machine->SetId(quint32(m));
        machine->SetDescription(QStringLiteral("Mixer %1").arg(m));
        machine->SetRpmFactor(1.0f);
        machine->SetMinSpeed(20);
        machine->SetNominalSpeed(200);
        machine->SetMaxSpeed(250);
        machine->SetMaxTimeAtMaxSpeed(500);
        machine->SetMaxTimeAboveNominal(3000);
        machine->SetPhasesAtLimitSpeed(2);
        for (int c = 1; c <= shape.cyclesPerMachine; ++c) {
            auto cycle = std::make_unique<Sequence>(machine.get());
            cycle->SetId(quint32(c));
            cycle->SetSpeed(120);
            cycle->SetTotalTime(30000);
            cycle->SetDescription(shape.uniqueTexts ? QStringLiteral("Cycle %1 of mixer %2").arg(c).arg(m)
                                                    : QStringLiteral("Cycle %1 for base paints").arg(c));
            cycle->SetMessage1(QStringLiteral("MIXING"));
            const bool offending = c % 7 == 0;
            for (int p = 1; p <= shape.phasesPerCycle; ++p) {
                auto phase = std::make_unique<Program>(cycle.get());
                const int speed = offending ? 250 : 100 + p;
                phase->SetId(quint32(p));
                phase->SetSpeed(static_cast<qint16>(p % 2 ? speed : -speed));
                phase->SetDuration(static_cast<quint16>(50 * p));
                phase->SetDescription(PhaseDescription(m, c, p, shape));
                cycle->AppendPhase(std::move(phase));
            }
            cycle->RecomputeDerived();
            machine->AppendCycle(std::move(cycle));
        }
        machines.AppendMachine(std::move(machine));
    }
}
