/*
 * Computes a cycle phase's effective speed, duration and time from its stored fields, from the
 * owning Sequence (cycle speed, cycle type, available time) and from that cycle's CycleParameters
 * limits. It also judges the phase against the machine's speed/time envelope. Validate first
 * stores the dialog's values in the phase, then CheckRule runs the field checks and the envelope
 * checks, returning the field to focus and a range message on refusal. Check instead runs the
 * whole cycle's check on a Sequence copied from the owner, with this phase's stored fields put
 * into it. Display texts divide stored values by the same factors the range messages use.
 */
#include "program.h"

#include "cycleparameters.h"
#include "modellog.h"
#include "modelmath.h"
#include "sequence.h"

#include <QCoreApplication>

#include <cstdlib>

using ModelMath::TicksPerSecond;

namespace {

// Displayed value of a share (0..255 is 0..100 %).
constexpr float ShareFactor = 2.55f;

// Both bounds are in stored units and are divided by the field's display factor; a duration range
// of 1 to 1000 ticks with factor 50 reads "0.02~20.00".
QString RangeMessage(float low, float high, float displayFactor)
{
    return QCoreApplication::translate("StringTable", "Invalid value. Enter a value within the range ")
        + ModelMath::Decimals(low / displayFactor, 2) + QStringLiteral("~")
        + ModelMath::Decimals(high / displayFactor, 2);
}

// A refusal carries valid = false, the field to focus and the text; an accepted result is a
// default-constructed PhaseValidation.
PhaseValidation Refuse(PhaseField field, const QString& message)
{
    return {false, field, message};
}

// Stored times of the envelope are ticks; only whole ticks count.
float WholeTicksAsSeconds(float ticks)
{
    // With 50 ticks per second, 512.7 ticks become 512 / 50 = 10.24 s.
    return std::trunc(ticks) / TicksPerSecond;
}

} // namespace

// Without an owner the phase keeps the member defaults: speed 0 and a duration of 1 tick.
Program::Program(Sequence* owner)
    : m_description(QCoreApplication::translate("StringTable", "No description"))
    , m_ownerCycle(owner)
{
    if (!owner)
        return;
    // The minimum speed is clamped into the qint16 range before the cast.
    m_speed = static_cast<qint16>(ModelMath::Trunc(owner->Limits().MinSpeed(), INT16_MIN, INT16_MAX));
    // TotalTime is in ticks, so converting to seconds and back gives the tick count again: 6000
    // ticks give 120 s, then 120 x 50 / 3000 = 2, plus one gives 3 ticks.
    const float totalSeconds = owner->TotalTime() / TicksPerSecond;
    // The shortest duration whose ratio to the total stays within 3000; a
    // sum that wraps round the 16 bits falls back to one tick.
    m_duration = static_cast<quint16>(ModelMath::TruncUInt16(totalSeconds * TicksPerSecond / 3000.0f) + 1);
    if (m_duration == 0)
        m_duration = 1;
}

void Program::SetDurationSeconds(float seconds)
{
    // On a percent phase the call is logged and the stored share is left untouched, since ticks
    // and shares use the same field.
    if (m_durationType != PhaseDurationType::Seconds) {
        MODEL_LOG("duration in seconds set on a percent phase");
        return;
    }
    // 1.5 s becomes 75 ticks; any fraction of a tick is dropped.
    m_duration = ModelMath::TruncUInt16(seconds * TicksPerSecond);
}

// Check uses this to put edited fields into a cycle copy without touching that phase's owner
// pointer, ramps or available time; raw values and the repeat marker are not copied either.
void Program::AssignStoredFields(const Program& other)
{
    m_skipPhase = other.m_skipPhase;
    m_changeCycle = other.m_changeCycle;
    m_finalPhase = other.m_finalPhase;
    m_negativeSpeed = other.m_negativeSpeed;
    m_speed = other.m_speed;
    m_duration = other.m_duration;
    m_id = other.m_id;
    m_description = other.m_description;
    m_speedType = other.m_speedType;
    m_durationType = other.m_durationType;
}

// Compares the same ten stored fields that AssignStoredFields copies, so phases that differ only
// in raw, repeat or computed values count as equal.
bool Program::operator==(const Program& other) const
{
    return m_skipPhase == other.m_skipPhase && m_changeCycle == other.m_changeCycle
        && m_finalPhase == other.m_finalPhase && m_negativeSpeed == other.m_negativeSpeed
        && m_speed == other.m_speed && m_duration == other.m_duration && m_id == other.m_id
        && m_description == other.m_description && m_speedType == other.m_speedType
        && m_durationType == other.m_durationType;
}

QString Program::Title() const
{
    // The id is widened to long to match the %ld format.
    return QCoreApplication::translate("StringTable", "Phase") + QString::asprintf(" %ld", static_cast<long>(m_id));
}

const CycleParameters& Program::Limits() const
{
    // A phase without a cycle uses Sequence::NoLimits, so every limit query below also works on a
    // detached phase.
    return m_ownerCycle ? m_ownerCycle->Limits() : Sequence::NoLimits();
}

float Program::SpeedAsNumber() const
{
    // A share of the cycle speed: a cycle speed of 200 and a share of 128 give 200 x 128 / 255 ≈
    // 100.4; without a cycle the result is 0.
    if (m_speedType == PhaseSpeedType::PercentOfCycle) {
        const float cycleSpeed = m_ownerCycle ? m_ownerCycle->Speed() : 0.0f;
        return cycleSpeed * static_cast<float>(m_speed) / 255.0f;
    }
    return static_cast<float>(m_speed);
}

float Program::DurationSeconds() const
{
    // A share of 51 of 60 s available gives 12 s; a seconds phase of 150 ticks gives 3 s.
    if (m_durationType == PhaseDurationType::Percent)
        return m_availableTime * static_cast<float>(m_duration) / 255.0f;
    return m_duration / TicksPerSecond;
}

float Program::PercentOfPhase() const
{
    // A share of 51 reads as 20 %; a seconds phase has no share and gives 0.
    return m_durationType == PhaseDurationType::Percent ? m_duration / ShareFactor : 0.0f;
}

quint8 Program::SpeedByte() const
{
    // The sign is dropped because the direction travels separately: -120 and 120 both give 120.
    return static_cast<quint8>(std::abs(static_cast<int>(m_speed)) & 0xFF);
}

bool Program::IsAtLimitSpeed() const
{
    // Automatic and percent-of-cycle speeds never count; the band excludes the nominal speed
    // itself and includes the maximum.
    if (m_speedType != PhaseSpeedType::Value)
        return false;
    const float magnitude = static_cast<float>(std::abs(static_cast<int>(m_speed)));
    return Limits().NominalSpeed() < magnitude && magnitude <= Limits().MaxSpeed();
}

float Program::PhaseTime(bool includePercent, bool withRamps, bool noStopRamp) const
{
    float t = 0.0f;
    // Percent durations depend on the time the cycle leaves over, so they are added only when
    // includePercent is set.
    if (includePercent || m_durationType != PhaseDurationType::Percent)
        t = DurationSeconds();
    const bool realMixingTime = m_ownerCycle && m_ownerCycle->CycleType() == SequenceType::RealMixingTime;
    // Real mixing time cycles add the acceleration ramp even without withRamps, and the stop ramp
    // unless noStopRamp is set.
    if (realMixingTime || withRamps) {
        t += m_accelerationTime;
        if (!noStopRamp)
            t += m_decelerationTime;
    }
    return t;
}

qint64 Program::MaxSpeedForDuration(float seconds) const
{
    // Both cases are logged and give 0.
    if (m_speedType == PhaseSpeedType::Automatic || m_durationType == PhaseDurationType::Percent) {
        MODEL_LOG("speed limit asked for an automatic or percent phase");
        return 0;
    }
    const CycleParameters& limits = Limits();
    const float nomS = limits.NominalSpeed();
    const float maxS = limits.MaxSpeed();
    const float t1 = WholeTicksAsSeconds(limits.MaxTimeAtMaxSpeed());
    const float t2 = WholeTicksAsSeconds(limits.MaxTimeAboveNominal());
    // Up to t1 the machine may run at its maximum, beyond t2 only at its
    // nominal speed; in between the limit falls linearly.
    float speed = 0.0f;
    // With nominal 100, maximum 200, t1 10 s and t2 30 s, a 20 s phase gives 100 + 100 x (30 - 20)
    // / 20 = 150; the t2 == t1 test avoids dividing by zero.
    if (seconds < t1)
        speed = maxS;
    else if (seconds > t2 || t2 == t1)
        speed = nomS;
    else
        speed = nomS + (maxS - nomS) * (t2 - seconds) / (t2 - t1);
    return ModelMath::TruncInt(speed);
}

quint32 Program::MaxDurationForSpeed(float speed) const
{
    if (m_speedType == PhaseSpeedType::Automatic || m_durationType == PhaseDurationType::Percent) {
        MODEL_LOG("duration limit asked for an automatic or percent phase");
        return 0;
    }
    const CycleParameters& limits = Limits();
    const float nomS = limits.NominalSpeed();
    const float maxS = limits.MaxSpeed();
    // Outside the band the raw tick limits are returned, without the whole-tick truncation that
    // the linear part uses.
    if (speed < nomS)
        return ModelMath::TruncUInt32(limits.MaxTimeAboveNominal());
    if (speed > maxS)
        return ModelMath::TruncUInt32(limits.MaxTimeAtMaxSpeed());
    const float t1 = WholeTicksAsSeconds(limits.MaxTimeAtMaxSpeed());
    const float t2 = WholeTicksAsSeconds(limits.MaxTimeAboveNominal());
    // Equal times leave no line to invert, and neither does a slope of zero (maximum equal to
    // nominal); both give 0.
    if (t2 == t1)
        return 0;
    // Inverts the linear limit of MaxSpeedForDuration: with the numbers used there, speed 150
    // gives slope 5, then 30 - 50 / 5 = 20 s, which is 1000 ticks.
    const float slope = (maxS - nomS) / (t2 - t1);
    if (slope == 0.0f)
        return 0;
    return ModelMath::TruncUInt32((t2 - (speed - nomS) / slope) * TicksPerSecond);
}

PhaseValidation Program::Validate(std::optional<qint16> speed, std::optional<quint16> duration)
{
    if (m_speedType == PhaseSpeedType::Automatic) {
        // The automatic speed is always the machine's maximum; the box only
        // shows it.
        if (speed) {
            const qint16 maximum =
                static_cast<qint16>(ModelMath::Trunc(Limits().MaxSpeed(), INT16_MIN, INT16_MAX));
            m_speed = m_negativeSpeed ? static_cast<qint16>(-maximum) : maximum;
        }
    } else if (speed) {
        m_speed = *speed;
    }
    if (duration)
        m_duration = *duration;
    // The dialog's values are already stored when the rule runs, so a refusal leaves them in the
    // phase.
    return CheckRule();
}

PhaseValidation Program::CheckRule() const
{
    const CycleParameters& limits = Limits();
    const float speedFactor = SpeedDisplayFactor();
    int speedMagnitude = 0;
    // Automatic speeds pass every check; percent-of-cycle speeds skip the range checks and enter
    // the envelope checks only through their resulting speed.
    switch (m_speedType) {
    case PhaseSpeedType::Automatic:
        return {};
    case PhaseSpeedType::PercentOfCycle:
        speedMagnitude = static_cast<int>(ModelMath::TruncInt(SpeedAsNumber()));
        break;
    case PhaseSpeedType::Value:
    default:
        speedMagnitude = SpeedByte();
        // The bounds are compared after truncation to whole numbers.
        if (speedMagnitude < ModelMath::TruncInt(limits.MinSpeed())
            || speedMagnitude > ModelMath::TruncInt(limits.MaxSpeed()))
            return Refuse(PhaseField::Speed, RangeMessage(limits.MinSpeed(), limits.MaxSpeed(), speedFactor));
        // A speed above nominal is refused on any percent-duration phase, before the duration
        // itself is looked at.
        if (speedMagnitude > ModelMath::TruncInt(limits.NominalSpeed())
            && m_durationType == PhaseDurationType::Percent)
            return Refuse(PhaseField::Speed,
                          QCoreApplication::translate("StringTable",
                                                      "Impossible to set percent duration, because the set speed "
                                                      "is higher than the nominal one!"));
        break;
    }
    // Percent durations get no envelope check, since the two envelope methods refuse percent
    // phases.
    if (m_durationType == PhaseDurationType::Percent)
        return {};

    // The envelope's top speed for this duration is clamped to 0..255 like the speed byte; the
    // message offers the minimum up to that speed.
    const qint64 highestSpeed = ModelMath::Trunc(static_cast<float>(MaxSpeedForDuration(DurationSeconds())), 0, 255);
    if (highestSpeed < speedMagnitude)
        return Refuse(PhaseField::Speed,
                      RangeMessage(limits.MinSpeed(), static_cast<float>(highestSpeed), speedFactor));
    // The longest duration in ticks at this speed; the message offers 1 tick up to it, shown in
    // seconds.
    const quint32 longest = MaxDurationForSpeed(SpeedAsNumber());
    if (longest < m_duration)
        return Refuse(PhaseField::Duration,
                      RangeMessage(1.0f, static_cast<float>(longest), DurationDisplayFactor()));
    return {};
}

QString Program::Check() const
{
    // With no cycle it logs and returns an empty text, the same text as an acceptable result.
    if (!m_ownerCycle) {
        MODEL_LOG("phase without a cycle");
        return {};
    }
    Sequence copy(*m_ownerCycle);
    // The fields go into the phase that FindPhase returns for this id.
    Program* listed = copy.FindPhase(m_id);
    if (!listed) {
        MODEL_LOG("phase not found in its cycle's copy");
        return {};
    }
    listed->AssignStoredFields(*this);
    QString error;
    QStringList warnings;
    // Warnings are collected but dropped; only the error is returned.
    copy.Check(error, warnings);
    return error;
}

void Program::SetSpeedFromMachine(quint8 speedByte, bool negative)
{
    // For other speed types the sign lives in m_speed alone, so the flag is cleared; an Automatic
    // phase also records it in m_negativeSpeed, which Validate uses when it resets the speed to
    // the maximum.
    m_speed = speedByte;
    m_negativeSpeed = false;
    if (negative) {
        m_speed = static_cast<qint16>(-static_cast<int>(speedByte));
        if (m_speedType == PhaseSpeedType::Automatic)
            m_negativeSpeed = true;
    }
}

float Program::SpeedDisplayFactor() const
{
    // Percent-of-cycle speeds show their share as a percentage; value speeds use the machine's own
    // factor from the limits.
    return m_speedType == PhaseSpeedType::PercentOfCycle ? ShareFactor : Limits().DisplayFactor();
}

float Program::DurationDisplayFactor() const
{
    return m_durationType == PhaseDurationType::Percent ? ShareFactor : TicksPerSecond;
}

QString Program::SpeedText() const
{
    // A share of 128 shows as "50.20 (% cycle)".
    QString text = ModelMath::Decimals(m_speed / SpeedDisplayFactor(), 2);
    if (m_speedType == PhaseSpeedType::PercentOfCycle)
        text += QCoreApplication::translate("StringTable", " (% cycle)");
    return text;
}

QString Program::DurationText() const
{
    // 150 ticks show as "3.00 (sec)"; a share of 51 shows as "20.00 (%)".
    const QString value = ModelMath::Decimals(m_duration / DurationDisplayFactor(), 2);
    if (m_durationType == PhaseDurationType::Percent)
        return value + QCoreApplication::translate("StringTable", " (%)");
    return value + QCoreApplication::translate("StringTable", " (sec)");
}
