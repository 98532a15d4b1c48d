/*
 * Models a machine cycle that owns an id-ordered list of phases (Program objects), each pointing
 * back to the cycle; the owner machine, if any, supplies the limits. Every list edit goes through
 * ApplyChecked. The change first runs on a trial copy, which is sorted and checked. Only when the
 * copy has no error does the change run on the cycle itself, which is then sorted and has its
 * ramps and available time recomputed. In multiple mode, checking and charting use
 * ExpandMultiple's list, which repeats the phases until they fill the total time; the checksums
 * add cycle and phase values in one fixed word order.
 */
#include "sequence.h"

#include "checksum.h"
#include "cycleparameters.h"
#include "idlist.h"
#include "machine.h"
#include "modellog.h"
#include "modelmath.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using ModelMath::TicksPerSecond;

namespace {

// Multiple mode never repeats the phase list beyond this many phase copies.
constexpr int MaxMultipleCopies = 3000;
// A phase shorter than 1/3000 of the cycle is refused (ratio rule).
constexpr float MaxTimeRatio = 3000.0f;
// Characters of a line on the machine's display.
constexpr int DisplayWidth = 16;
// MovePhase refuses to move a phase down from this id, and NextFreeId searches no higher.
constexpr quint32 HighestPhaseId = 4294967294u;
// AddPhase cuts a new phase's generated description, its title, to this many characters.
constexpr int MaxGeneratedDescription = 50;

// Seconds to change speed by |to - from| at `rate` speed values per tick.
float RampSeconds(float from, float to, float rate)
{
    // |to - from| / rate counts ticks, each taken as 0.02 s here; e.g. 0 to 100 at rate 5 is 20
    // ticks, 0.4 s. Callers never pass a rate of 0, because both ramp paths skip ramps when the
    // acceleration is 0.
    return std::fabs(to - from) / rate * 0.02f;
}

} // namespace

// A new cycle starts at the owner's minimum speed, truncated to a byte; without an owner the speed
// keeps its declared default.
Sequence::Sequence(Machine* owner)
    : m_description(QCoreApplication::translate("StringTable", "No description"))
    , m_ownerMachine(owner)
{
    if (owner)
        m_speed = ModelMath::TruncByte(owner->CycleParams().MinSpeed());
}

Sequence::Sequence(const Sequence& other)
    : ElementInterface(other)
{
    CopyFields(other);
}

Sequence& Sequence::operator=(const Sequence& other)
{
    if (this != &other)
        CopyFields(other);
    return *this;
}

Sequence::~Sequence() = default;

// The owner pointer is shared, so the copy reads the same limits, while each phase is deep-copied
// and pointed at this cycle; editing or recomputing a copy, as Check and ApplyChecked do, never
// touches the source's phases.
void Sequence::CopyFields(const Sequence& other)
{
    m_enabled = other.m_enabled;
    m_speed = other.m_speed;
    m_acceleration = other.m_acceleration;
    m_totalTime = other.m_totalTime;
    m_id = other.m_id;
    m_clampingForce = other.m_clampingForce;
    m_description = other.m_description;
    m_message1 = other.m_message1;
    m_message2 = other.m_message2;
    m_cycleType = other.m_cycleType;
    m_accelerationType = other.m_accelerationType;
    m_totalTimeType = other.m_totalTimeType;
    m_clampingForceType = other.m_clampingForceType;
    m_operatingMode = other.m_operatingMode;
    m_messageAlignment = other.m_messageAlignment;
    m_ownerMachine = other.m_ownerMachine;
    m_phases = IdList::DeepCopy(other.m_phases, [this](Program& phase) { phase.SetOwnerCycle(this); });
}

bool Sequence::operator==(const Sequence& other) const
{
    // Stored fields and phase lists are compared; the owner machine is not.
    return m_enabled == other.m_enabled && m_speed == other.m_speed && m_acceleration == other.m_acceleration
        && m_totalTime == other.m_totalTime && m_id == other.m_id && m_clampingForce == other.m_clampingForce
        && m_description == other.m_description && m_message1 == other.m_message1
        && m_message2 == other.m_message2 && m_cycleType == other.m_cycleType
        && m_accelerationType == other.m_accelerationType && m_totalTimeType == other.m_totalTimeType
        && m_clampingForceType == other.m_clampingForceType && m_operatingMode == other.m_operatingMode
        && m_messageAlignment == other.m_messageAlignment && IdList::Equal(m_phases, other.m_phases);
}

float Sequence::AccelerationTimeSeconds() const
{
    // An acceleration of 0 would divide by zero below, so it is logged and shown as no time.
    if (m_acceleration == 0) {
        MODEL_LOG("cycle acceleration 0: acceleration time shown as 0");
        return 0.0f;
    }
    // E.g. an acceleration of 51 gives 5.1 / 51 = 0.1 s.
    return 5.1f / m_acceleration;
}

void Sequence::SetAccelerationTimeSeconds(float seconds)
{
    // The result is held within 1..255, so this setter never stores an acceleration of 0.
    m_acceleration = static_cast<quint8>(ModelMath::Trunc(255.0f / (seconds * TicksPerSecond), 1, 255));
}

float Sequence::TotalTimeSeconds() const
{
    return m_totalTime / TicksPerSecond;
}

const CycleParameters& Sequence::NoLimits()
{
    // Built once on first use; a cycle with no owner machine reads its limits from it.
    static const CycleParameters defaults;
    return defaults;
}

const CycleParameters& Sequence::Limits() const
{
    return m_ownerMachine ? m_ownerMachine->CycleParams() : NoLimits();
}

QString Sequence::Title() const
{
    return QCoreApplication::translate("StringTable", "Cycle") + QString::asprintf(" %ld", static_cast<long>(m_id));
}

QString Sequence::MachineFitError() const
{
    if (m_phases.size() <= kMachinePhases)
        return QString();
    return QCoreApplication::translate("StringTable", "%1 has %2 phases, but a machine holds at most %3 phases per cycle.")
        .arg(Title())
        .arg(m_phases.size())
        .arg(kMachinePhases);
}

QString Sequence::Label() const
{
    // E.g. id 7 with the description Wash gives "7-Wash".
    return QString::asprintf("%ld-", static_cast<long>(m_id)) + m_description;
}

Program* Sequence::FindPhase(quint32 id) const
{
    return IdList::Find(m_phases, id);
}

Program* Sequence::AppendPhase(std::unique_ptr<Program> phase)
{
    // The owner is set before the list takes ownership. No sort or id check is done here, so
    // callers sort afterwards, as ApplyChecked does.
    phase->SetOwnerCycle(this);
    m_phases.push_back(std::move(phase));
    // The pointer stays valid while the list owns the phase, since growing the vector moves only
    // the unique_ptr.
    return m_phases.back().get();
}

std::unique_ptr<Sequence> Sequence::CopyWithoutPhases() const
{
    auto copy = std::make_unique<Sequence>(m_ownerMachine);
    copy->CopyFields(*this);
    copy->m_phases.clear();
    return copy;
}

void Sequence::SortPhases()
{
    // The list order is the run order, so it follows the ids; the stable sort keeps phases of
    // equal id in their present order.
    std::stable_sort(m_phases.begin(), m_phases.end(),
                     [](const std::unique_ptr<Program>& a, const std::unique_ptr<Program>& b) {
                         return a->Id() < b->Id();
                     });
}

std::size_t Sequence::RunPhaseCount() const
{
    // The run ends at the first final phase, which still runs; e.g. five phases with the final one
    // at index 2 give 3, and no final phase gives 5.
    const auto final = std::find_if(m_phases.begin(), m_phases.end(),
                                    [](const std::unique_ptr<Program>& phase) { return phase->FinalPhase(); });
    return final == m_phases.end() ? m_phases.size() : static_cast<std::size_t>(final - m_phases.begin()) + 1;
}

// Gives each run phase an acceleration ramp from the previous run phase's speed, or from rest for
// the first. Only the last run phase gets a deceleration: its stop ramp when withStopRamp is set.
void Sequence::ComputeRamps(bool withStopRamp)
{
    const std::size_t count = m_phases.size();
    if (count == 0)
        return;
    // With "Prev. Cycle" the machine keeps the ramps of the cycle before.
    if (m_accelerationType != SequenceAcceleration::CurrentCycle || m_acceleration == 0) {
        for (const auto& phase : m_phases) {
            phase->SetAccelerationTime(0.0f);
            phase->SetDecelerationTime(0.0f);
        }
        return;
    }
    const float rate = m_acceleration;
    // The loop runs one step past the list, so with no final phase the step i == count still gives
    // the last phase its stop ramp.
    for (std::size_t i = 0; i <= count; ++i) {
        // Worked case: speeds 50 and 80 with the second final, a third phase after it, and rate
        // 10. The first ramps 0.1 s and the second 0.06 s. The second's stop ramp is 0.16 s, and
        // the third's ramps are cleared.
        const bool stopped = i == count || (i > 0 && m_phases[i - 1]->FinalPhase());
        if (!stopped) {
            const float previous = i == 0 ? 0.0f : m_phases[i - 1]->SpeedAsNumber();
            m_phases[i]->SetAccelerationTime(RampSeconds(previous, m_phases[i]->SpeedAsNumber(), rate));
            m_phases[i]->SetDecelerationTime(0.0f);
            continue;
        }
        Program& last = *m_phases[i - 1];
        last.SetDecelerationTime(withStopRamp ? RampSeconds(last.SpeedAsNumber(), 0.0f, rate) : 0.0f);
        // Phases after the final one are never run; clearing their ramps keeps
        // the sums independent of where the final phase stood before.
        for (std::size_t j = i; j < count; ++j) {
            m_phases[j]->SetAccelerationTime(0.0f);
            m_phases[j]->SetDecelerationTime(0.0f);
        }
        break;
    }
}

float Sequence::SumPhaseTimes(bool includePercent, bool withRamps, bool noStopRamp) const
{
    float sum = 0.0f;
    for (const auto& phase : m_phases)
        sum += phase->PhaseTime(includePercent, withRamps, noStopRamp);
    return sum;
}

void Sequence::DistributeAvailableTime(bool withRamps)
{
    // Percentages are left out of the sum. Every phase receives the same remainder, clamped at 0;
    // e.g. a 60 s total with 45 s used gives each phase 15 s.
    float available = TotalTimeSeconds() - SumPhaseTimes(false, withRamps, false);
    if (available < 0.0f)
        available = 0.0f;
    for (const auto& phase : m_phases)
        phase->SetAvailableTime(available);
}

void Sequence::RecomputeDerived()
{
    // The ramps come first, stop ramp included; the remainder is then measured without ramps.
    ComputeRamps(true);
    DistributeAvailableTime(false);
}

// Builds a new cycle whose phases repeat this one's list, wrapping after the final phase or at the
// list's end. Copies are added until they fill the total time or MaxMultipleCopies is reached, and
// only the last copy is then trimmed to the total.
std::unique_ptr<Sequence> Sequence::ExpandMultiple() const
{
    auto result = CopyWithoutPhases();
    const std::size_t count = m_phases.size();
    if (count == 0)
        return result;

    const float total = TotalTimeSeconds();
    const bool ramps = m_accelerationType == SequenceAcceleration::CurrentCycle && m_acceleration != 0;
    const float rate = m_acceleration;
    const auto ramp = [ramps, rate](float from, float to) { return ramps ? RampSeconds(from, to, rate) : 0.0f; };
    std::vector<std::unique_ptr<Program>>& copies = result->m_phases;
    copies.reserve(std::min<std::size_t>(MaxMultipleCopies, 256));

    // The expansion asks after every copy how much time the copies take
    // (ramps included, stop ramp included). Recomputing the ramps and the sum
    // over the whole list each time made this quadratic; since copies are only
    // appended, the earlier ramps never change and the sum can be carried
    // along, adding in list order exactly as a full recomputation would, so
    // every result stays the same to the bit. Between steps no copy holds a
    // stop ramp; `sum` covers all copies and `sumBeforeLast` all but the last.
    float sum = 0.0f;
    float sumBeforeLast = 0.0f;
    float used = 0.0f;
    std::size_t next = 0;
    bool repeated = false;
    bool lastNegative = false;
    int made = 0;
    for (; made < MaxMultipleCopies; ++made) {
        used = sum;
        if (used >= total)
            break;
        auto copy = std::make_unique<Program>(*m_phases[next]);
        copy->SetOwnerCycle(result.get());
        // Copies from the first pass through the list are unmarked; every copy made after a wrap
        // is marked as a repeat.
        copy->SetRepeatMarker(repeated);
        const bool sourceWasFinal = copy->FinalPhase();
        // No copy is final, so RunPhaseCount and ComputeRamps treat the whole result as run
        // phases.
        copy->SetFinalPhase(false);

        if (copy->NegativeDirection() != lastNegative) {
            // The machine stops before it reverses: the copies so far end
            // with their stop ramp, and if that fills the time the expansion
            // ends here, untrimmed.
            lastNegative = copy->NegativeDirection();
            if (!copies.empty()) {
                Program& last = *copies.back();
                last.SetDecelerationTime(ramp(last.SpeedAsNumber(), 0.0f));
                used = sumBeforeLast + last.PhaseTime(true, true, false);
            }
            if (used >= total)
                return result;
        }

        const float previousSpeed = copies.empty() ? 0.0f : copies.back()->SpeedAsNumber();
        // The stop ramp set at a reversal is dropped again here. This keeps `sum` free of stop
        // ramps, and the new copy ramps from the last copy's speed rather than from rest.
        if (!copies.empty())
            copies.back()->SetDecelerationTime(0.0f);
        copy->SetAccelerationTime(ramp(previousSpeed, copy->SpeedAsNumber()));
        copy->SetDecelerationTime(0.0f);
        sumBeforeLast = sum;
        sum += copy->PhaseTime(true, true, false);
        copies.push_back(std::move(copy));

        ++next;
        // E.g. three phases with the final one at index 1 give copy sources 0, 1, 0, 1 and so on;
        // with no final phase they give 0, 1, 2, 0.
        if (sourceWasFinal || next == count) {
            next = 0;
            repeated = true;
        }
    }
    if (made == MaxMultipleCopies)
        MODEL_LOG("multiple mode expansion stopped at its copy limit");

    // The last copy gives up what runs past the total time.
    if (used > total && !copies.empty()) {
        // E.g. a 60 s total with 64 s used and a last copy of 10 s: that copy becomes 6 s, and its
        // duration type switches to seconds.
        const float excess = used - total;
        Program& last = *copies.back();
        const float seconds = last.DurationSeconds();
        last.SetDurationType(PhaseDurationType::Seconds);
        last.SetDurationSeconds(std::max(0.0f, seconds - excess));
        // The ramps are recomputed over the whole result, which also gives the last copy its stop
        // ramp.
        result->ComputeRamps(true);
    }
    return result;
}

quint32 Sequence::LongestLimitSpeedRun() const
{
    // E.g. limit-speed flags yes, yes, no, yes, yes, yes give 3; an empty list gives 0.
    quint32 longest = 0;
    quint32 run = 0;
    for (const auto& phase : m_phases) {
        run = phase->IsAtLimitSpeed() ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

float Sequence::HighestSpeed() const
{
    float highest = 0.0f;
    // Absolute values are used, so a phase in the negative direction counts by its magnitude.
    for (const auto& phase : m_phases)
        highest = std::max(highest, std::fabs(phase->SpeedAsNumber()));
    return highest;
}

void Sequence::Check(QString& error, QStringList& warnings) const
{
    error.clear();
    warnings.clear();

    // The checks run on a copy with ramps and available time recomputed, so this cycle is left
    // untouched.
    Sequence work(*this);
    work.RecomputeDerived();
    const float total = TotalTimeSeconds();

    for (const auto& phase : work.m_phases) {
        const float seconds = phase->DurationSeconds();
        // E.g. a 60 s total with a 0.01 s phase gives a ratio of 6000, which is over 3000; a zero
        // duration fails before the division.
        if (seconds == 0.0f || total / seconds > MaxTimeRatio) {
            error = QCoreApplication::translate("StringTable", "The ratio between the cycle time and the phase time is not acceptable!");
            return;
        }
    }

    const bool multiple = m_operatingMode == SequenceMode::Multiple;
    // A repeated Real mixing time cycle does not stop between repetitions.
    const bool noStopRamp = multiple && m_cycleType == SequenceType::RealMixingTime;
    float used = work.SumPhaseTimes(true, false, noStopRamp);
    float percent = 0.0f;
    for (const auto& phase : work.m_phases)
        percent += phase->PercentOfPhase();

    if (ModelMath::TruncInt(percent) > 100) {
        error = QCoreApplication::translate("StringTable", "The sum of phase single times (%) cannot exceed 100%!");
        return;
    }
    // Only single mode warns, and only when percentages leave room and less than 96% of the total
    // is used; e.g. 90 s of 100 s warns, while 97 s does not.
    if (!multiple && percent < 100.0f && total != 0.0f && used < total * 0.01f * 96.0f)
        warnings.append(QCoreApplication::translate("StringTable", "The cycle total time has not been fully exploited."));
    const bool emptyPercentPhase =
        std::any_of(work.m_phases.begin(), work.m_phases.end(), [](const std::unique_ptr<Program>& phase) {
            return phase->DurationType() == PhaseDurationType::Percent && phase->DurationSeconds() == 0.0f;
        });
    if (emptyPercentPhase)
        warnings.append(QCoreApplication::translate("StringTable", "There are one or more phases (duration in %) whose sum is zero."));

    std::unique_ptr<Sequence> expanded;
    const Sequence* run = &work;
    if (multiple) {
        expanded = work.ExpandMultiple();
        run = expanded.get();
    }

    used = run->SumPhaseTimes(true, false, noStopRamp);
    if (ModelMath::TruncInt(total) < ModelMath::TruncInt(used)) {
        error = QCoreApplication::translate("StringTable", "The cycle total time cannot be lower than the sum of the phase single times (sec)!");
        return;
    }
    const bool phaseOutOfLimits =
        std::any_of(run->m_phases.begin(), run->m_phases.end(),
                    [](const std::unique_ptr<Program>& phase) { return !phase->CheckRule().valid; });
    if (phaseOutOfLimits) {
        error = QCoreApplication::translate("StringTable", "One or more phases have time and speed values no longer correct!");
        return;
    }
    // The run of limit-speed phases is counted over the same list and compared with the owner
    // machine's limit, or with the defaults when there is no owner.
    if (run->LongestLimitSpeedRun() > Limits().PhasesAtLimitSpeed())
        error = QCoreApplication::translate("StringTable", "You have exceeded the max no. of consecutive phases carried out at limit speed.");
}

// Returns the first field out of range together with its message; a default-constructed result
// means both fields are in range.
CycleFieldError Sequence::CheckFields() const
{
    const CycleParameters& limits = Limits();
    const float speed = m_speed;
    if (speed < limits.MinSpeed() || speed > limits.NominalSpeed())
        return {CycleField::Speed, QCoreApplication::translate("StringTable", "Invalid value. Enter a value within the range ")
                                       + limits.FormatSpeed(limits.MinSpeed()) + QStringLiteral("~")
                                       + limits.FormatSpeed(limits.NominalSpeed())};
    if (m_clampingForce < 70 || m_clampingForce > 400)
        return {CycleField::ClampingForce,
                QCoreApplication::translate("StringTable", "Invalid value. Enter a value within the range ") + QString::asprintf("(%lu~%lu)", 70ul, 400ul)};
    return {};
}

QString Sequence::MessageForMachine(int which) const
{
    // 2 picks the second message; any other value picks the first.
    const QString& stored = which == 2 ? m_message2 : m_message1;
    const QString text = stored.trimmed();
    // The trimmed text is centred or right-aligned on the 16-character line; e.g. HELLO, 5
    // characters, gets 5 spaces before it when centred and 11 when right-aligned. Full lines and
    // left alignment return the stored text untrimmed.
    const int pad = DisplayWidth - static_cast<int>(text.size());
    if (pad <= 0)
        return stored;
    switch (m_messageAlignment) {
    case SequenceAlignment::Center:
        return QString(pad / 2, QLatin1Char(' ')) + text;
    case SequenceAlignment::Right:
        return QString(pad, QLatin1Char(' ')) + text;
    case SequenceAlignment::Left:
        break;
    }
    return stored;
}

namespace {

// Adds the cycle's words in a fixed order. Speed, acceleration and total time come in as
// arguments, so both checksums share this layout; changing the order or the set of words changes
// every checksum.
void AddCycleWords(Checksum& sum, const Sequence& cycle, quint8 speed, quint8 acceleration, quint16 totalTime)
{
    sum.AddWord(cycle.Enabled() ? 1u : 0u);
    sum.AddWord(static_cast<quint32>(cycle.CycleType()));
    sum.AddWord(speed);
    sum.AddWord(acceleration);
    sum.AddWord(static_cast<quint32>(cycle.AccelerationType()));
    sum.AddWord(totalTime);
    sum.AddWord(static_cast<quint32>(cycle.TotalTimeType()));
    sum.AddWord(cycle.ClampingForce());
    sum.AddWord(static_cast<quint32>(cycle.ClampingForceType()));
    sum.AddWord(static_cast<quint32>(cycle.OperatingMode()));
}

void AddPhaseWords(Checksum& sum, const Program& phase, quint8 speedByte, quint16 duration)
{
    sum.AddWord(speedByte);
    sum.AddWord(phase.NegativeDirection() ? 1u : 0u);
    sum.AddWord(static_cast<quint32>(phase.SpeedType()));
    sum.AddWord(duration);
    sum.AddWord(static_cast<quint32>(phase.DurationType()));
    sum.AddWord(phase.SkipPhase() ? 1u : 0u);
    sum.AddWord(phase.ChangeCycle() ? 1u : 0u);
}

} // namespace

// Sums the stored cycle fields and each phase's SpeedByte and Duration, in list order.
quint32 Sequence::CycleChecksum() const
{
    Checksum sum;
    AddCycleWords(sum, *this, m_speed, m_acceleration, m_totalTime);
    for (const auto& phase : m_phases)
        AddPhaseWords(sum, *phase, phase->SpeedByte(), phase->Duration());
    return sum.Value();
}

// Uses the same layout as CycleChecksum, but with the caller's speed, acceleration and total time
// and each phase's RawSpeed and RawDuration.
quint32 Sequence::ReceivedCycleChecksum(quint8 speed, quint8 acceleration, quint16 totalTime) const
{
    Checksum sum;
    AddCycleWords(sum, *this, speed, acceleration, totalTime);
    for (const auto& phase : m_phases)
        AddPhaseWords(sum, *phase, phase->RawSpeed(), phase->RawDuration());
    return sum.Value();
}

// The change runs twice, on the trial copy and then on this cycle, so it must act alike on both
// and find phases by id rather than keep pointers. The trial's warnings are ignored, and error is
// set only by a failed check; a failing change leaves error as it was.
bool Sequence::ApplyChecked(const std::function<bool(Sequence&)>& change, QString& error)
{
    Sequence trial(*this);
    if (!change(trial)) {
        MODEL_LOG("phase list change could not be applied to the trial copy");
        return false;
    }
    // Sorting comes before the check because the run order, and with it the ramps, the final phase
    // and the expansion, follows the list order.
    trial.SortPhases();
    QString trialError;
    QStringList warnings;
    trial.Check(trialError, warnings);
    if (!trialError.isEmpty()) {
        error = trialError;
        return false;
    }
    if (!change(*this)) {
        MODEL_LOG("phase list change could not be applied to the cycle");
        return false;
    }
    SortPhases();
    // The real cycle is sorted and recomputed the same way, so its derived values match those the
    // trial passed with.
    RecomputeDerived();
    return true;
}

bool Sequence::AddPhase(quint32 id, QString& error)
{
    if (!IsIdValid(id) || !IsIdFree(id)) {
        MODEL_LOG("new phase id invalid or taken");
        return false;
    }
    return ApplyChecked(
        [id](Sequence& cycle) {
            auto phase = std::make_unique<Program>(&cycle);
            phase->SetId(id);
            phase->SetDescription(phase->Title().left(MaxGeneratedDescription));
            cycle.AppendPhase(std::move(phase));
            return true;
        },
        error);
}

bool Sequence::DuplicatePhase(quint32 sourceId, quint32 newId, QString& error)
{
    if (!IsIdValid(newId) || !IsIdFree(newId) || !FindPhase(sourceId)) {
        MODEL_LOG("phase copy refused: id invalid or taken, or no source phase");
        return false;
    }
    return ApplyChecked(
        [sourceId, newId](Sequence& cycle) {
            const Program* source = cycle.FindPhase(sourceId);
            if (!source)
                return false;
            auto phase = std::make_unique<Program>(*source);
            phase->SetId(newId);
            // The copy is never final, so the cycle keeps at most one final phase.
            phase->SetFinalPhase(false);
            cycle.AppendPhase(std::move(phase));
            return true;
        },
        error);
}

bool Sequence::DeletePhase(quint32 id, QString& error)
{
    if (!FindPhase(id)) {
        MODEL_LOG("no phase with that id to delete");
        return false;
    }
    return ApplyChecked([id](Sequence& cycle) { return IdList::Remove(cycle.m_phases, id); }, error);
}

bool Sequence::SetFinalPhase(quint32 id, bool& changed, QString& error)
{
    changed = false;
    const Program* phase = FindPhase(id);
    if (!phase) {
        MODEL_LOG("no phase with that id to make final");
        return false;
    }
    // An already final phase is a success with changed left false and nothing applied.
    if (phase->FinalPhase())
        return true;
    // At most one phase of a cycle is final.
    changed = ApplyChecked(
        [id](Sequence& cycle) {
            for (const auto& each : cycle.m_phases)
                each->SetFinalPhase(each->Id() == id);
            return true;
        },
        error);
    return changed;
}

bool Sequence::MovePhase(quint32& id, MoveDirection direction, QString& error)
{
    if (!FindPhase(id)) {
        MODEL_LOG("no phase with that id to move");
        return false;
    }
    const bool up = direction == MoveDirection::Up;
    // Ids start at 1, so phase 1 cannot move up and HighestPhaseId cannot move down.
    if ((up && id <= 1) || (!up && id >= HighestPhaseId)) {
        error = QCoreApplication::translate("StringTable", "Invalid ID!");
        return false;
    }
    const quint32 from = id;
    const quint32 to = up ? id - 1 : id + 1;
    // The phase trades ids with its neighbour; with no phase there, it just
    // takes the free id.
    const bool moved = ApplyChecked(
        [from, to](Sequence& cycle) {
            // The neighbour is looked up before the moving phase takes its id; looked up
            // afterwards, FindPhase(to) could return the moving phase itself.
            Program* moving = cycle.FindPhase(from);
            Program* neighbour = cycle.FindPhase(to);
            if (!moving)
                return false;
            moving->SetId(to);
            if (neighbour)
                neighbour->SetId(from);
            return true;
        },
        error);
    // E.g. moving phase 3 up with a phase 2 present swaps their ids, the sort reorders them, and
    // id becomes 2.
    if (moved)
        id = to;
    return moved;
}

bool Sequence::ReplacePhase(quint32 id, const Program& edited, bool& changed, QString& error)
{
    changed = false;
    const Program* listed = FindPhase(id);
    if (!listed) {
        MODEL_LOG("no phase with that id to replace");
        return false;
    }
    // The id is the phase's place in the list; it changes only by moving.
    Program candidate(*listed);
    // The candidate starts from the listed phase and takes the edited phase's stored fields; the
    // id is then forced back.
    candidate.AssignStoredFields(edited);
    candidate.SetId(id);
    // An edit that changes nothing succeeds with changed false and skips the trial.
    if (candidate == *listed)
        return true;
    changed = ApplyChecked(
        [id, &candidate](Sequence& cycle) {
            Program* phase = cycle.FindPhase(id);
            if (!phase)
                return false;
            phase->AssignStoredFields(candidate);
            return true;
        },
        error);
    return changed;
}

QString Sequence::ListTitle() const
{
    return QCoreApplication::translate("StringTable", "List of cycle phases");
}

quint32 Sequence::NextFreeId() const
{
    return IdList::LowestFree(m_phases, 1, HighestPhaseId);
}

bool Sequence::IsIdValid(quint32 id) const
{
    return id != 0 && id != IdList::NoId;
}

bool Sequence::IsIdFree(quint32 id) const
{
    return !IdList::Contains(m_phases, id);
}

bool Sequence::Create(quint32 id, QString& error)
{
    return AddPhase(id, error);
}

bool Sequence::CreateCopy(quint32 sourceId, quint32 newId, QString& error)
{
    return DuplicatePhase(sourceId, newId, error);
}

QStringList Sequence::RowCells(quint32 id) const
{
    const Program* phase = FindPhase(id);
    if (!phase)
        return {};
    // The cells follow ColumnTitles' order, and the last cell is empty for a phase that is not
    // final.
    return {QString::asprintf("%lu", static_cast<unsigned long>(phase->Id())), phase->Description(),
            phase->SpeedText(), phase->DurationText(), phase->FinalPhase() ? QCoreApplication::translate("StringTable", "Yes") : QString()};
}

bool Sequence::Delete(quint32 id, QString& error)
{
    return DeletePhase(id, error);
}

bool Sequence::Edit(quint32 id, ElementEditor& editor, bool& changed)
{
    changed = false;
    const Program* listed = FindPhase(id);
    if (!listed) {
        MODEL_LOG("no phase with that id to edit");
        return false;
    }
    Program copy(*listed);
    // A declined edit is a success with changed left false.
    if (!editor.EditPhase(copy))
        return true;
    QString error;
    // Any error text from the check is dropped here; only the result and changed reach the caller.
    return ReplacePhase(id, copy, changed, error);
}

QStringList Sequence::ColumnTitles() const
{
    return {QCoreApplication::translate("StringTable", "ID"), QCoreApplication::translate("StringTable", "Description"), QCoreApplication::translate("StringTable", "Speed"), QCoreApplication::translate("StringTable", "Duration"),
            QCoreApplication::translate("StringTable", "Final")};
}

QList<quint32> Sequence::ElementIds() const
{
    return IdList::Ids(m_phases);
}

void Sequence::ListChanged()
{
    if (m_ownerMachine)
        m_ownerMachine->ListChanged();
}

bool Sequence::SetFinal(quint32 id, bool& changed, QString& error)
{
    return SetFinalPhase(id, changed, error);
}

bool Sequence::Move(quint32& id, QString& error, MoveDirection direction)
{
    return MovePhase(id, direction, error);
}

bool Sequence::Chart(CycleChart& chart) const
{
    chart = CycleChart();
    std::unique_ptr<Sequence> expanded;
    const Sequence* shown = this;
    if (m_operatingMode == SequenceMode::Multiple) {
        expanded = ExpandMultiple();
        shown = expanded.get();
    }
    const CycleParameters& limits = Limits();
    // The x axis spans the total time or the phases' time with ramps, whichever is longer, so a
    // profile that overruns the total still fits.
    chart.xRange = std::max(TotalTimeSeconds(), shown->SumPhaseTimes(true, true, false));
    chart.yRange = shown->HighestSpeed();

    // The profile runs from rest through each run phase (its ramp, then its
    // steady part) and back to rest with the stop ramp.
    float t = 0.0f;
    // Phases after the final phase are left off the profile.
    const std::size_t runCount = shown->RunPhaseCount();
    if (runCount > 0) {
        chart.points.push_back({0.0, 0.0, false});
        for (std::size_t i = 0; i < runCount; ++i) {
            const Program& phase = *shown->m_phases[i];
            const float speed = phase.SpeedAsNumber();
            t += phase.AccelerationTime();
            chart.points.push_back({t, speed, phase.SkipPhase()});
            t += phase.DurationSeconds();
            chart.points.push_back({t, speed, phase.SkipPhase()});
        }
        // E.g. one run phase with a 0.1 s ramp, a 5 s duration and a 0.2 s stop ramp gives points
        // at 0, 0.1, 5.1 and 5.3 s, and the caption reports 5.3 s.
        t += shown->m_phases[runCount - 1]->DecelerationTime();
        chart.points.push_back({t, 0.0, false});
    }

    chart.axisTitle = limits.FormatSpeed(chart.yRange) + limits.SpeedUnitSuffix();
    for (double fraction : {0.25, 0.50, 0.75})
        chart.xLabels.append(ModelMath::Decimals(chart.xRange * fraction, 2));
    chart.caption = QCoreApplication::translate("StringTable", "Cycle duration = ") + ModelMath::Decimals(t, 2) + QStringLiteral(" ")
        + QCoreApplication::translate("StringTable", " (sec)");
    return true;
}
