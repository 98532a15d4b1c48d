#ifndef PROGRAM_H
#define PROGRAM_H

#include <QString>
#include <QtGlobal>

#include <optional>

class CycleParameters;
class Sequence;

// How a phase's Speed field is read.
enum class PhaseSpeedType : quint32 {
    Value = 0,          // a speed value; negative turns counter-clockwise
    Automatic = 1,      // the machine's maximum speed, sign from NegativeSpeed
    PercentOfCycle = 2, // a share (0..255) of the cycle speed
};

// How a phase's Duration field is read.
enum class PhaseDurationType : quint32 {
    Seconds = 0, // ticks of 1/50 s
    Percent = 1, // a share (0..255) of the time the cycle leaves over
};

// The field of the phase properties that a refused value belongs to.
enum class PhaseField { None, Speed, Duration };

struct PhaseValidation
{
    bool valid = true;
    PhaseField focus = PhaseField::None;
    QString message;
};

// One phase of a cycle: the machine runs for a duration at a speed. Phases
// are plain values; the owning cycle (not owned) supplies the cycle speed,
// the cycle type and, through its machine, the speed and time limits.
class Program
{
public:
    // A new phase with the defaults its cycle implies: the machine's minimum
    // speed and the shortest duration the ratio rule lets through.
    explicit Program(Sequence* owner = nullptr);

    // Stored fields (kept in the project file and compared by operator==).
    bool SkipPhase() const { return m_skipPhase; }
    bool ChangeCycle() const { return m_changeCycle; }
    bool FinalPhase() const { return m_finalPhase; }
    bool NegativeSpeed() const { return m_negativeSpeed; }
    qint16 Speed() const { return m_speed; }
    quint16 Duration() const { return m_duration; }
    quint32 Id() const { return m_id; }
    QString Description() const { return m_description; }
    PhaseSpeedType SpeedType() const { return m_speedType; }
    PhaseDurationType DurationType() const { return m_durationType; }

    void SetSkipPhase(bool on) { m_skipPhase = on; }
    void SetChangeCycle(bool on) { m_changeCycle = on; }
    void SetFinalPhase(bool on) { m_finalPhase = on; }
    void SetNegativeSpeed(bool on) { m_negativeSpeed = on; }
    void SetSpeed(qint16 speed) { m_speed = speed; }
    void SetDuration(quint16 duration) { m_duration = duration; }
    // Seconds type only: ticks = trunc(seconds x 50).
    void SetDurationSeconds(float seconds);
    void SetId(quint32 id) { m_id = id; }
    void SetDescription(const QString& text) { m_description = text; }
    void SetSpeedType(PhaseSpeedType type) { m_speedType = type; }
    void SetDurationType(PhaseDurationType type) { m_durationType = type; }

    // Copies the stored fields only; owner and computed times stay.
    void AssignStoredFields(const Program& other);
    bool operator==(const Program& other) const;
    bool operator!=(const Program& other) const { return !(*this == other); }

    // Transient values: what the machine sent last (for the checksum check
    // after a receive), the repetition marker of Multiple mode and the times
    // the cycle computes.
    quint8 RawSpeed() const { return m_rawSpeed; }
    quint16 RawDuration() const { return m_rawDuration; }
    bool RepeatMarker() const { return m_repeatMarker; }
    float AccelerationTime() const { return m_accelerationTime; }
    float DecelerationTime() const { return m_decelerationTime; }
    float AvailableTime() const { return m_availableTime; }
    void SetRawSpeed(quint8 value) { m_rawSpeed = value; }
    void SetRawDuration(quint16 value) { m_rawDuration = value; }
    void SetRepeatMarker(bool on) { m_repeatMarker = on; }
    void SetAccelerationTime(float seconds) { m_accelerationTime = seconds; }
    void SetDecelerationTime(float seconds) { m_decelerationTime = seconds; }
    void SetAvailableTime(float seconds) { m_availableTime = seconds; }

    Sequence* OwnerCycle() const { return m_ownerCycle; }
    void SetOwnerCycle(Sequence* cycle) { m_ownerCycle = cycle; }

    // "Phase 3".
    QString Title() const;

    // Derived values.
    float SpeedAsNumber() const;
    float DurationSeconds() const;
    float PercentOfPhase() const;
    // What the machine receives: |Speed| (low 8 bits) and the direction.
    quint8 SpeedByte() const;
    bool NegativeDirection() const { return m_speed < 0; }
    // Speed type Value with nominal < |speed| <= maximum.
    bool IsAtLimitSpeed() const;

    // Seconds the phase takes: its duration (percent phases only when asked)
    // plus, for Real mixing time or when asked, its ramps.
    float PhaseTime(bool includePercent, bool withRamps, bool noStopRamp) const;

    // The machine's speed/time envelope: the highest speed a phase of
    // `seconds` may run at, and the longest duration (ticks) at `speed`.
    // Defined for phases that are neither Automatic nor of percent duration.
    qint64 MaxSpeedForDuration(float seconds) const;
    quint32 MaxDurationForSpeed(float speed) const;

    // The phase rule. The optional values are what the properties dialog
    // holds (stored units: speed value or share, ticks or share); they are
    // taken into the phase first. A refusal names the field to focus and the
    // message to show.
    PhaseValidation Validate(std::optional<qint16> speed = std::nullopt,
                             std::optional<quint16> duration = std::nullopt);
    // The rule on the phase as it is.
    PhaseValidation CheckRule() const;

    // Validates the owning cycle with this phase's stored fields in place of
    // the listed phase of the same id; returns the cycle's error (empty when
    // acceptable).
    QString Check() const;

    // Takes the speed as the machine sends it: a byte and a direction flag.
    void SetSpeedFromMachine(quint8 speedByte, bool negative);

    // Texts of the phase list and properties.
    QString SpeedText() const;
    QString DurationText() const;
    // Display conversion of the speed and duration fields (stored / factor).
    float SpeedDisplayFactor() const;
    float DurationDisplayFactor() const;

private:
    const CycleParameters& Limits() const;

    quint8 m_rawSpeed = 0;
    quint16 m_rawDuration = 0;
    bool m_skipPhase = false;
    bool m_changeCycle = false;
    bool m_finalPhase = false;
    bool m_negativeSpeed = false;
    bool m_repeatMarker = false;
    qint16 m_speed = 0;
    quint16 m_duration = 1;
    quint32 m_id = 1;
    float m_accelerationTime = 0.0f;
    float m_decelerationTime = 0.0f;
    float m_availableTime = 0.0f;
    QString m_description;
    PhaseSpeedType m_speedType = PhaseSpeedType::Value;
    PhaseDurationType m_durationType = PhaseDurationType::Seconds;
    Sequence* m_ownerCycle = nullptr;
};

#endif // PROGRAM_H
