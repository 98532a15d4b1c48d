/*
 * Exercises the cycle model through its public calls: Check's error and warning rules over a table
 * of built cycles, ramp and available-time computation, expansion of a Multiple-mode cycle into a
 * flat run of copied phases, messages aligned for a 16-character display, the cycle checksum, and
 * copy and equality. The total time and Seconds phase durations are in 1/50 s units (750 is 15 s),
 * while Percent phases take a share out of 255 of the time left. Ramp times follow the
 * acceleration as speed units per 1/50 s tick. ReferenceExpansion rebuilds the expansion one copy
 * at a time so that a randomised test can compare it with ExpandMultiple bit for bit.
 */
#include "cyclefixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// The first text is only ever expected as a warning; each of the other five is only expected as
// the single error string.
const char* const NotExploited = "The cycle total time has not been fully exploited.";
const char* const RatioError = "The ratio between the cycle time and the phase time is not acceptable!";
const char* const PercentError = "The sum of phase single times (%) cannot exceed 100%!";
const char* const TotalError = "The cycle total time cannot be lower than the sum of the phase single times (sec)!";
const char* const PhaseError = "One or more phases have time and speed values no longer correct!";
const char* const LimitError = "You have exceeded the max no. of consecutive phases carried out at limit speed.";

// One row of the rule table. build adds phases or changes settings on a cycle that already has
// speed 200 and the typical limits. error is the exact expected error, empty for none, and
// warnings is the exact expected list, order included.
struct CheckCase
{
    const char* name;
    std::function<void(Machine&, Sequence&)> build;
    const char* error;
    QStringList warnings;
};

class CycleCheck : public ::testing::TestWithParam<CheckCase>
{};

TEST_P(CycleCheck, ErrorAndWarnings)
{
    Machine machine;
    SetTypicalLimits(machine);
    Sequence cycle(&machine);
    cycle.SetSpeed(200);
    GetParam().build(machine, cycle);
    // Both outputs start non-empty, so the expectations also prove that Check replaces them rather
    // than appending to them or leaving them alone.
    QString error = "stale";
    QStringList warnings{"stale"};
    cycle.Check(error, warnings);
    EXPECT_EQ(error, QString::fromUtf8(GetParam().error));
    EXPECT_EQ(warnings, GetParam().warnings);
}

const auto Percent = PhaseDurationType::Percent;
const auto Seconds = PhaseDurationType::Seconds;
const auto ValueSpeed = PhaseSpeedType::Value;

// The generator at the end names each row after CheckCase::name. Without a SetTotalTime call the
// total is the default 750 units, 15 s, so AddPhase(c, 100, 500) is 10 s and 725 is 14.5 s, which
// no longer draws the warning.
INSTANTIATE_TEST_SUITE_P(
    Rules, CycleCheck,
    ::testing::Values(
        CheckCase{"NoPhases", [](Machine&, Sequence&) {}, "", {NotExploited}},
        CheckCase{"TenSecondsInFifteen", [](Machine&, Sequence& c) { AddPhase(c, 100, 500); }, "", {NotExploited}},
        CheckCase{"FourteenAndAHalfInFifteen", [](Machine&, Sequence& c) { AddPhase(c, 100, 725); }, "", {}},
        CheckCase{"ShortPhaseInLongCycle",
                  [](Machine&, Sequence& c) {
                      c.SetTotalTime(5000); // 100 s: ratio 5000
                      AddPhase(c, 100, 1);
                  },
                  RatioError,
                  {}},
        CheckCase{"RatioJustAccepted",
                  [](Machine&, Sequence& c) {
                      // Together with ShortPhaseInLongCycle, this puts the accepted ratio limit
                      // between 2977 and 5000.
                      c.SetTotalTime(65500); // 1310 s with 0.44 s: ratio 2977
                      AddPhase(c, 100, 22);
                  },
                  "",
                  {NotExploited}},
        CheckCase{"PercentPhaseWithoutTimeLeft",
                  [](Machine&, Sequence& c) {
                      // The 15 s phase uses the whole total, so the Percent phase gets a share of
                      // 0 s and fails the ratio rule rather than a percent rule.
                      AddPhase(c, 100, 750);
                      AddPhase(c, 100, 100, ValueSpeed, Percent);
                  },
                  RatioError,
                  {}},
        CheckCase{"TwoPhasesOfSixtyPercent",
                  [](Machine&, Sequence& c) {
                      // 153 of 255 is 60 %, so the two phases together ask for 120 %.
                      AddPhase(c, 100, 153, ValueSpeed, Percent);
                      AddPhase(c, 100, 153, ValueSpeed, Percent);
                  },
                  PercentError,
                  {}},
        CheckCase{"PercentSumTruncated", // 128 + 129 is 100.78 %
                  [](Machine&, Sequence& c) {
                      AddPhase(c, 100, 128, ValueSpeed, Percent);
                      AddPhase(c, 100, 129, ValueSpeed, Percent);
                  },
                  "",
                  {}},
        CheckCase{"PercentDurationAboveNominal",
                  [](Machine&, Sequence& c) { AddPhase(c, 220, 255, ValueSpeed, Percent); }, PhaseError, {}},
        CheckCase{"PhasesLongerThanTotal",
                  [](Machine&, Sequence& c) {
                      // Two 10 s phases need 20 s of a 15 s total.
                      AddPhase(c, 100, 500);
                      AddPhase(c, 100, 500);
                  },
                  TotalError,
                  {}},
        CheckCase{"OnlyWholeSecondsCount", // 15.98 s of phases in 15 s
                  [](Machine&, Sequence& c) {
                      // The case passes, so the 0.98 s beyond 15 is not counted against the total.
                      AddPhase(c, 100, 500);
                      AddPhase(c, 100, 299);
                  },
                  "",
                  {}},
        CheckCase{"RampsCountForRealMixingTime",
                  [](Machine&, Sequence& c) {
                      // With RealMixingTime the ramps are added to the phase times, so a 14 s
                      // phase that would fit on its own no longer does.
                      c.SetCycleType(SequenceType::RealMixingTime);
                      AddPhase(c, 200, 700); // 14 s + 1 s ramp + 1 s stop ramp
                  },
                  TotalError,
                  {}},
        CheckCase{"EqualTimeLimits",
                  [](Machine& m, Sequence& c) {
                      // The 2 s phase at 225 is refused with PhaseError, and the warning is still
                      // added, so a phase error does not suppress the warning.
                      m.SetMaxTimeAboveNominal(500.0f);
                      AddPhase(c, 225, 100);
                  },
                  PhaseError,
                  {NotExploited}},
        CheckCase{"TwoPhasesAtLimitSpeed",
                  [](Machine&, Sequence& c) {
                      // Speeds of 220 and -230 form one run at limit speed, so the change of
                      // direction does not break the run.
                      AddPhase(c, 220, 100);
                      AddPhase(c, -230, 100);
                  },
                  LimitError,
                  {NotExploited}},
        CheckCase{"LimitSpeedRunBroken",
                  [](Machine&, Sequence& c) {
                      AddPhase(c, 220, 100);
                      // The phase at 200 resets the run, so limit-speed phases that are not
                      // adjacent pass.
                      AddPhase(c, 200, 100);
                      AddPhase(c, 230, 100);
                  },
                  "",
                  {NotExploited}},
        CheckCase{"MultipleRepeatsIntoLimitSpeedRun",
                  [](Machine&, Sequence& c) {
                      // In Multiple mode the phases repeat to fill the total, so a single phase at
                      // 220 follows itself and forms a run. The repeats also use up the time,
                      // which is why no warning appears.
                      c.SetOperatingMode(SequenceMode::Multiple);
                      AddPhase(c, 220, 100);
                  },
                  LimitError,
                  {}},
        CheckCase{"MultipleAlternating",
                  [](Machine&, Sequence& c) {
                      c.SetOperatingMode(SequenceMode::Multiple);
                      // Alternating with a phase at 100 keeps each repeat of the 220 phase apart
                      // from the next.
                      AddPhase(c, 220, 100);
                      AddPhase(c, 100, 100);
                  },
                  "",
                  {}},
        CheckCase{"MultipleFillsTheTotal",
                  [](Machine&, Sequence& c) {
                      c.SetOperatingMode(SequenceMode::Multiple);
                      // A single phase at ordinary speed, repeated up to the total, gives neither
                      // an error nor a warning.
                      AddPhase(c, 100, 100);
                  },
                  "",
                  {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A phase that breaks several rules gets the first error only.
TEST(CycleCheckOrder, ErrorsStopAtTheFirst)
{
    Machine machine;
    SetTypicalLimits(machine);
    Sequence cycle(&machine);
    AddPhase(cycle, 40, 0); // below minimum speed and 0 s long
    QString error;
    QStringList warnings;
    cycle.Check(error, warnings);
    // The zero-length phase fails the ratio rule, and that is what gets reported instead of any
    // complaint about the speed of 40.
    EXPECT_EQ(error, RatioError);
}

TEST(CycleCheckOrder, ChecksACopy)
{
    Machine machine;
    SetTypicalLimits(machine);
    Sequence cycle(&machine);
    Program& phase = AddPhase(cycle, 100, 500);
    // Check is expected to work on a copy, so the hand-set 99.0 s on the caller's phase must still
    // be there afterwards.
    phase.SetAccelerationTime(99.0f);
    QString error;
    QStringList warnings;
    cycle.Check(error, warnings);
    EXPECT_EQ(phase.AccelerationTime(), 99.0f);
}

// Fixture for the ramp tests. RealMixingTime makes ramps count toward the time, and an
// acceleration of 4 per 1/50 s tick gives 25 ticks, 0.5 s, for a change of 100 in speed.
class RampTest : public ::testing::Test
{
protected:
    RampTest() : cycle(&machine)
    {
        SetTypicalLimits(machine);
        cycle.SetCycleType(SequenceType::RealMixingTime);
        cycle.SetAcceleration(4);
    }
    // machine must stay declared before cycle, because members are constructed in declaration
    // order and cycle takes machine's address in the constructor.
    Machine machine;
    Sequence cycle;
};

TEST_F(RampTest, AccelerationAndStopRamps)
{
    // Ramps are already set after AddPhase; the explicit ComputeRamps(true) adds the stop ramp to
    // the last phase.
    AddPhase(cycle, 100, 100);
    AddPhase(cycle, 200, 100);
    cycle.ComputeRamps(true);
    // 0 to 100 at 4 per tick takes 25 ticks, 0.5 s, and 100 to 200 is the same step. The stop ramp
    // from 200 takes 50 ticks, 1.0 s.
    EXPECT_EQ(cycle.FindPhase(1)->AccelerationTime(), 0.5f);
    EXPECT_EQ(cycle.FindPhase(1)->DecelerationTime(), 0.0f);
    EXPECT_EQ(cycle.FindPhase(2)->AccelerationTime(), 0.5f);
    EXPECT_EQ(cycle.FindPhase(2)->DecelerationTime(), 1.0f);
    // Real mixing time: 2 s + 2 s + ramps 0.5 + 0.5 + 1.0.
    EXPECT_EQ(cycle.SumPhaseTimes(true, false, false), 6.0f);
    // With the third argument true, the 1.0 s stop ramp is left out of the sum.
    EXPECT_EQ(cycle.SumPhaseTimes(true, false, true), 5.0f);
    // Without the stop-ramp flag, the last phase's deceleration is cleared again.
    cycle.ComputeRamps(false);
    EXPECT_EQ(cycle.FindPhase(2)->DecelerationTime(), 0.0f);
}

TEST_F(RampTest, ReversalCountsBothHalves)
{
    AddPhase(cycle, 100, 100);
    AddPhase(cycle, -100, 100);
    // Going from 100 to -100 is a change of 200 in speed: 50 ticks, 1.0 s on the second phase.
    EXPECT_EQ(cycle.FindPhase(2)->AccelerationTime(), 1.0f);
}

TEST_F(RampTest, FinalPhaseEndsTheRun)
{
    AddPhase(cycle, 100, 100);
    // Phase 3 comes after the final phase, so it is never run and gets no ramps, while phase 2
    // takes the stop ramp from 200.
    AddPhase(cycle, 200, 100).SetFinalPhase(true);
    Program& after = AddPhase(cycle, 50, 100);
    EXPECT_EQ(cycle.FindPhase(2)->DecelerationTime(), 1.0f);
    EXPECT_EQ(after.AccelerationTime(), 0.0f);
    // The final phase moves back: phase 3 had ramps as the last phase and
    // loses them once it is no longer run.
    cycle.FindPhase(2)->SetFinalPhase(false);
    // Changing the flag alone does not move the ramps; RecomputeDerived brings them in line. Phase
    // 3 is now last and stops from 50, which takes 12.5 ticks, 0.25 s.
    cycle.RecomputeDerived();
    EXPECT_EQ(after.DecelerationTime(), 0.25f);
    cycle.FindPhase(2)->SetFinalPhase(true);
    // Setting the flag back removes both of phase 3's ramps again.
    cycle.RecomputeDerived();
    EXPECT_EQ(after.AccelerationTime(), 0.0f);
    EXPECT_EQ(after.DecelerationTime(), 0.0f);
}

TEST_F(RampTest, NoRampsWithoutCurrentCycleAcceleration)
{
    // With the acceleration taken from the previous cycle, this cycle adds no ramps.
    cycle.SetAccelerationType(SequenceAcceleration::PreviousCycle);
    AddPhase(cycle, 100, 100);
    EXPECT_EQ(cycle.FindPhase(1)->AccelerationTime(), 0.0f);
    cycle.SetAccelerationType(SequenceAcceleration::CurrentCycle);
    // A zero acceleration gives zero ramp times as well.
    cycle.SetAcceleration(0);
    cycle.RecomputeDerived();
    EXPECT_EQ(cycle.FindPhase(1)->DecelerationTime(), 0.0f);
}

TEST_F(RampTest, AvailableTimeIsWhatSecondsPhasesAndRampsLeave)
{
    AddPhase(cycle, 100, 250);                                     // 5 s + 0.5 s ramp
    AddPhase(cycle, 100, 255, PhaseSpeedType::Value, Percent);     // stop ramp 0.5 s
    // The 15 s total minus the 5 s phase, its 0.5 s ramp and the 0.5 s stop ramp leaves 9 s for
    // Percent phases.
    cycle.DistributeAvailableTime(true);
    EXPECT_EQ(cycle.FindPhase(2)->AvailableTime(), 9.0f);
    // 100 units are 2 s, less than the 6 s already taken, so the -4 s result is kept at 0.
    cycle.SetTotalTime(100);
    cycle.DistributeAvailableTime(true);
    EXPECT_EQ(cycle.FindPhase(1)->AvailableTime(), 0.0f); // floored
}

TEST_F(RampTest, PercentOfCycleSpeedRamps)
{
    cycle.SetSpeed(200);
    // 51 of 255 of the cycle speed 200 is 40, and 40 / 4 is 10 ticks, 0.2 s. 0.2 has no exact
    // float form, hence EXPECT_FLOAT_EQ where the other tests use exact equality.
    AddPhase(cycle, 51, 100, PhaseSpeedType::PercentOfCycle); // 40
    EXPECT_FLOAT_EQ(cycle.FindPhase(1)->AccelerationTime(), 0.2f); // 40 / 4 per tick
}

// Fixture for ExpandMultiple: Multiple mode with a total of 10 s.
class ExpandTest : public ::testing::Test
{
protected:
    ExpandTest() : cycle(&machine)
    {
        SetTypicalLimits(machine);
        cycle.SetOperatingMode(SequenceMode::Multiple);
        cycle.SetTotalTime(500); // 10 s
    }
    Machine machine;
    Sequence cycle;
};

TEST_F(ExpandTest, RepeatsUpToTheFinalPhaseAndShortensTheLastCopy)
{
    // PreviousCycle removes the ramps, so each copy costs exactly its 1.5 s (75 units).
    cycle.SetAccelerationType(SequenceAcceleration::PreviousCycle);
    AddPhase(cycle, 100, 75);
    AddPhase(cycle, 150, 75).SetFinalPhase(true);
    AddPhase(cycle, 200, 75);
    // Phase 2 is final, so phase 3 is never copied and the run cycles through 1 and 2. Copies made
    // after the first wrap carry RepeatMarker, and none of them keeps the final flag.
    const auto run = cycle.ExpandMultiple();
    std::vector<quint32> ids;
    for (const auto& phase : run->Phases())
        ids.push_back(phase->Id());
    EXPECT_EQ(ids, (std::vector<quint32>{1, 2, 1, 2, 1, 2, 1}));
    EXPECT_FALSE(run->Phases()[0]->RepeatMarker());
    EXPECT_FALSE(run->Phases()[1]->RepeatMarker());
    EXPECT_TRUE(run->Phases()[2]->RepeatMarker());
    EXPECT_TRUE(std::none_of(run->Phases().begin(), run->Phases().end(),
                             [](const auto& phase) { return phase->FinalPhase(); }));
    // 7 x 1.5 s = 10.5 s: the last copy gives up 0.5 s.
    EXPECT_EQ(run->Phases().back()->Duration(), 50);
    // The last copy is 50 units, 1.0 s, so the sum lands exactly on the total.
    EXPECT_EQ(run->SumPhaseTimes(true, true, false), 10.0f);
    // Each copy belongs to the run, not to the source cycle.
    EXPECT_EQ(run->Phases().back()->OwnerCycle(), run.get());
}

TEST_F(ExpandTest, LastPercentCopyBecomesSeconds)
{
    cycle.SetAccelerationType(SequenceAcceleration::PreviousCycle);
    AddPhase(cycle, 100, 200, ValueSpeed, Percent); // 200/255 of the 7 s left: 5.49 s
    AddPhase(cycle, 100, 150);                      // 3 s
    const auto run = cycle.ExpandMultiple();
    // 5.49 + 3 + 5.49 s: the third copy gives up 3.98 s.
    ASSERT_EQ(run->Phases().size(), 3u);
    EXPECT_EQ(run->Phases()[0]->DurationType(), Percent);
    EXPECT_EQ(run->Phases()[2]->DurationType(), Seconds);
    // The trimmed copy keeps about 5.49 - 3.98 = 1.51 s and is stored as a Seconds duration of 75
    // units.
    EXPECT_EQ(run->Phases()[2]->Duration(), 75);
}

TEST_F(ExpandTest, ReversalEndsWithTheStopRampWhenItFillsTheTime)
{
    cycle.SetAcceleration(4);
    AddPhase(cycle, 100, 450);  // 0.5 s ramp + 9 s
    AddPhase(cycle, -100, 100); // stop ramp 0.5 s first: 10 s reached
    // At the reversal the stop ramp is added to the run first. That brings the run to 10 s, so
    // expansion ends with one copy that keeps its full 450 units and ends with the 0.5 s stop
    // ramp.
    const auto run = cycle.ExpandMultiple();
    ASSERT_EQ(run->Phases().size(), 1u);
    EXPECT_EQ(run->Phases()[0]->Duration(), 450);
    EXPECT_EQ(run->Phases()[0]->DecelerationTime(), 0.5f);
}

TEST_F(ExpandTest, EmptyCycleExpandsToNothing)
{
    // An empty source gives an empty run.
    EXPECT_TRUE(cycle.ExpandMultiple()->Phases().empty());
}

TEST_F(ExpandTest, StopsAfterThreeThousandCopies)
{
    LogCounter log;
    // 65534 units are about 1310 s, and 0.02 s copies would need over 65000 of them. The cap of
    // 3000 is therefore reached, and it is logged once.
    cycle.SetTotalTime(65534);
    cycle.SetAccelerationType(SequenceAcceleration::PreviousCycle);
    AddPhase(cycle, 100, 1);
    const auto run = cycle.ExpandMultiple();
    EXPECT_EQ(run->Phases().size(), 3000u);
    EXPECT_EQ(log.Records(), 1);
}

// The expansion as written: a full recomputation of ramps and sums after
// every copy. The model carries the sums along instead; both must agree to
// the bit.
std::unique_ptr<Sequence> ReferenceExpansion(const Sequence& cycle)
{
    // The run takes the cycle's settings but starts with no phases; an empty source returns it at
    // once.
    auto result = cycle.CopyWithoutPhases();
    const auto& phases = cycle.Phases();
    if (phases.empty())
        return result;
    // TotalTime is in 1/50 s units, while the loop compares seconds.
    const float total = cycle.TotalTime() / 50.0f;
    std::size_t i = 0;
    bool marker = false;
    bool lastNegative = false;
    float s = 0.0f;
    // Stops after 3000 copies. Each pass first checks whether the run already fills the total,
    // using the same SumPhaseTimes arguments that the randomised test compares at the end.
    for (int n = 0; n < 3000; ++n) {
        s = result->SumPhaseTimes(true, true, false);
        if (s >= total)
            break;
        // The copy comes from source index i. It loses its final flag and takes the marker of the
        // current round.
        auto copy = std::make_unique<Program>(*phases[i]);
        copy->SetRepeatMarker(marker);
        const bool wasFinal = copy->FinalPhase();
        copy->SetFinalPhase(false);
        // lastNegative starts false, so a negative first phase also counts as a reversal. At a
        // reversal the run so far gets its stop ramp; if that alone reaches the total, the run
        // ends without the new copy and without trimming.
        if (copy->NegativeDirection() != lastNegative) {
            lastNegative = copy->NegativeDirection();
            result->ComputeRamps(true);
            s = result->SumPhaseTimes(true, true, false);
            if (s >= total)
                return result;
        }
        result->AppendPhase(std::move(copy));
        ++i;
        // After a final phase or the last phase, the source wraps to index 0 and every later copy
        // is marked as a repeat.
        if (wasFinal || i == phases.size()) {
            i = 0;
            marker = true;
        }
        // Ramps are recomputed without the stop ramp, so the next pass measures the run as it
        // continues.
        result->ComputeRamps(false);
    }
    // On overshoot, the last copy is converted to Seconds and shortened by the excess, never below
    // 0, and then ramps are recomputed with the stop ramp. For example, 10.5 s against a 10 s
    // total cuts a 1.5 s copy to 1.0 s.
    if (s > total) {
        Program& last = *result->Phases().back();
        const float seconds = last.DurationSeconds();
        last.SetDurationType(PhaseDurationType::Seconds);
        last.SetDurationSeconds(std::max(0.0f, seconds - (s - total)));
        result->ComputeRamps(true);
    }
    return result;
}

TEST(ExpandMultipleReference, SameResultAsFullRecomputation)
{
    // A fixed seed keeps the 300 random cycles the same on every run, so a failing trial number
    // can be reproduced.
    std::mt19937 random(20240611u);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Machine machine;
    SetTypicalLimits(machine);
    for (int trial = 0; trial < 300; ++trial) {
        Sequence cycle(&machine);
        cycle.SetOperatingMode(SequenceMode::Multiple);
        // Totals cover 1 to 65534 units, and acceleration and speed cover 0 to 255, zero
        // acceleration included. About one cycle in four takes its acceleration from the previous
        // cycle.
        cycle.SetTotalTime(static_cast<quint16>(pick(1, 65534)));
        cycle.SetAcceleration(static_cast<quint8>(pick(0, 255)));
        cycle.SetSpeed(static_cast<quint8>(pick(0, 255)));
        cycle.SetAccelerationType(pick(0, 3) == 0 ? SequenceAcceleration::PreviousCycle
                                                  : SequenceAcceleration::CurrentCycle);
        const int count = pick(1, 16);
        for (int p = 0; p < count; ++p) {
            // The speed type spans enumerators 0 to 2. About a quarter of the phases are Percent
            // with 0 to 255 and the rest are Seconds with 1 to 3000 units; about one phase in ten
            // is final.
            const auto speedType = static_cast<PhaseSpeedType>(pick(0, 2));
            const auto durationType = pick(0, 3) == 0 ? Percent : Seconds;
            Program& phase = AddPhase(cycle, static_cast<qint16>(pick(-255, 255)),
                                      static_cast<quint16>(durationType == Percent ? pick(0, 255) : pick(1, 3000)),
                                      speedType, durationType);
            phase.SetFinalPhase(pick(0, 9) == 0);
        }
        // Derived values are brought up to date so that both expansions start from the same state.
        cycle.RecomputeDerived();
        const auto fast = cycle.ExpandMultiple();
        const auto reference = ReferenceExpansion(cycle);
        ASSERT_EQ(fast->Phases().size(), reference->Phases().size()) << trial;
        for (std::size_t i = 0; i < fast->Phases().size(); ++i) {
            const Program& a = *fast->Phases()[i];
            const Program& b = *reference->Phases()[i];
            // Besides Program equality, the marker and both ramp times are compared exactly, as is
            // the final sum after the loop.
            ASSERT_EQ(a, b) << trial << ":" << i;
            ASSERT_EQ(a.RepeatMarker(), b.RepeatMarker());
            ASSERT_EQ(a.AccelerationTime(), b.AccelerationTime());
            ASSERT_EQ(a.DecelerationTime(), b.DecelerationTime());
        }
        ASSERT_EQ(fast->SumPhaseTimes(true, true, false), reference->SumPhaseTimes(true, true, false));
    }
}

// One alignment case: the text as stored and the exact string MessageForMachine must return.
struct AlignmentCase
{
    SequenceAlignment alignment;
    const char* stored;
    const char* sent;
};

class MessageAlignmentTest : public ::testing::TestWithParam<AlignmentCase>
{};

TEST_P(MessageAlignmentTest, SixteenCharacterDisplay)
{
    // The cycle is built without a machine; the message calls work without one.
    Sequence cycle;
    cycle.SetMessageAlignment(GetParam().alignment);
    cycle.SetMessage2(QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(cycle.MessageForMachine(2), QString::fromUtf8(GetParam().sent));
}

// Centred and right-aligned texts are trimmed and then padded on the left only, within 16 columns.
// 'Hello' gets (16 - 5) / 2 = 5 spaces, and ' Hi ' becomes 'Hi' with 7. Left-aligned texts and
// texts of 16 or more characters are sent as stored, spaces included, and an empty right-aligned
// text becomes 16 spaces.
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageAlignmentTest,
    ::testing::Values(AlignmentCase{SequenceAlignment::Left, " Hello ", " Hello "},
                      AlignmentCase{SequenceAlignment::Center, "Hello", "     Hello"},
                      AlignmentCase{SequenceAlignment::Center, " Hi ", "       Hi"},
                      AlignmentCase{SequenceAlignment::Right, "Hello  ", "           Hello"},
                      AlignmentCase{SequenceAlignment::Right, "0123456789ABCDEF", "0123456789ABCDEF"},
                      AlignmentCase{SequenceAlignment::Center, " 0123456789ABCDEFG ", " 0123456789ABCDEFG "},
                      AlignmentCase{SequenceAlignment::Right, "", "                "}));

TEST(CycleChecksum, OverCycleAndPhaseWords)
{
    Machine machine;
    SetTypicalLimits(machine);
    Sequence cycle(&machine);
    cycle.SetSpeed(120);
    cycle.SetAcceleration(9);
    cycle.SetTotalTime(1500);
    cycle.SetClampingForce(150);
    cycle.SetCycleType(SequenceType::RealMixingTime);
    cycle.SetTotalTimeType(SequenceTotalTime::Trimmer);
    cycle.SetOperatingMode(SequenceMode::Multiple);
    // The two phases differ in direction, speed type, duration type, skip and change cycle, so
    // each of these settings appears both ways in the checksummed words.
    Program& first = AddPhase(cycle, -180, 300, PhaseSpeedType::Value, Seconds);
    first.SetSkipPhase(true);
    Program& second = AddPhase(cycle, 77, 128, PhaseSpeedType::PercentOfCycle, Percent);
    second.SetChangeCycle(true);

    // The checksum of the words {1, 1, 120, 9, 0, 1500, 1, 150, 0, 1} of the
    // cycle, {180, 1, 0, 300, 0, 1, 0} of phase 1 and {77, 0, 2, 128, 1, 0, 1}
    // of phase 2, worked out apart from the code.
    const quint32 expected = 0x6C5ED4ACu;
    EXPECT_EQ(cycle.CycleChecksum(), expected);

    // After a receive the values as the machine holds them are used.
    first.SetRawSpeed(180);
    first.SetRawDuration(300);
    second.SetRawSpeed(77);
    second.SetRawDuration(128);
    // ReceivedCycleChecksum takes the speed, acceleration and total as arguments and the raw phase
    // values from the phases. One unit more in the total, or in a raw duration, changes the
    // result.
    EXPECT_EQ(cycle.ReceivedCycleChecksum(120, 9, 1500), expected);
    EXPECT_NE(cycle.ReceivedCycleChecksum(120, 9, 1501), expected);
    second.SetRawDuration(129);
    EXPECT_NE(cycle.ReceivedCycleChecksum(120, 9, 1500), expected);
}

TEST(SequenceValue, DefaultsFromTheMachine)
{
    Machine machine;
    // Without SetTypicalLimits only the minimum speed is set, and the default speed takes it cut
    // down to 60.
    machine.SetMinSpeed(60.7f);
    Sequence cycle(&machine);
    EXPECT_TRUE(cycle.Enabled());
    EXPECT_EQ(cycle.Speed(), 60);
    EXPECT_EQ(cycle.Acceleration(), 4);
    EXPECT_EQ(cycle.TotalTime(), 750);
    EXPECT_EQ(cycle.Id(), 1u);
    EXPECT_EQ(cycle.ClampingForce(), 70);
    EXPECT_EQ(cycle.Description(), "No description");
    EXPECT_EQ(cycle.Title(), "Cycle 1");
    EXPECT_EQ(cycle.Label(), "1-No description");
    // The numbers match a ramp over 255 at 4 per 1/50 s tick: 255 / 4 / 50 = 1.275 s. Setting 0.5
    // s gives 255 / 0.5 / 50 = 10.2, which is expected as 10.
    EXPECT_FLOAT_EQ(cycle.AccelerationTimeSeconds(), 1.275f);
    cycle.SetAccelerationTimeSeconds(0.5f);
    EXPECT_EQ(cycle.Acceleration(), 10);
}

TEST(SequenceValue, DeepCopyAndEquality)
{
    Machine machine;
    SetTypicalLimits(machine);
    Sequence cycle(&machine);
    AddPhase(cycle, 100, 100);
    // The copy shares the machine pointer but owns new phases whose owner is the copy, so changing
    // one of them leaves the original as it was.
    Sequence copy(cycle);
    EXPECT_EQ(copy, cycle);
    EXPECT_EQ(copy.OwnerMachine(), &machine);
    EXPECT_EQ(copy.Phases()[0]->OwnerCycle(), &copy);
    copy.FindPhase(1)->SetSpeed(120);
    EXPECT_EQ(cycle.FindPhase(1)->Speed(), 100);
    EXPECT_NE(copy, cycle);

    // Assignment behaves the same way, making the target the owner of the copied phases; message
    // alignment takes part in equality.
    Sequence assigned(&machine);
    assigned = cycle;
    EXPECT_EQ(assigned, cycle);
    EXPECT_EQ(assigned.Phases()[0]->OwnerCycle(), &assigned);
    assigned.SetMessageAlignment(SequenceAlignment::Right);
    EXPECT_NE(assigned, cycle);
}

TEST(SequenceValue, CheckFields)
{
    Machine machine;
    SetTypicalLimits(machine);
    Sequence cycle(&machine);
    // 200 and 50 are the ends of the accepted speed range under these limits, as the message
    // shows, and 201 is the first value outside it.
    cycle.SetSpeed(200);
    EXPECT_FALSE(cycle.CheckFields().IsError());
    cycle.SetSpeed(201);
    EXPECT_EQ(cycle.CheckFields().message, "Invalid value. Enter a value within the range 50.00~200.00");
    cycle.SetSpeed(50);
    // With a valid speed, the clamping force becomes the reported field, since 401 is above 400;
    // its message uses a different range format from the speed message.
    cycle.SetClampingForce(401);
    EXPECT_EQ(cycle.CheckFields().field, CycleField::ClampingForce);
    EXPECT_EQ(cycle.CheckFields().message, "Invalid value. Enter a value within the range (70~400)");
}

} // namespace
