#ifndef CYCLEPARAMETERS_H
#define CYCLEPARAMETERS_H

#include <QString>
#include <QtGlobal>

// The speed unit a machine shows its speed values in.
enum class SpeedUnit : quint32 {
    RevolutionsPerMinute = 0,
    Hertz = 1,
    Percentage = 2,
};

// Field of the cycle parameters that a refused edit points at.
enum class CycleParameterField {
    None,
    MinSpeed,
    NominalSpeed,
    MaxTimeAtMaxSpeed,
    PhasesAtLimitSpeed,
};

struct CycleParameterError
{
    CycleParameterField field = CycleParameterField::None;
    QString message;
    bool IsError() const { return field != CycleParameterField::None; }
};

// The limits every cycle of a machine is checked against: speeds are speed
// values in the machine's own unit, the two times are ticks (1/50 s) kept in
// floating point. The machine receives them as its "settings of cycles",
// guarded by DataChecksum().
class CycleParameters
{
public:
    quint32 PhasesAtLimitSpeed() const { return m_phasesAtLimitSpeed; }
    float RpmFactor() const { return m_rpmFactor; }
    float HertzFactor() const { return m_hertzFactor; }
    float MinSpeed() const { return m_minSpeed; }
    float MaxSpeed() const { return m_maxSpeed; }
    float NominalSpeed() const { return m_nominalSpeed; }
    float MaxTimeAtMaxSpeed() const { return m_maxTimeAtMaxSpeed; }
    float MaxTimeAboveNominal() const { return m_maxTimeAboveNominal; }
    // Raw stored value; values outside the three units are kept as read.
    quint32 SpeedUnitValue() const { return m_speedUnit; }

    void SetPhasesAtLimitSpeed(quint32 value) { m_phasesAtLimitSpeed = value; }
    void SetRpmFactor(float value) { m_rpmFactor = value; }
    void SetHertzFactor(float value) { m_hertzFactor = value; }
    void SetMinSpeed(float value) { m_minSpeed = value; }
    void SetMaxSpeed(float value) { m_maxSpeed = value; }
    void SetNominalSpeed(float value) { m_nominalSpeed = value; }
    void SetMaxTimeAtMaxSpeed(float ticks) { m_maxTimeAtMaxSpeed = ticks; }
    void SetMaxTimeAboveNominal(float ticks) { m_maxTimeAboveNominal = ticks; }
    void SetSpeedUnitValue(quint32 unit) { m_speedUnit = unit; }
    void SetSpeedUnit(SpeedUnit unit) { m_speedUnit = static_cast<quint32>(unit); }

    // Factor from a speed value to the shown unit: the RPM factor, the Hertz
    // factor, or 2.55 for percentages (255 is 100 %), whatever the stored
    // factors hold.
    float SpeedFactor() const;
    // SpeedFactor() where it divides: a machine whose factor was never set
    // has 0 there, which is taken as 1.0 (with a log record).
    float DisplayFactor() const;
    // " (RPM)", " (Hz)" or " (%)".
    QString SpeedUnitSuffix() const;
    // A speed value as shown to the user: value / factor with two decimals.
    QString FormatSpeed(double speedValue) const;

    // The checksum the machine keeps over these values: the bit patterns of
    // the RPM factor, Hertz factor, minimum, nominal and maximum speed (nominal
    // before maximum, unlike the storage order), the two times, then the
    // number of phases at limit speed.
    quint32 DataChecksum() const;

    // The rules of the "Cycle parameters" dialog, in the order the dialog
    // applies them; the first broken rule is returned.
    CycleParameterError Validate() const;

    static QString SpeedUnitName(quint32 unit);

    bool operator==(const CycleParameters& other) const;
    bool operator!=(const CycleParameters& other) const { return !(*this == other); }

private:
    quint32 m_phasesAtLimitSpeed = 1;
    float m_rpmFactor = 0.0f;
    float m_hertzFactor = 0.0f;
    float m_minSpeed = 0.0f;
    float m_maxSpeed = 0.0f;
    float m_nominalSpeed = 0.0f;
    float m_maxTimeAtMaxSpeed = 1.0f;
    float m_maxTimeAboveNominal = 1.0f;
    quint32 m_speedUnit = 0;
};

#endif // CYCLEPARAMETERS_H
