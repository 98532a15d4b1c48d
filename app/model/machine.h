#ifndef MACHINE_H
#define MACHINE_H

#include "cycleparameters.h"

#include <QString>
#include <QtGlobal>

// One mixer of the project. Its cycle parameters are the limits every cycle
// of the machine is checked against.
class Machine
{
public:
    Machine() = default;

    const CycleParameters& CycleParams() const { return m_cycleParameters; }
    void SetCycleParams(const CycleParameters& parameters) { m_cycleParameters = parameters; }
    // Takes edited cycle parameters only when they keep the dialog's rules;
    // a refusal changes nothing and names the field and the message.
    CycleParameterError ApplyCycleParams(const CycleParameters& parameters);

    quint32 PhasesAtLimitSpeed() const { return m_cycleParameters.PhasesAtLimitSpeed(); }
    float RpmFactor() const { return m_cycleParameters.RpmFactor(); }
    float HertzFactor() const { return m_cycleParameters.HertzFactor(); }
    float MinSpeed() const { return m_cycleParameters.MinSpeed(); }
    float MaxSpeed() const { return m_cycleParameters.MaxSpeed(); }
    float NominalSpeed() const { return m_cycleParameters.NominalSpeed(); }
    float MaxTimeAtMaxSpeed() const { return m_cycleParameters.MaxTimeAtMaxSpeed(); }
    float MaxTimeAboveNominal() const { return m_cycleParameters.MaxTimeAboveNominal(); }
    quint32 SpeedUnit() const { return m_cycleParameters.SpeedUnitValue(); }
    void SetPhasesAtLimitSpeed(quint32 value) { m_cycleParameters.SetPhasesAtLimitSpeed(value); }
    void SetRpmFactor(float value) { m_cycleParameters.SetRpmFactor(value); }
    void SetHertzFactor(float value) { m_cycleParameters.SetHertzFactor(value); }
    void SetMinSpeed(float value) { m_cycleParameters.SetMinSpeed(value); }
    void SetMaxSpeed(float value) { m_cycleParameters.SetMaxSpeed(value); }
    void SetNominalSpeed(float value) { m_cycleParameters.SetNominalSpeed(value); }
    void SetMaxTimeAtMaxSpeed(float ticks) { m_cycleParameters.SetMaxTimeAtMaxSpeed(ticks); }
    void SetMaxTimeAboveNominal(float ticks) { m_cycleParameters.SetMaxTimeAboveNominal(ticks); }
    void SetSpeedUnit(quint32 unit) { m_cycleParameters.SetSpeedUnitValue(unit); }

    float SpeedFactor() const { return m_cycleParameters.SpeedFactor(); }
    QString SpeedUnitSuffix() const { return m_cycleParameters.SpeedUnitSuffix(); }
    quint32 DataChecksum() const { return m_cycleParameters.DataChecksum(); }

    // Reports a change in one of the machine's lists.
    void ListChanged() {}

private:
    CycleParameters m_cycleParameters;
};

#endif // MACHINE_H
