/*
 * Simulates a running mix cycle inside MachineMemory. startCycle builds a plan of phases from the
 * stored sequence and stores a fresh CycleState, and advanceCycle then calls tick once per tick
 * while the cycle runs. Each tick ramps the speed toward the current phase's speed, counts down
 * phase and total time, and moves on through nextStep. When the time is spent the cycle ramps to
 * zero and endCycle resets it. reportedStatusWord and reportedRpm lay the cycle's direction and
 * speed over the stored values.
 */
#include "CycleRunner.h"

#include "ResultCodes.h"

#include <algorithm>
#include <cstdlib>

namespace mixersim {

namespace {

// Option bits of a phase, as the machine stores them.
constexpr uint16_t kPhaseValid = 1u << 0;
constexpr uint16_t kPhaseSpeedValue = 1u << 1;
constexpr uint16_t kPhaseTimeTicks = 1u << 2;
constexpr uint16_t kPhaseNegative = 1u << 4;
constexpr uint16_t kPhaseAutomaticSpeed = 1u << 5;
constexpr uint16_t kPhaseSkip = 1u << 6;

constexpr uint8_t kSequenceValid = 1u << 0;
constexpr uint8_t kSequenceMultiple = 1u << 5;

constexpr uint32_t kCycling = 1u << 0;
constexpr uint32_t kClockwise = 1u << 5;
constexpr uint32_t kCounterClockwise = 1u << 6;
constexpr uint32_t kBusy = 1u << 30;

// A count of 0xFFFFFF plus one wraps to 0.
constexpr uint32_t kCounterMask = 0xFFFFFF;   // the first cycle counter has six digits

// Phases run from number 0 upwards until the first one that is missing or
// not valid (the final-phase marker); skipped phases are left out. A
// percentage time is a share of what the phases with their own time leave of
// the total time.
std::vector<PlannedPhase> planPhases(const SequenceMemory& sequence, uint8_t maxSpeed)
{
    std::vector<std::pair<int, PhaseMemory>> runnable;
    for (int number = 0;; ++number) {
        const auto found = sequence.phases.find(number);
        if (found == sequence.phases.end() || !(found->second.options & kPhaseValid))
            break;
        if (!(found->second.options & kPhaseSkip))
            runnable.emplace_back(number, found->second);
    }
    uint32_t fixedTicks = 0;
    for (const auto& [number, phase] : runnable) {
        (void)number;
        if (phase.options & kPhaseTimeTicks)
            fixedTicks += phase.time;
    }
    // Time left for percentage phases, clamped at zero; e.g. agitationTime 1000 with fixed-tick
    // phases totalling 400 leaves 600.
    const uint32_t freeTicks = sequence.agitationTime > fixedTicks ? sequence.agitationTime - fixedTicks : 0;

    std::vector<PlannedPhase> plan;
    for (const auto& [number, phase] : runnable) {
        PlannedPhase step;
        step.phase = number;
        // A percentage time is out of 255 and truncates; e.g. time 128 of 600 free ticks gives
        // 76800/255 = 301.
        step.ticks = (phase.options & kPhaseTimeTicks) ? phase.time : freeTicks * phase.time / 255;
        // An explicit speed wins over automatic (the machine maximum); otherwise the phase speed
        // is a share of the sequence speed out of 255, e.g. 200 * 51 / 255 = 40. The negative flag
        // reverses whichever was chosen.
        if (phase.options & kPhaseSpeedValue)
            step.speed = phase.speed;
        else if (phase.options & kPhaseAutomaticSpeed)
            step.speed = maxSpeed;
        else
            step.speed = sequence.speed * phase.speed / 255;
        if (phase.options & kPhaseNegative)
            step.speed = -step.speed;
        plan.push_back(step);
    }
    // A sequence without phases runs at its own speed for its own time.
    if (plan.empty())
        plan.push_back(PlannedPhase{0, sequence.agitationTime, sequence.speed});
    return plan;
}

uint32_t planTicks(const std::vector<PlannedPhase>& plan)
{
    uint32_t total = 0;
    for (const PlannedPhase& step : plan)
        total += step.ticks;
    return total;
}

void endCycle(MachineMemory& memory)
{
    CycleState& cycle = memory.cycle;
    if (cycle.completed)
        memory.counters[0] = (memory.counters[0] + 1) & kCounterMask;
    cycle = CycleState{};
}

// Moves on to the next phase with time left; false (the step left on the
// last phase) when the phases are done.
bool nextStep(CycleState& cycle)
{
    // With a total of zero ticks every step is empty, so wrapping back to step 0 would loop for
    // ever.
    const bool canRepeat = cycle.repeat && planTicks(cycle.plan) > 0;
    std::size_t step = cycle.step;
    // Steps with zero ticks are passed over; e.g. ticks {5, 0, 7}: once step 0 is spent, step 1
    // loads 0 and the loop goes on to step 2 with 7.
    while (cycle.stepTicksLeft == 0) {
        ++step;
        if (step >= cycle.plan.size()) {
            if (!canRepeat)
                return false;
            step = 0;
        }
        cycle.step = step;
        cycle.phase = cycle.plan[step].phase;
        cycle.stepTicksLeft = cycle.plan[step].ticks;
    }
    return true;
}

// acceleration is the speed change per tick, and zero jumps at once; e.g. speed 10, target 25,
// acceleration 4 gives 14, and min/max keep it from overshooting the target.
void rampSpeed(CycleState& cycle, int target)
{
    if (cycle.acceleration == 0) {
        cycle.speed = target;
        return;
    }
    const int step = cycle.acceleration;
    if (cycle.speed < target)
        cycle.speed = std::min(target, cycle.speed + step);
    else
        cycle.speed = std::max(target, cycle.speed - step);
}

void tick(MachineMemory& memory)
{
    CycleState& cycle = memory.cycle;
    ++cycle.ticks;
    if (!cycle.stopping) {
        // plan is never empty, since planPhases always returns at least one step.
        rampSpeed(cycle, cycle.plan[cycle.step].speed);
        if (cycle.remainingTicks > 0)
            --cycle.remainingTicks;
        if (cycle.stepTicksLeft > 0)
            --cycle.stepTicksLeft;
        // The counters are decreased before nextStep, so a phase that reaches zero hands over in
        // the same tick. The total running out ends the cycle even mid-phase.
        if (cycle.remainingTicks == 0 || !nextStep(cycle)) {
            cycle.remainingTicks = 0;
            cycle.stopping = true;
            cycle.completed = true;
        }
    } else {
        rampSpeed(cycle, 0);
    }
    // Without a ramp the motor stands still the moment the cycle stops.
    if (cycle.stopping && cycle.acceleration == 0)
        cycle.speed = 0;
    // Absolute speed, so both directions count up.
    memory.encoderCount += static_cast<uint32_t>(std::abs(cycle.speed));
    if (cycle.stopping && cycle.speed == 0)
        endCycle(memory);
}

}  // namespace

int startCycle(MachineMemory& memory, int sequenceNumber)
{
    if (memory.firmware.downloadMode)
        return result::kNoBoot;
    const auto found = memory.sequences.find(sequenceNumber);
    if (memory.cycle.running || found == memory.sequences.end() || !(found->second.options & kSequenceValid))
        return result::kSequenceNotValid;

    const SequenceMemory& sequence = found->second;
    CycleState cycle;
    cycle.running = true;
    cycle.sequence = sequenceNumber;
    cycle.plan = planPhases(sequence, memory.maxSpeed);
    cycle.acceleration = sequence.accelerationTime;
    cycle.repeat = (sequence.options & kSequenceMultiple) != 0;
    // A repeating sequence with phase time loops over its phases until agitationTime is used; e.g.
    // phases of 30 and 20 ticks with agitationTime 120 run 2.4 passes. Otherwise the cycle runs
    // once through the plan.
    cycle.remainingTicks = cycle.repeat && planTicks(cycle.plan) > 0 ? sequence.agitationTime : planTicks(cycle.plan);
    cycle.phase = cycle.plan.front().phase;
    cycle.stepTicksLeft = cycle.plan.front().ticks;
    // When no step has any time, remainingTicks 0 makes the first tick stop the cycle.
    if (cycle.stepTicksLeft == 0 && !nextStep(cycle))
        cycle.remainingTicks = 0;
    memory.cycle = std::move(cycle);
    return result::kOk;
}

void stopCycle(MachineMemory& memory)
{
    CycleState& cycle = memory.cycle;
    if (!cycle.running)
        return;
    cycle.stopping = true;
    cycle.remainingTicks = 0;
    // completed is set only by tick when the time runs out, so a stop before then does not advance
    // the counter. With a ramp and speed left, tick ramps down and then calls endCycle.
    if (cycle.speed == 0 || cycle.acceleration == 0)
        endCycle(memory);
}

void haltCycle(MachineMemory& memory)
{
    // Resets without endCycle, so no counter is advanced even for a completed cycle.
    memory.cycle = CycleState{};
}

void advanceCycle(MachineMemory& memory, uint32_t ticks)
{
    // Leftover ticks are dropped once the cycle ends.
    for (uint32_t i = 0; i < ticks && memory.cycle.running; ++i)
        tick(memory);
}

uint32_t reportedStatusWord(const MachineMemory& memory)
{
    uint32_t word = memory.statusWord;
    const CycleState& cycle = memory.cycle;
    if (cycle.running) {
        word |= kCycling | kBusy;
        // The stored direction bits are cleared first so that only the cycle's direction shows;
        // speed zero shows neither.
        word &= ~(kClockwise | kCounterClockwise);
        if (cycle.speed > 0)
            word |= kClockwise;
        else if (cycle.speed < 0)
            word |= kCounterClockwise;
    }
    return word;
}

uint16_t reportedRpm(const MachineMemory& memory)
{
    if (!memory.cycle.running)
        return memory.rpm;
    const uint32_t rpm = static_cast<uint32_t>(std::abs(memory.cycle.speed)) * memory.rpmPerSpeedUnit;
    // Clamped to 16 bits; e.g. speed 300 at 250 rpm per unit is 75000, reported as 65535.
    return static_cast<uint16_t>(std::min<uint32_t>(rpm, 0xFFFF));
}

}  // namespace mixersim
