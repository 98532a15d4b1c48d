/*
 * Tests the cycle parameters: their defaults, the speed factor and suffix chosen by the unit, the
 * checksum over the stored values, and the order in which Validate() reports broken rules.
 * Typical() builds one fully set block whose RPM and Hertz factors differ, so each unit case can
 * tell which factor was picked. The last test shows that the machine keeps its earlier parameters
 * when ApplyCycleParams reports an error.
 */
#include "cycleparameters.h"
#include "machine.h"

#include <gtest/gtest.h>

namespace {

// The speeds are ordered 50 < 200 < 250 and the times 500 < 3000, which Validate() accepts; the
// machine test relies on this.
CycleParameters Typical()
{
    CycleParameters p;
    p.SetRpmFactor(1.5f);
    p.SetHertzFactor(0.25f);
    p.SetMinSpeed(50.0f);
    p.SetNominalSpeed(200.0f);
    p.SetMaxSpeed(250.0f);
    p.SetMaxTimeAtMaxSpeed(500.0f);
    p.SetMaxTimeAboveNominal(3000.0f);
    p.SetPhasesAtLimitSpeed(3);
    return p;
}

TEST(CycleParameters, NewMachineDefaults)
{
    const CycleParameters p;
    // A new block has every speed and factor at zero, but both time limits at 1 and one phase at
    // limit speed.
    EXPECT_EQ(p.PhasesAtLimitSpeed(), 1u);
    EXPECT_EQ(p.RpmFactor(), 0.0f);
    EXPECT_EQ(p.HertzFactor(), 0.0f);
    EXPECT_EQ(p.MinSpeed(), 0.0f);
    EXPECT_EQ(p.MaxSpeed(), 0.0f);
    EXPECT_EQ(p.NominalSpeed(), 0.0f);
    EXPECT_EQ(p.MaxTimeAtMaxSpeed(), 1.0f);
    EXPECT_EQ(p.MaxTimeAboveNominal(), 1.0f);
    EXPECT_EQ(p.SpeedUnitValue(), 0u);
}

struct UnitCase
{
    SpeedUnit unit;
    float factor;
    const char* suffix;
};

class SpeedUnitTest : public ::testing::TestWithParam<UnitCase>
{};

TEST_P(SpeedUnitTest, FactorAndSuffix)
{
    CycleParameters p = Typical();
    p.SetSpeedUnit(GetParam().unit);
    // SpeedFactor picks the stored factor by unit: 1.5 for RPM and 0.25 for Hertz from Typical().
    EXPECT_EQ(p.SpeedFactor(), GetParam().factor);
    EXPECT_EQ(p.SpeedUnitSuffix(), QString::fromUtf8(GetParam().suffix));
}

// Percentages use 2.55 whatever the two stored factors hold.
INSTANTIATE_TEST_SUITE_P(Units, SpeedUnitTest,
                         ::testing::Values(UnitCase{SpeedUnit::RevolutionsPerMinute, 1.5f, " (RPM)"},
                                           UnitCase{SpeedUnit::Hertz, 0.25f, " (Hz)"},
                                           UnitCase{SpeedUnit::Percentage, 2.55f, " (%)"}));

TEST(CycleParameters, ZeroFactorDividesAsOne)
{
    CycleParameters p; // RPM with a factor never set
    EXPECT_EQ(p.SpeedFactor(), 0.0f);
    // The stored factor is 0, yet DisplayFactor gives 1, so 123.0 is shown unchanged with two
    // decimals.
    EXPECT_EQ(p.DisplayFactor(), 1.0f);
    EXPECT_EQ(p.FormatSpeed(123.0), "123.00");
}

TEST(CycleParameters, DataChecksum)
{
    // Every stored value is zero here, including both times and the phase count, and the checksum
    // of that is 0.
    CycleParameters zero;
    zero.SetMaxTimeAtMaxSpeed(0.0f);
    zero.SetMaxTimeAboveNominal(0.0f);
    zero.SetPhasesAtLimitSpeed(0);
    EXPECT_EQ(zero.DataChecksum(), 0u);
    // Defaults: five zero floats, 1.0f twice, then 1.
    EXPECT_EQ(CycleParameters().DataChecksum(), 0x92F05AE8u);
    // Nominal speed goes before maximum speed in the checksum.
    EXPECT_EQ(Typical().DataChecksum(), 0xA4B7621Bu);
    // Swapping nominal and maximum speed keeps the same values, so a different checksum shows that
    // each value's position counts.
    CycleParameters swapped = Typical();
    swapped.SetNominalSpeed(250.0f);
    swapped.SetMaxSpeed(200.0f);
    EXPECT_NE(swapped.DataChecksum(), Typical().DataChecksum());
}

struct RuleCase
{
    const char* name;
    float minSpeed, nominalSpeed, maxSpeed;
    float timeAtMax, timeAboveNominal;
    quint32 phasesAtLimit;
    CycleParameterField field;
    const char* message;
};

class CycleParameterRules : public ::testing::TestWithParam<RuleCase>
{};

// Only the first broken rule is reported. Speeds are checked before times and times before the
// phase count, so SpeedsBeforeTimes breaks three rules and still reports MinSpeed.
TEST_P(CycleParameterRules, FirstBrokenRuleWins)
{
    const RuleCase& c = GetParam();
    CycleParameters p;
    p.SetMinSpeed(c.minSpeed);
    p.SetNominalSpeed(c.nominalSpeed);
    p.SetMaxSpeed(c.maxSpeed);
    p.SetMaxTimeAtMaxSpeed(c.timeAtMax);
    p.SetMaxTimeAboveNominal(c.timeAboveNominal);
    p.SetPhasesAtLimitSpeed(c.phasesAtLimit);
    const CycleParameterError error = p.Validate();
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, QString::fromUtf8(c.message));
}

// AllSpeedsEqual shows that equal speeds pass. TimeAboveNominalShorter shows that a 0.5 s
// shortfall already fails, and it is reported on the time at maximum speed. The lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Dialog, CycleParameterRules,
    ::testing::Values(
        RuleCase{"AllSpeedsEqual", 100, 100, 100, 50, 50, 1, CycleParameterField::None, ""},
        RuleCase{"NominalBelowMinimum", 100, 90, 200, 50, 60, 1, CycleParameterField::MinSpeed,
                 "Enter a value lower than the nominal speed!"},
        RuleCase{"MaximumBelowNominal", 50, 200, 150, 50, 60, 1, CycleParameterField::NominalSpeed,
                 "Enter a value lower than the max speed!"},
        RuleCase{"SpeedsBeforeTimes", 100, 90, 200, 60, 50, 0, CycleParameterField::MinSpeed,
                 "Enter a value lower than the nominal speed!"},
        RuleCase{"TimeAboveNominalShorter", 50, 200, 250, 60, 59.5f, 1, CycleParameterField::MaxTimeAtMaxSpeed,
                 "Enter a value lower than the max time at speed > nominal!"},
        RuleCase{"NoPhasesAtLimit", 50, 200, 250, 50, 60, 0, CycleParameterField::PhasesAtLimitSpeed,
                 "Invalid value. Enter a value within the range (1~4294967295)"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(CycleParameters, MachineTakesOnlyValidParameters)
{
    Machine machine;
    // Typical() passes validation, so the machine stores it as given.
    ASSERT_FALSE(machine.ApplyCycleParams(Typical()).IsError());
    EXPECT_EQ(machine.CycleParams(), Typical());

    CycleParameters broken = Typical();
    broken.SetNominalSpeed(10.0f);
    // A nominal speed of 10, below the minimum of 50, fails on MinSpeed, and the parameters stored
    // before stay in place.
    EXPECT_EQ(machine.ApplyCycleParams(broken).field, CycleParameterField::MinSpeed);
    EXPECT_EQ(machine.CycleParams(), Typical());
}

} // namespace
