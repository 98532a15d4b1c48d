#ifndef CYCLEFIXTURE_H
#define CYCLEFIXTURE_H

#include "logcounter.h"
#include "machine.h"
#include "program.h"
#include "sequence.h"

#include <memory>

// A machine with round limits, shown in RPM with factor 1 so that speed
// values and shown speeds agree: minimum 50, nominal 200, maximum 250; up to
// 10 s at maximum speed, up to 60 s above nominal; one phase at limit speed.
inline void SetTypicalLimits(Machine& machine)
{
    CycleParameters p;
    p.SetRpmFactor(1.0f);
    p.SetHertzFactor(1.0f);
    p.SetMinSpeed(50.0f);
    p.SetNominalSpeed(200.0f);
    p.SetMaxSpeed(250.0f);
    p.SetMaxTimeAtMaxSpeed(500.0f);
    p.SetMaxTimeAboveNominal(3000.0f);
    p.SetPhasesAtLimitSpeed(1);
    machine.SetCycleParams(p);
}

// Appends a phase of the given speed and duration (ticks or share).
inline Program& AddPhase(Sequence& cycle, qint16 speed, quint16 duration,
                         PhaseSpeedType speedType = PhaseSpeedType::Value,
                         PhaseDurationType durationType = PhaseDurationType::Seconds)
{
    auto phase = std::make_unique<Program>(&cycle);
    phase->SetId(static_cast<quint32>(cycle.Phases().size() + 1));
    phase->SetSpeedType(speedType);
    phase->SetDurationType(durationType);
    phase->SetSpeed(speed);
    phase->SetDuration(duration);
    Program& added = *cycle.AppendPhase(std::move(phase));
    cycle.RecomputeDerived();
    return added;
}

#endif // CYCLEFIXTURE_H
