/*
 * Tests of the machine model: default values, names, serial settings, speed line and manual speed
 * data, option bits, hexadecimal plate steps, configuration checks, reset, copying and equality.
 * Most tests build a fresh Machine and read back what the setters stored. `Populated()` fills one
 * machine with values a reset must either keep or clear, plus one element in each of its four
 * lists. The reset, copy and equality tests start from it. `SetTypicalLimits` and `AddPhase` come
 * from cyclefixture.h.
 */
#include "cyclefixture.h"
#include "machine.h"

#include <gtest/gtest.h>

namespace {

TEST(Machine, NewMachineDefaults)
{
    // A const, default-built machine, so each getter shows the starting value with no setter
    // involved.
    const Machine m;
    EXPECT_EQ(m.OptionFlags(), (std::array<bool, 6>{}));
    EXPECT_FALSE(m.PullOutPlateEnabled());
    // 38 is 0x26, which is why the hexadecimal test below expects "26" before any change.
    EXPECT_EQ(m.PullOutPlateSteps(), 38u);
    EXPECT_FALSE(m.RollerShutterEnabled());
    EXPECT_FALSE(m.AutoSpeedEnabled());
    EXPECT_EQ(m.UnitAddress(), 99);
    EXPECT_EQ(m.PortNumber(), 1);
    EXPECT_EQ(m.EncoderParameter1(), 0u);
    EXPECT_EQ(m.EncoderParameter2(), 0);
    EXPECT_EQ(m.ReadTotalMultiplier(), 120);
    EXPECT_EQ(m.ReadTotalConstant(), 100);
    EXPECT_EQ(m.ReadInterval(), 20);
    EXPECT_EQ(m.Id(), 1u);
    EXPECT_EQ(m.CycleParams(), CycleParameters());
    EXPECT_EQ(m.ManualMinSpeed(), 0.0f);
    EXPECT_EQ(m.Description(), "No description");
    EXPECT_EQ(m.Line0(), (LineValues{}));
    EXPECT_EQ(m.SpeedLine(), (LineValues{50, 0, 50, 0}));
    EXPECT_EQ(m.BaudRate(), 19200u);
    EXPECT_EQ(m.Parity(), 0u);
    EXPECT_EQ(m.DataBits(), 8u);
    EXPECT_EQ(m.StopBits(), 0u);
    EXPECT_EQ(m.ConfigurationCode(), "No valid configuration code");
    EXPECT_EQ(m.ListKind(), MachineList::None);
}

TEST(Machine, Names)
{
    Machine m;
    // With an empty description the name falls back to "Machine" and the id. For id 7 that gives
    // "Machine 7", and the display form puts it in brackets.
    EXPECT_EQ(m.DisplayName(), "[ No description ]");
    m.SetId(7);
    m.SetDescription("");
    EXPECT_EQ(m.Name(), "Machine 7");
    EXPECT_EQ(m.DisplayName(), "[ Machine 7 ]");
}

// One index given to all four serial tables, with the value each table must map it to.
struct SerialCase
{
    quint32 index;
    quint32 baud, parity, dataBits, stopBits;
};

class SerialSettings : public ::testing::TestWithParam<SerialCase>
{};

// The same index goes to all four setters, so one row checks all four tables at once.
TEST_P(SerialSettings, IndexMappings)
{
    const SerialCase& c = GetParam();
    Machine m;
    m.SetBaudIndex(c.index);
    m.SetParityIndex(c.index);
    m.SetDataBitsIndex(c.index);
    m.SetStopBitsIndex(c.index);
    EXPECT_EQ(m.BaudRate(), c.baud);
    EXPECT_EQ(m.Parity(), c.parity);
    EXPECT_EQ(m.DataBits(), c.dataBits);
    EXPECT_EQ(m.StopBits(), c.stopBits);
}

// Parity index 3 is space (4) and 4 is mark (3); stop bits run from two to
// one. Indices beyond a table (a damaged file) fall back on the defaults.
INSTANTIATE_TEST_SUITE_P(Indices, SerialSettings,
                         ::testing::Values(SerialCase{0, 115200, 0, 8, 2}, SerialCase{1, 57600, 1, 7, 1},
                                           SerialCase{2, 38400, 2, 8, 0}, SerialCase{3, 19200, 4, 8, 0},
                                           SerialCase{4, 9600, 3, 8, 0}, SerialCase{6, 2400, 0, 8, 0},
                                           SerialCase{7, 19200, 0, 8, 0}));

TEST(Machine, SpeedLineValues)
{
    Machine m;
    // With automatic speed off, the words are 160, 255, 360, 127 whatever line was set. These are
    // the same words a fresh machine gives in the checksum test. With it on, the floats are cut to
    // words: 100.9 gives 100, 300 is capped at 255, 3000.5 gives 3000 and -4 gives 0.
    m.SetSpeedLine({100.9f, 300.0f, 3000.5f, -4.0f});
    EXPECT_EQ(m.SpeedLineValues(), (SpeedLineWords{160, 255, 360, 127})); // automatic speed off
    m.SetAutoSpeedEnabled(true);
    EXPECT_EQ(m.SpeedLineValues(), (SpeedLineWords{100, 255, 3000, 0}));

    struct Case
    {
        SpeedLineWords values;
        bool autoSpeed;
    };
    // Reading words back also sets the automatic speed flag. Only the exact off-set 160, 255, 360,
    // 127 turns it off: changing the last word to 128, or giving 50, 0, 50, 0, turns it on. In
    // every case the line holds the words as floats.
    for (const Case& c : {Case{{160, 255, 360, 127}, false}, Case{{160, 255, 360, 128}, true},
                          Case{{50, 0, 50, 0}, true}}) {
        m.SetSpeedLineValues(c.values);
        EXPECT_EQ(m.AutoSpeedEnabled(), c.autoSpeed);
        EXPECT_EQ(m.SpeedLine(), (LineValues{float(c.values[0]), float(c.values[1]), float(c.values[2]),
                                             float(c.values[3])}));
    }
}

TEST(Machine, ManualDataChecksum)
{
    Machine m;
    EXPECT_EQ(m.ManualDataChecksum(), 0xCEB4B780u); // 160, 255, 360, 127, 0, 0
    m.SetSpeedLine({100.9f, 300.0f, 3000.5f, -4.0f});
    m.SetAutoSpeedEnabled(true);
    m.SetManualMinSpeed(300.0f);
    // The manual bytes are capped and cut as the speed words are: 300 gives 255 and 12.7 gives 12.
    m.SetManualMaxSpeed(12.7f);
    EXPECT_EQ(m.ManualMinSpeedByte(), 255);
    EXPECT_EQ(m.ManualMaxSpeedByte(), 12);
    EXPECT_EQ(m.ManualDataChecksum(), 0x053FD95Du); // 100, 255, 3000, 0, 255, 12
}

TEST(Machine, OptionBitsFollowTheMachineWord)
{
    Machine m;
    m.SetOptionFlag(MachineOption::DisableManualMode, true); // stored 3, bit 5
    m.SetOptionFlag(MachineOption::TrimmerReading, true);    // stored 5, bit 4
    EXPECT_EQ(m.OptionBits(), (1u << 5) | (1u << 4));
    Machine back;
    // The ones in bits 6 to 31 lie beyond the six flags and must be ignored, so the flags come
    // back unchanged.
    back.SetOptionBits(m.OptionBits() | 0xFFFFFFC0u);
    EXPECT_EQ(back.OptionFlags(), m.OptionFlags());
}

TEST(Machine, PullOutPlateStepsAsHexadecimal)
{
    Machine m;
    EXPECT_EQ(m.PullOutPlateStepsText(), "26");
    // At least two digits, in upper case: 10 gives "0A", while 0x1AB needs three digits and keeps
    // them.
    m.SetPullOutPlateSteps(10);
    EXPECT_EQ(m.PullOutPlateStepsText(), "0A");
    m.SetPullOutPlateSteps(0x1AB);
    EXPECT_EQ(m.PullOutPlateStepsText(), "1AB");
    // Lower-case input is accepted. A text that is not hexadecimal is refused and leaves the steps
    // as they were.
    EXPECT_TRUE(m.SetPullOutPlateStepsText("ff"));
    EXPECT_EQ(m.PullOutPlateSteps(), 255u);
    EXPECT_FALSE(m.SetPullOutPlateStepsText("zz"));
    EXPECT_EQ(m.PullOutPlateSteps(), 255u);
}

TEST(Machine, ConfigurationDataLimits)
{
    using Field = ConfigurationError::Field;
    Machine m;
    SetTypicalLimits(m);
    // The typical limits make the machine valid, so each case below brings in exactly one fault.
    EXPECT_FALSE(m.CheckConfigurationData().IsError());

    struct Case
    {
        std::function<void(Machine&)> change;
        Field field;
        int index;
        const char* message;
    };
    const char* const lines = "Invalid value. Enter a value within the range 0~65535";
    // The check reports the field and the index inside it of the first bad value. 65535.5 is just
    // over 65535 at index 2, and -1 is under 0 at index 1. In the fourth case index 0 (6001) is
    // reported, though index 1 (100) lies inside its own range of 50 to 200.
    const Case cases[] = {
        {[](Machine& x) { x.SetLine1({0, 0, 65535.5f, 0}); }, Field::Line1, 2, lines},
        {[](Machine& x) { x.SetLine4({0, -1, 0, 0}); }, Field::Line4, 1, lines},
        {[](Machine& x) { x.SetAutoSpeedEnabled(true); }, Field::SpeedLine, 1,
         "Invalid value. Enter a value within the range 50.00~200.00"},
        {[](Machine& x) {
             x.SetAutoSpeedEnabled(true);
             x.SetSpeedLine({6001, 100, 50, 100});
         },
         Field::SpeedLine, 0, "Invalid value. Enter a value within the range 50~6000"},
        {[](Machine& x) { x.SetPullOutPlateSteps(256); }, Field::PullOutPlateSteps, 0,
         "Invalid value. Enter a value within the range (0~255)"},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy of the valid machine, so earlier cases do not pile up
        // faults.
        Machine changed(m);
        c.change(changed);
        const ConfigurationError error = changed.CheckConfigurationData();
        EXPECT_EQ(error.field, c.field) << c.message;
        EXPECT_EQ(error.index, c.index) << c.message;
        EXPECT_EQ(error.message, c.message);
    }
}

// The identity and communication fields get values unlike the defaults, so that a reset that kept
// or dropped them would show.
Machine Populated()
{
    Machine m;
    SetTypicalLimits(m);
    m.SetId(5);
    m.SetDescription("Lab mixer");
    m.SetUnitAddress(12);
    m.SetPortNumber(4);
    m.SetBaudIndex(1);
    m.SetParityIndex(2);
    m.SetDataBitsIndex(1);
    m.SetStopBitsIndex(0);
    m.SetReadTotalMultiplier(10);
    m.SetReadTotalConstant(11);
    m.SetReadInterval(12);
    m.SetSpeedUnit(1);
    m.SetListKind(MachineList::MachineKeys);
    m.SetEncoderParameter1(77);
    m.SetLine0({1, 2, 3, 4});
    m.SetAutoSpeedEnabled(true);
    m.SetOptionFlag(MachineOption::MinimalKeyboard, true);
    m.SetConfigurationCode("ABC");
    Sequence& cycle = *m.AppendCycle(std::make_unique<Sequence>(&m));
    AddPhase(cycle, 100, 100);
    m.AppendCycleGroup(std::make_unique<SequenceGroup>(&m, 1));
    m.AppendMachineKey(std::make_unique<PrgMachineKey>(&m, 1));
    m.AppendMachineCycle(std::make_unique<MachineSequence>(&m, 1));
    return m;
}

TEST(Machine, ResetKeepingIdentity)
{
    Machine m = Populated();
    // `Reset(true)` keeps the fields checked up to the list kind and makes the rest new.
    m.Reset(true);
    EXPECT_EQ(m.Id(), 5u);
    EXPECT_EQ(m.Description(), "Lab mixer");
    EXPECT_EQ(m.UnitAddress(), 12);
    EXPECT_EQ(m.PortNumber(), 4);
    EXPECT_EQ(m.BaudIndex(), 1u);
    EXPECT_EQ(m.ParityIndex(), 2u);
    EXPECT_EQ(m.DataBitsIndex(), 1u);
    EXPECT_EQ(m.StopBitsIndex(), 0u);
    EXPECT_EQ(m.ReadTotalMultiplier(), 10);
    EXPECT_EQ(m.ReadTotalConstant(), 11);
    EXPECT_EQ(m.ReadInterval(), 12);
    EXPECT_EQ(m.SpeedUnit(), 1u);
    EXPECT_EQ(m.ListKind(), MachineList::MachineKeys);
    // Everything else is new.
    EXPECT_EQ(m.MinSpeed(), 0.0f);
    EXPECT_EQ(m.EncoderParameter1(), 0u);
    EXPECT_EQ(m.Line0(), (LineValues{}));
    EXPECT_FALSE(m.AutoSpeedEnabled());
    EXPECT_FALSE(m.OptionFlag(MachineOption::MinimalKeyboard));
    EXPECT_EQ(m.ConfigurationCode(), "No valid configuration code");
    EXPECT_TRUE(m.Cycles().empty() && m.CycleGroups().empty() && m.MachineKeys().empty()
                && m.MachineCycles().empty());

    Machine plain = Populated();
    plain.Reset(false);
    // Equality ignores the list kind (see the equality test below), so the list kind is checked on
    // its own.
    EXPECT_EQ(plain, Machine());
    EXPECT_EQ(plain.ListKind(), MachineList::None);
}

TEST(Machine, DeepCopyIsIndependent)
{
    const Machine original = Populated();
    // The copy constructor must re-own every child. Each cycle, phase and key of the copy points
    // to the copy, not to the original.
    Machine copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.Cycles()[0]->OwnerMachine(), &copy);
    EXPECT_EQ(copy.Cycles()[0]->Phases()[0]->OwnerCycle(), copy.Cycles()[0].get());
    EXPECT_EQ(copy.MachineKeys()[0]->OwnerMachine(), &copy);
    EXPECT_EQ(copy.ConfigurationCode(), "ABC");

    // Changing each list of the copy must leave the original's elements untouched.
    copy.FindCycle(1)->FindPhase(1)->SetSpeed(150);
    copy.FindCycleGroup(1)->SetMachineCycleIds({1});
    copy.FindMachineKey(1)->SetFunctionCode(3);
    copy.FindMachineCycle(1)->SetCycleId(1);
    EXPECT_EQ(original.FindCycle(1)->FindPhase(1)->Speed(), 100);
    EXPECT_TRUE(original.FindCycleGroup(1)->MachineCycleIds().empty());
    EXPECT_EQ(original.FindMachineKey(1)->FunctionCode(), 0);
    EXPECT_FALSE(original.FindMachineCycle(1)->HasCycle());
    EXPECT_NE(copy, original);

    Machine assigned;
    // Assignment must re-own the children just as the copy constructor does.
    assigned = original;
    EXPECT_EQ(assigned, original);
    EXPECT_EQ(assigned.CycleGroups()[0]->OwnerMachine(), &assigned);
}

TEST(Machine, EqualityIgnoresTransientValues)
{
    const Machine original = Populated();
    Machine copy(original);
    // The configuration code and the list kind are left out of `==`, so the copy still equals the
    // original.
    copy.SetConfigurationCode("other");
    copy.SetListKind(MachineList::Cycles);
    EXPECT_EQ(copy, original);

    struct Change
    {
        const char* name;
        std::function<void(Machine&)> apply;
    };
    const Change changes[] = {
        {"roller shutter", [](Machine& m) { m.SetRollerShutterEnabled(true); }},
        {"manual speed", [](Machine& m) { m.SetManualMaxSpeed(3.0f); }},
        {"speed line", [](Machine& m) { m.SetSpeedLine({51, 0, 50, 0}); }},
        {"line 4", [](Machine& m) { m.SetLine4({0, 0, 0, 1}); }},
        {"cycle parameter", [](Machine& m) { m.SetPhasesAtLimitSpeed(9); }},
        {"encoder", [](Machine& m) { m.SetEncoderParameter4(1); }},
        {"key list", [](Machine& m) { m.AppendMachineKey(std::make_unique<PrgMachineKey>(&m, 2)); }},
    };
    // Each change is made on a fresh copy, so a failure names the one field that `==` missed.
    for (const Change& change : changes) {
        Machine changed(original);
        change.apply(changed);
        EXPECT_NE(changed, original) << change.name;
    }
}

} // namespace
