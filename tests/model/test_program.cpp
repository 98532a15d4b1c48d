/*
 * Tests single phases (Program) inside a cycle of speed 200 on a machine with the shared limits.
 * The tests cover defaults, values derived from share settings, the speed–duration envelope, the
 * checks on values from the properties dialog, and equality. As these cases show, the envelope
 * lets a phase run at the maximum 250 for up to 10 s, and the allowed speed then falls linearly to
 * 200 at 60 s. MaxSpeedForDuration and MaxDurationForSpeed read this line in each direction.
 * Validate stores the given values and reports the first field to correct, with a message showing
 * its allowed range. Durations are in ticks of 0.02 s.
 */
#include "cyclefixture.h"

#include <gtest/gtest.h>

namespace {

class ProgramTest : public ::testing::Test
{
protected:
    ProgramTest() : cycle(&machine)
    {
        SetTypicalLimits(machine);
        cycle.SetSpeed(200);
    }

    Machine machine;
    Sequence cycle;
};

TEST_F(ProgramTest, NewPhaseDefaults)
{
    machine.SetMinSpeed(50.9f);
    Program phase(&cycle);
    EXPECT_EQ(phase.Speed(), 50); // minimum speed, truncated
    EXPECT_EQ(phase.Duration(), 1); // 15 s: trunc(0.25) + 1
    EXPECT_EQ(phase.SpeedType(), PhaseSpeedType::Value);
    EXPECT_EQ(phase.DurationType(), PhaseDurationType::Seconds);
    EXPECT_EQ(phase.Description(), "No description");
    EXPECT_FALSE(phase.FinalPhase() || phase.SkipPhase() || phase.ChangeCycle() || phase.NegativeSpeed());

    cycle.SetTotalTime(65534);
    EXPECT_EQ(Program(&cycle).Duration(), 22); // trunc(21.84) + 1: the ratio rule's shortest
}

TEST_F(ProgramTest, DerivedValues)
{
    // Speed and duration are stored here as shares out of 255. PercentOfPhase gives the duration
    // share as a percentage: 51 ÷ 255 × 100 = 20.
    Program& share = AddPhase(cycle, 128, 51, PhaseSpeedType::PercentOfCycle, PhaseDurationType::Percent);
    EXPECT_FLOAT_EQ(share.SpeedAsNumber(), 100.392157f); // 128/255 of the cycle's 200
    EXPECT_EQ(share.AvailableTime(), 15.0f);
    EXPECT_EQ(share.DurationSeconds(), 3.0f); // 15 s x 51 / 255
    EXPECT_FLOAT_EQ(share.PercentOfPhase(), 20.0f);

    // A speed of −300 keeps its low byte in SpeedByte and its sign in NegativeDirection. Its 100
    // ticks are 2 s, and a seconds phase has no percent share, which gives 0.
    Program& reverse = AddPhase(cycle, -300, 100);
    EXPECT_EQ(reverse.SpeedByte(), 300 & 0xFF);
    EXPECT_TRUE(reverse.NegativeDirection());
    EXPECT_EQ(reverse.DurationSeconds(), 2.0f);
    EXPECT_EQ(reverse.PercentOfPhase(), 0.0f);
}

struct EnvelopeCase
{
    float input;
    qint64 expected;
};

class SpeedForDuration : public ProgramTest, public ::testing::WithParamInterface<EnvelopeCase>
{};

// Each case asks for the highest speed allowed for a duration in seconds. For example, 35 s lies
// halfway from 10 s to 60 s, so the result is 250 − 25 = 225.
TEST_P(SpeedForDuration, FallsFromMaximumToNominal)
{
    const Program& phase = AddPhase(cycle, 100, 50);
    EXPECT_EQ(phase.MaxSpeedForDuration(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Seconds, SpeedForDuration,
                         ::testing::Values(EnvelopeCase{5.0f, 250}, EnvelopeCase{9.98f, 250},
                                           EnvelopeCase{10.0f, 250}, EnvelopeCase{35.0f, 225},
                                           EnvelopeCase{59.0f, 201}, EnvelopeCase{60.0f, 200},
                                           EnvelopeCase{70.0f, 200}));

class DurationForSpeed : public ProgramTest, public ::testing::WithParamInterface<EnvelopeCase>
{};

// The inverse, in ticks: 225 lies halfway between 200 and 250, which gives 35 s or 1750 ticks. At
// 250 and above the result is 10 s, or 500 ticks.
TEST_P(DurationForSpeed, InTicks)
{
    const Program& phase = AddPhase(cycle, 100, 50);
    EXPECT_EQ(phase.MaxDurationForSpeed(GetParam().input), static_cast<quint32>(GetParam().expected));
}

// Below nominal speed the limit is the time above nominal; above maximum the
// time at maximum; in between the inverse of the line above.
INSTANTIATE_TEST_SUITE_P(Speeds, DurationForSpeed,
                         ::testing::Values(EnvelopeCase{100.0f, 3000}, EnvelopeCase{199.5f, 3000},
                                           EnvelopeCase{200.0f, 3000}, EnvelopeCase{225.0f, 1750},
                                           EnvelopeCase{250.0f, 500}, EnvelopeCase{251.0f, 500}));

// With the time limit above nominal equal to the time at maximum, the falling line has no width.
// No speed from 200 up gets any duration, a 10 s phase may run only at 200, and a phase at 200
// fails on its duration while one at 199 passes.
TEST_F(ProgramTest, EqualTimeLimitsLeaveNoDurationBetweenNominalAndMaximum)
{
    machine.SetMaxTimeAboveNominal(500.0f);
    const Program& phase = AddPhase(cycle, 100, 50);
    for (float speed : {200.0f, 225.0f, 250.0f})
        EXPECT_EQ(phase.MaxDurationForSpeed(speed), 0u) << speed;
    EXPECT_EQ(phase.MaxSpeedForDuration(10.0f), 200);
    EXPECT_EQ(AddPhase(cycle, 200, 50).CheckRule().focus, PhaseField::Duration);
    EXPECT_TRUE(AddPhase(cycle, 199, 50).CheckRule().valid);
}

TEST_F(ProgramTest, EnvelopeIsUndefinedForAutomaticAndPercentPhases)
{
    // For an automatic speed or a percent duration the envelope has no meaning: both calls return
    // 0 and each writes one log record.
    LogCounter log;
    const Program& automatic = AddPhase(cycle, 250, 50, PhaseSpeedType::Automatic);
    const Program& percent = AddPhase(cycle, 100, 100, PhaseSpeedType::Value, PhaseDurationType::Percent);
    EXPECT_EQ(automatic.MaxSpeedForDuration(1.0f), 0);
    EXPECT_EQ(percent.MaxDurationForSpeed(100.0f), 0u);
    EXPECT_EQ(log.Records(), 2);
}

struct RuleCase
{
    const char* name;
    PhaseSpeedType speedType;
    PhaseDurationType durationType;
    qint16 speed;
    quint16 duration;
    PhaseField focus;
    const char* message;
};

class PhaseRule : public ProgramTest, public ::testing::WithParamInterface<RuleCase>
{};

// For "TooFastForDuration", 1500 ticks is 30 s, whose line speed is 230. The speed 240 is
// therefore refused with the range 50.00~230.00. For "TooLongBelowNominal", 3001 ticks is past the
// 60 s limit of 3000 ticks.
TEST_P(PhaseRule, ValuesFromTheDialog)
{
    const RuleCase& c = GetParam();
    Program phase(&cycle);
    phase.SetSpeedType(c.speedType);
    phase.SetDurationType(c.durationType);
    const PhaseValidation result = phase.Validate(c.speed, c.duration);
    EXPECT_EQ(result.valid, c.focus == PhaseField::None);
    EXPECT_EQ(result.focus, c.focus);
    EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    // The values are taken into the phase whatever the outcome.
    if (c.speedType != PhaseSpeedType::Automatic) {
        EXPECT_EQ(phase.Speed(), c.speed);
    }
    EXPECT_EQ(phase.Duration(), c.duration);
}

// The expected message when a percent duration is combined with a speed above 200, as in
// "PercentAboveNominal".
const char* const Percent = "Impossible to set percent duration, because the set speed is higher than the nominal one!";

INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseRule,
    ::testing::Values(
        RuleCase{"BelowMinimum", PhaseSpeedType::Value, PhaseDurationType::Seconds, 40, 100, PhaseField::Speed,
                 "Invalid value. Enter a value within the range 50.00~250.00"},
        RuleCase{"AboveMaximum", PhaseSpeedType::Value, PhaseDurationType::Seconds, 251, 100, PhaseField::Speed,
                 "Invalid value. Enter a value within the range 50.00~250.00"},
        RuleCase{"NegativeWithinRange", PhaseSpeedType::Value, PhaseDurationType::Seconds, -150, 100,
                 PhaseField::None, ""},
        RuleCase{"PercentAboveNominal", PhaseSpeedType::Value, PhaseDurationType::Percent, 201, 100,
                 PhaseField::Speed, Percent},
        RuleCase{"PercentAtNominal", PhaseSpeedType::Value, PhaseDurationType::Percent, 200, 255, PhaseField::None,
                 ""},
        RuleCase{"TooFastForDuration", PhaseSpeedType::Value, PhaseDurationType::Seconds, 240, 1500,
                 PhaseField::Speed, "Invalid value. Enter a value within the range 50.00~230.00"},
        RuleCase{"OnTheLine", PhaseSpeedType::Value, PhaseDurationType::Seconds, 225, 1750, PhaseField::None, ""},
        RuleCase{"TooLongBelowNominal", PhaseSpeedType::Value, PhaseDurationType::Seconds, 150, 3001,
                 PhaseField::Duration, "Invalid value. Enter a value within the range 0.02~60.00"},
        RuleCase{"ShareOfCycleSpeed", PhaseSpeedType::PercentOfCycle, PhaseDurationType::Seconds, 255, 1500,
                 PhaseField::None, ""},
        RuleCase{"ShareTooLong", PhaseSpeedType::PercentOfCycle, PhaseDurationType::Seconds, 255, 3050,
                 PhaseField::Duration, "Invalid value. Enter a value within the range 0.02~60.00"},
        RuleCase{"AutomaticAlwaysValid", PhaseSpeedType::Automatic, PhaseDurationType::Seconds, 1, 65535,
                 PhaseField::None, ""}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, AutomaticSpeedIsTheMaximumWithItsSign)
{
    Program phase(&cycle);
    phase.SetSpeedType(PhaseSpeedType::Automatic);
    // Only the speed is passed. The automatic phase takes 250, signed by its negative flag.
    phase.Validate(qint16(0), std::nullopt);
    EXPECT_EQ(phase.Speed(), 250);
    phase.SetNegativeSpeed(true);
    phase.Validate(qint16(0), std::nullopt);
    EXPECT_EQ(phase.Speed(), -250);
    // Without a speed box the stored speed stays.
    phase.SetSpeed(7);
    phase.Validate();
    EXPECT_EQ(phase.Speed(), 7);
}

TEST_F(ProgramTest, SpeedFromMachine)
{
    struct Case
    {
        PhaseSpeedType type;
        bool negative;
        qint16 speed;
        bool negativeFlag;
    };
    // SetSpeedFromMachine signs the speed for both types. Only an automatic phase given a negative
    // machine speed keeps the negative flag; in every other case the flag set beforehand is
    // cleared.
    for (const Case& c : {Case{PhaseSpeedType::Value, false, 100, false}, Case{PhaseSpeedType::Value, true, -100, false},
                          Case{PhaseSpeedType::Automatic, true, -100, true},
                          Case{PhaseSpeedType::Automatic, false, 100, false}}) {
        Program phase(&cycle);
        phase.SetSpeedType(c.type);
        phase.SetNegativeSpeed(true);
        phase.SetSpeedFromMachine(100, c.negative);
        EXPECT_EQ(phase.Speed(), c.speed);
        EXPECT_EQ(phase.NegativeSpeed(), c.negativeFlag);
    }
}

TEST_F(ProgramTest, DurationInSeconds)
{
    Program phase(&cycle);
    // 1.239 s × 50 = 61.95 ticks, stored as 61.
    phase.SetDurationSeconds(1.239f);
    EXPECT_EQ(phase.Duration(), 61); // truncated, not rounded
    LogCounter log;
    // A percent-duration phase rejects seconds: the duration stays 61 and one record is logged.
    phase.SetDurationType(PhaseDurationType::Percent);
    phase.SetDurationSeconds(3.0f);
    EXPECT_EQ(phase.Duration(), 61);
    EXPECT_EQ(log.Records(), 1);
}

TEST_F(ProgramTest, CheckTriesTheEditedValuesInACopyOfTheCycle)
{
    // Check validates the edited copy against a copy of the cycle, so the real cycle keeps its 250
    // ticks.
    AddPhase(cycle, 100, 250);
    Program edited(*cycle.FindPhase(1));
    EXPECT_EQ(edited.Check(), "");
    edited.SetDuration(1000); // 20 s in a 15 s cycle
    EXPECT_EQ(edited.Check(), "The cycle total time cannot be lower than the sum of the phase single times (sec)!");
    EXPECT_EQ(cycle.FindPhase(1)->Duration(), 250);

    LogCounter log;
    // With an id that is not in the cycle, Check returns no message but writes one log record.
    edited.SetId(9);
    EXPECT_EQ(edited.Check(), "");
    EXPECT_EQ(log.Records(), 1);
}

TEST_F(ProgramTest, EqualityCoversStoredFieldsOnly)
{
    // Acceleration time, raw speed and the repeat marker are left out of equality, while the
    // negative flag and the description are compared.
    Program a(&cycle);
    Program b(a);
    b.SetAccelerationTime(3.0f);
    b.SetRawSpeed(9);
    b.SetRepeatMarker(true);
    EXPECT_EQ(a, b);
    b.SetNegativeSpeed(true);
    EXPECT_NE(a, b);
    b = a;
    b.SetDescription("x");
    EXPECT_NE(a, b);
}

TEST_F(ProgramTest, ListTexts)
{
    Program phase(&cycle);
    // DurationText converts ticks, so 125 ticks reads "2.50 (sec)". As shares, 128 reads 128 ÷ 255
    // × 100 = 50.20 % of the cycle speed, and a duration of 51 reads 20.00 %.
    phase.SetSpeed(128);
    phase.SetDuration(125);
    EXPECT_EQ(phase.SpeedText(), "128.00");
    EXPECT_EQ(phase.DurationText(), "2.50 (sec)");
    phase.SetSpeedType(PhaseSpeedType::PercentOfCycle);
    phase.SetDurationType(PhaseDurationType::Percent);
    phase.SetDuration(51);
    EXPECT_EQ(phase.SpeedText(), "50.20 (% cycle)");
    EXPECT_EQ(phase.DurationText(), "20.00 (%)");
    phase.SetId(12);
    EXPECT_EQ(phase.Title(), "Phase 12");
}

} // namespace
