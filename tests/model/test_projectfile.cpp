// The project file: every record version the loader accepts, the loading
// order and its errors, exact bytes, round trips and safe saving.
//
// Expected files are built byte by byte with FixtureWriter from the file
// layout, never with the program's own writer.
#include "fixturewriter.h"
#include "filetestsupport.h"
#include "qtprinters.h"

#include "archive.h"
#include "defmachinekeyfunction.h"
#include "defmachinekeygroup.h"
#include "machine.h"
#include "machinecontainer.h"
#include "project.h"
#include "projectfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace {

const quint32 NoId = 4294967295u;

// ---------------------------------------------------------------- fixtures

FixtureWriter& Phase(FixtureWriter& w, quint16 version, bool skip, bool change, bool final, bool negative,
                     qint16 speed, quint16 duration, quint32 id, const QString& description, quint32 speedType,
                     quint32 durationType)
{
    // Fields follow the phase record order; the negative-speed flag exists only from version 1, so
    // a version 0 record goes straight from the final flag to the speed.
    w.U16(version).Bool(skip).Bool(change).Bool(final);
    if (version >= 1)
        w.Bool(negative);
    // Speed is signed but stored through a 16-bit unsigned cast, so -150 is written as 65386 and
    // must be read back as signed to give -150 again.
    return w.U16(static_cast<quint16>(speed)).U16(duration).U32(id).Str(description).U32(speedType).U32(durationType);
}

// One cycle with two phases; phase 1 turns counter-clockwise at the
// automatic speed, which only version 1 of the phase can say.
FixtureWriter& RichCycle(FixtureWriter& w, quint16 phaseVersion)
{
    // The cycle header in record order: version 0, enabled, speed 100, acceleration 4, total time
    // 1500, id 1, clamping force 120, then description and the two messages, matching the setters
    // BuildRichMachine calls in the same order.
    w.U16(0).Bool(true).U8(100).U8(4).U16(1500).U32(1).U16(120).Str("Cycle one").Str("HELLO").Str("");
    // Six enum values for cycle type, acceleration type, total time type, clamping force type,
    // operating mode and message alignment, in the order BuildRichMachine sets them; the layout
    // test fails if any of these numbers stops matching its enumerator.
    w.U32(1).U32(0).U32(0).U32(1).U32(0).U32(2);
    w.U32(2);
    Phase(w, phaseVersion, false, true, false, true, -150, 250, 1, "First", 1, 0);
    Phase(w, phaseVersion, true, false, true, false, 128, 100, 2, "Second", 2, 1);
    return w;
}

// Each machine version only adds fields: version 1 adds the read-total multiplier, version 2 the
// read-total constant and read interval, version 3 the three device fields at the front, so one
// builder yields every older record by skipping them.
FixtureWriter& RichMachine(FixtureWriter& w, quint16 version, quint16 phaseVersion = 1)
{
    w.U16(version);
    if (version >= 3)
        w.Bool(true).U32(0x55).Bool(true);
    // Six option flags, read back into SetOptionFlags in this order.
    w.Bool(true).Bool(false).Bool(true).Bool(false).Bool(true).Bool(false); // options
    // Auto speed enabled, unit address 7, port 3, then encoder parameters 2, 3 and 4.
    w.Bool(true).U8(7).U8(3).U16(1001).U16(1002).U16(1003);
    if (version >= 1)
        w.U16(150);
    if (version >= 2)
        w.U16(110).U16(30);
    // Id 42, phases at limit speed 2, then encoder parameter 1, which sits apart from the other
    // three.
    w.U32(42).U32(2).U32(123456);
    // RPM factor, hertz factor, then min, max and nominal speed and the two time limits; manual
    // min and max speed follow on the next line.
    w.F32(10.5f).F32(2.5f).F32(20).F32(250).F32(200).F32(500).F32(1000);
    w.F32(30).F32(180);
    w.Str(QString::fromUtf8("Mixer \u00C5"));
    for (int i = 1; i <= 12; ++i)
        w.F32(static_cast<float>(i)); // lines 0, 1, 4
    w.F32(60).F32(100).F32(300).F32(200); // speed line
    // Baud, parity, data bits and stop bits indices, then the speed unit.
    w.U32(4).U32(2).U32(1).U32(0).U32(1);
    // Cycle count; RichCycle writes the one cycle it announces.
    w.U32(1);
    RichCycle(w, phaseVersion);
    // Each list below is a count and then records that begin with their own version 0; this slot
    // has number 3 and points at cycle 1.
    w.U32(1).U16(0).U8(3).U32(1).Str("Slot 3");                     // machine cycles
    // Group 9 named "Group" with a member count of 2 followed by machine cycle ids 3 and 4.
    w.U32(1).U16(0).U32(9).Str("Group").U32(2).U32(3).U32(4);       // cycle groups
    // Key 5 with function code 1, bound to cycle group 9.
    w.U32(1).U16(0).U8(1).U32(5).U32(9).Str("Key five");            // machine keys
    return w;
}

FixtureWriter& KeyFunctionWithData(FixtureWriter& w, quint16 version, bool fixed, quint8 code,
                                   const QString& description, quint32 noFunction)
{
    // A key function entry is a kind byte of 1, an outer version 0, then the data record with its
    // own version; the no-function mark is stored only from data version 1, so older records lack
    // it.
    w.U8(1).U16(0).U16(version).Bool(fixed).U8(code).Str(description);
    if (version >= 1)
        w.U32(noFunction);
    return w;
}

FixtureWriter& GroupFunction(FixtureWriter& w)
{
    // Kind 2 is the group function: just its two version numbers and no data.
    return w.U8(2).U16(0).U16(0);
}

FixtureWriter& RichKeyFunctions(FixtureWriter& w)
{
    w.U32(3);
    KeyFunctionWithData(w, 1, true, 0, "", 1);
    GroupFunction(w);
    // Three entries: the none entry with its no-function mark 1, the group function, and a custom
    // code 20.
    return KeyFunctionWithData(w, 1, false, 20, "Custom", 0);
}

QByteArray ProjectBytes(const QByteArray& section)
{
    // Every project file is start banner, format version 0, the machine section, end banner; the
    // tests change only the section or damage these framing bytes on purpose.
    return FixtureWriter()
        .Str("VarenMix project file start")
        .U16(0)
        .Raw(section)
        .Str("VarenMix project file end")
        .Bytes;
}

QByteArray RichFile(quint16 machineVersion, quint16 phaseVersion = 1)
{
    FixtureWriter section;
    // Section version 0 and a machine count of 1.
    section.U16(0).U32(1);
    RichMachine(section, machineVersion, phaseVersion);
    RichKeyFunctions(section);
    return ProjectBytes(section.Bytes);
}

QByteArray OldKeyFunctionsFile()
{
    FixtureWriter section;
    // No machines and three key functions whose data records are version 0, so none of them stores
    // a no-function mark.
    section.U16(0).U32(0).U32(3);
    KeyFunctionWithData(section, 0, true, 0, "Old none", 0);
    GroupFunction(section);
    KeyFunctionWithData(section, 0, false, 12, "Twelve", 0);
    return ProjectBytes(section.Bytes);
}

QByteArray EmptyProjectFile()
{
    FixtureWriter section;
    // Eleven entries: the none entry, the group function, and nine named functions with codes 2 to
    // 10, counted up from 2 in the loop below.
    section.U16(0).U32(0).U32(11);
    KeyFunctionWithData(section, 1, true, 0, "", 1);
    GroupFunction(section);
    const char* const names[] = {"Start",    "Stop",         "Plates opening", "Start/Stop", "Increase",
                                 "Decrease", "Confirmation", "Selection",      "Mode"};
    quint8 code = 2;
    for (const char* name : names)
        KeyFunctionWithData(section, 1, false, code++, name, 0);
    return ProjectBytes(section.Bytes);
}

// --------------------------------------------------- the same, as objects

void AddPhase(Sequence& cycle, bool skip, bool change, bool final, bool negative, qint16 speed, quint16 duration,
              quint32 id, const QString& description, PhaseSpeedType speedType, PhaseDurationType durationType)
{
    // The phase is created with its cycle as owner before it is appended, so the ownership link
    // matches what the loader sets.
    auto phase = std::make_unique<Program>(&cycle);
    phase->SetSkipPhase(skip);
    phase->SetChangeCycle(change);
    phase->SetFinalPhase(final);
    phase->SetNegativeSpeed(negative);
    phase->SetSpeed(speed);
    phase->SetDuration(duration);
    phase->SetId(id);
    phase->SetDescription(description);
    phase->SetSpeedType(speedType);
    phase->SetDurationType(durationType);
    cycle.AppendPhase(std::move(phase));
}

// What RichMachine(3) describes, built through the setters.
void BuildRichMachine(Machine& machine)
{
    // Setters run in the order RichMachine writes the matching fields, so the two can be checked
    // side by side.
    machine.SetPullOutPlateEnabled(true);
    machine.SetPullOutPlateSteps(0x55);
    machine.SetRollerShutterEnabled(true);
    machine.SetOptionFlags({true, false, true, false, true, false});
    machine.SetAutoSpeedEnabled(true);
    machine.SetUnitAddress(7);
    machine.SetPortNumber(3);
    machine.SetEncoderParameter2(1001);
    machine.SetEncoderParameter3(1002);
    machine.SetEncoderParameter4(1003);
    machine.SetReadTotalMultiplier(150);
    machine.SetReadTotalConstant(110);
    machine.SetReadInterval(30);
    machine.SetId(42);
    machine.SetPhasesAtLimitSpeed(2);
    machine.SetEncoderParameter1(123456);
    machine.SetRpmFactor(10.5f);
    machine.SetHertzFactor(2.5f);
    machine.SetMinSpeed(20);
    machine.SetMaxSpeed(250);
    machine.SetNominalSpeed(200);
    machine.SetMaxTimeAtMaxSpeed(500);
    machine.SetMaxTimeAboveNominal(1000);
    machine.SetManualMinSpeed(30);
    machine.SetManualMaxSpeed(180);
    machine.SetDescription(QString::fromUtf8("Mixer \u00C5"));
    machine.SetLine0({1, 2, 3, 4});
    machine.SetLine1({5, 6, 7, 8});
    machine.SetLine4({9, 10, 11, 12});
    machine.SetSpeedLine({60, 100, 300, 200});
    machine.SetBaudIndex(4);
    machine.SetParityIndex(2);
    machine.SetDataBitsIndex(1);
    machine.SetStopBitsIndex(0);
    machine.SetSpeedUnit(1);

    auto cycle = std::make_unique<Sequence>(&machine);
    cycle->SetEnabled(true);
    cycle->SetSpeed(100);
    cycle->SetAcceleration(4);
    cycle->SetTotalTime(1500);
    cycle->SetId(1);
    cycle->SetClampingForce(120);
    cycle->SetDescription("Cycle one");
    cycle->SetMessage1("HELLO");
    cycle->SetMessage2("");
    cycle->SetCycleType(SequenceType::RealMixingTime);
    cycle->SetAccelerationType(SequenceAcceleration::CurrentCycle);
    cycle->SetTotalTimeType(SequenceTotalTime::Value);
    cycle->SetClampingForceType(SequenceClampingForce::Automatic);
    cycle->SetOperatingMode(SequenceMode::Single);
    cycle->SetMessageAlignment(SequenceAlignment::Right);
    AddPhase(*cycle, false, true, false, true, -150, 250, 1, "First", PhaseSpeedType::Automatic,
             PhaseDurationType::Seconds);
    AddPhase(*cycle, true, false, true, false, 128, 100, 2, "Second", PhaseSpeedType::PercentOfCycle,
             PhaseDurationType::Percent);
    machine.AppendCycle(std::move(cycle));

    // The second constructor argument is the slot number, written as the U8(3) in RichMachine.
    auto slot = std::make_unique<MachineSequence>(&machine, 3);
    slot->SetCycleId(1);
    slot->SetDescription("Slot 3");
    machine.AppendMachineCycle(std::move(slot));

    auto group = std::make_unique<SequenceGroup>(&machine, 9);
    group->SetDescription("Group");
    group->SetMachineCycleIds({3, 4});
    machine.AppendCycleGroup(std::move(group));

    auto key = std::make_unique<PrgMachineKey>(&machine, 5);
    key->SetFunctionCode(1);
    key->SetCycleGroupId(9);
    key->SetDescription("Key five");
    machine.AppendMachineKey(std::move(key));
}

void BuildRichKeyFunctions(MachineContainer& machines)
{
    // Clearing first leaves the container with just these three entries, matching RichKeyFunctions
    // rather than any list it started with.
    machines.ClearKeyFunctions();
    // Arguments are code, description, fixed, no-function mark, the same values
    // KeyFunctionWithData(w, 1, true, 0, "", 1) writes.
    machines.AppendKeyFunction(std::make_unique<DefMachineKeyFunction>(0, "", true, 1));
    machines.AppendKeyFunction(std::make_unique<DefMachineKeyGroup>());
    machines.AppendKeyFunction(std::make_unique<DefMachineKeyFunction>(20, "Custom", false, 0));
}

void ExpectSameProject(const MachineContainer& actual, const MachineContainer& expected)
{
    // Sizes are asserted first so the index loops below never read past the shorter list; entries
    // are compared through their own equality operators, index by index, so order matters.
    ASSERT_EQ(actual.Machines().size(), expected.Machines().size());
    for (size_t i = 0; i < expected.Machines().size(); ++i)
        EXPECT_TRUE(*actual.Machines()[i] == *expected.Machines()[i]) << "machine " << i;
    ASSERT_EQ(actual.KeyFunctions().size(), expected.KeyFunctions().size());
    for (size_t i = 0; i < expected.KeyFunctions().size(); ++i)
        EXPECT_TRUE(*actual.KeyFunctions()[i] == *expected.KeyFunctions()[i]) << "key function " << i;
}

QByteArray Saved(const MachineContainer& machines)
{
    // Writes into memory through an Archive rather than a file; a failed write is reported but
    // whatever bytes were produced are still returned.
    QByteArray bytes;
    Archive out(&bytes, Archive::Write);
    EXPECT_TRUE(ProjectFile::Write(out, machines));
    return bytes;
}

class ProjectFileTest : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    Project Doc;

    Project::OpenResult OpenBytes(const QByteArray& bytes)
    {
        // Every call overwrites the same file name, so each case in a loop opens only its own
        // bytes.
        const QString path = Dir.filePath("fixture.vmp");
        WriteAll(path, bytes);
        return Doc.Open(path);
    }

    // The state a failed open must leave: no machines, the 11 default key functions, no file name,
    // the "No title" title and no modified mark.
    void ExpectNewProject()
    {
        EXPECT_TRUE(Doc.Machines().Machines().empty());
        EXPECT_EQ(Doc.Machines().KeyFunctions().size(), 11u);
        EXPECT_TRUE(Doc.FileName().isEmpty());
        EXPECT_EQ(Doc.Title(), "No title");
        EXPECT_FALSE(Doc.IsModified());
    }
};

} // namespace

// ------------------------------------------------------------------ tests

TEST(ProjectFileLayout, EmptyProjectIsBannersSectionAndDefaultKeyFunctions)
{
    Project project;
    // Comparing hex with spaces makes a mismatch show the exact byte that differs.
    EXPECT_EQ(Saved(project.Machines()).toHex(' '), EmptyProjectFile().toHex(' '));
}

TEST(ProjectFileLayout, WriterProducesEveryFieldInItsPlace)
{
    MachineContainer machines;
    auto machine = std::make_unique<Machine>(&machines);
    BuildRichMachine(*machine);
    machines.AppendMachine(std::move(machine));
    BuildRichKeyFunctions(machines);
    // The writer's output for setter-built objects must equal the hand-built version 3 file
    // exactly.
    EXPECT_EQ(Saved(machines).toHex(' '), RichFile(3).toHex(' '));
}

TEST(ProjectFileLayout, CommittedFixturesMatchTheLayout)
{
    // The fuzz corpus and the manual checks use these files; they must stay
    // what the layout says. VARENMIX_WRITE_FIXTURES=1 rewrites them.
    const struct {
        const char* name;
        QByteArray bytes;
    } fixtures[] = {
        {"empty_project.vmp", EmptyProjectFile()}, {"machine_v0.vmp", RichFile(0)},
        {"machine_v1.vmp", RichFile(1)},           {"machine_v2.vmp", RichFile(2)},
        {"machine_v3.vmp", RichFile(3)},           {"phases_v0.vmp", RichFile(3, 0)},
        {"keyfunctions_v0.vmp", OldKeyFunctionsFile()},
    };
    const QDir dir(FIXTURE_DIR);
    for (const auto& fixture : fixtures) {
        // With the variable set to 1 the file is rewritten before the comparison, so that run only
        // refreshes the fixtures.
        if (qEnvironmentVariableIntValue("VARENMIX_WRITE_FIXTURES") == 1)
            WriteAll(dir.filePath(fixture.name), fixture.bytes);
        EXPECT_EQ(ReadAll(dir.filePath(fixture.name)), fixture.bytes) << fixture.name;
    }
}

TEST_F(ProjectFileTest, EveryMachineRecordVersionLoads)
{
    const struct {
        quint16 version;
        bool converted;
        bool devicesFromFile;
        quint16 multiplier, constant, interval;
    } cases[] = {
        {0, true, false, 120, 100, 20},
        {1, true, false, 150, 100, 20},
        {2, false, false, 150, 110, 30},
        {3, false, true, 150, 110, 30},
    };
    // Versions below 2 lack the read constant and interval, so they load as converted and mark the
    // project modified; only version 3 carries the device fields.
    for (const auto& c : cases) {
        const Project::OpenResult result = OpenBytes(RichFile(c.version));
        ASSERT_TRUE(result.ok) << c.version << ": " << result.errorText.toStdString();
        EXPECT_EQ(result.convertedText.isEmpty(), !c.converted) << c.version;
        EXPECT_EQ(Doc.IsModified(), c.converted) << c.version;

        Machine expected;
        BuildRichMachine(expected);
        // Records older than version 3 get the loader's device defaults, which this test expects
        // to be disabled plate and shutter with 38 steps.
        if (!c.devicesFromFile) {
            expected.SetPullOutPlateEnabled(false);
            expected.SetPullOutPlateSteps(38);
            expected.SetRollerShutterEnabled(false);
        }
        // The read values the loader must yield: defaults 120, 100, 20 for fields absent from that
        // version, file values otherwise.
        expected.SetReadTotalMultiplier(c.multiplier);
        expected.SetReadTotalConstant(c.constant);
        expected.SetReadInterval(c.interval);
        ASSERT_EQ(Doc.Machines().Machines().size(), 1u);
        EXPECT_TRUE(*Doc.Machines().Machines()[0] == expected) << c.version;
        EXPECT_EQ(Doc.Machines().KeyFunctions().size(), 3u);
    }
}

TEST_F(ProjectFileTest, OldPhasesLoadConvertedAndSaveAsVersion1)
{
    const Project::OpenResult result = OpenBytes(RichFile(3, 0));
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    EXPECT_EQ(result.convertedText, "File has been converted from an older version. Save changes.");
    EXPECT_TRUE(Doc.IsModified());
    const Machine& machine = *Doc.Machines().Machines()[0];
    // Version 0 knows no automatic speed sign: the phase turns clockwise.
    EXPECT_FALSE(machine.Cycles()[0]->Phases()[0]->NegativeSpeed());
    // The speed value itself is kept; only the direction flag differs from the version 1 load.
    EXPECT_EQ(machine.Cycles()[0]->Phases()[0]->Speed(), -150);

    QString error;
    // Save writes back to the opened file name, now with phase records of version 1, and clears
    // the modified mark.
    ASSERT_TRUE(Doc.Save(error)) << error.toStdString();
    EXPECT_FALSE(Doc.IsModified());
    FixtureWriter expected;
    expected.U16(0).U32(1);
    RichMachine(expected, 3, 1);
    RichKeyFunctions(expected);
    QByteArray bytes = ProjectBytes(expected.Bytes);
    // Phase 1 of the fixture has its sign flag set; the converted one has not.
    const QByteArray signedPhase =
        FixtureWriter().U16(1).Bool(false).Bool(true).Bool(false).Bool(true).U16(quint16(-150)).Bytes;
    const QByteArray clockwisePhase =
        FixtureWriter().U16(1).Bool(false).Bool(true).Bool(false).Bool(false).U16(quint16(-150)).Bytes;
    ASSERT_EQ(bytes.count(signedPhase), 1);
    bytes.replace(signedPhase, clockwisePhase);
    EXPECT_EQ(ReadAll(Doc.FileName()).toHex(' '), bytes.toHex(' '));
}

TEST_F(ProjectFileTest, OldKeyFunctionsGetTheirNoFunctionMark)
{
    const Project::OpenResult result = OpenBytes(OldKeyFunctionsFile());
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    EXPECT_FALSE(result.convertedText.isEmpty());
    const auto& functions = Doc.Machines().KeyFunctions();
    ASSERT_EQ(functions.size(), 3u);
    // Old records are compared with what the current entries hold: the code 0 entry gets the mark
    // 1, others 0.
    const DefMachineKeyFunction expected[] = {{0, "", true, 1}, {12, "Twelve", false, 0}};
    EXPECT_TRUE(*functions[0] == expected[0]);
    EXPECT_EQ(functions[1]->KindOf(), DefMachineKey::Kind::GroupFunction);
    EXPECT_TRUE(*functions[2] == expected[1]);
    EXPECT_EQ(functions[0]->Name(), "No function");
}

TEST_F(ProjectFileTest, FileWithoutKeyFunctionsGetsTheDefaults)
{
    FixtureWriter section;
    // A section with no machines and no key functions; the loader fills in the defaults, so saving
    // gives the empty project's bytes exactly.
    section.U16(0).U32(0).U32(0);
    ASSERT_TRUE(OpenBytes(ProjectBytes(section.Bytes)).ok);
    EXPECT_EQ(Saved(Doc.Machines()), EmptyProjectFile());
}

TEST_F(ProjectFileTest, DamagedFilesFailWithTheirTextAndLeaveANewProject)
{
    const QByteArray rich = RichFile(3);
    const QByteArray endBanner = FixtureWriter().Str("VarenMix project file end").Bytes;
    // The machine section alone: after the start banner and the two bytes of format version, up to
    // the end banner.
    const QByteArray section = rich.mid(58 + 2, rich.size() - 60 - endBanner.size());
    const auto withSection = [](const std::function<void(FixtureWriter&)>& build) {
        FixtureWriter w;
        build(w);
        return ProjectBytes(w.Bytes);
    };
    const auto badMachine = [](quint16 version, quint16 phaseVersion) {
        FixtureWriter w;
        w.U16(0).U32(1);
        RichMachine(w, version, phaseVersion);
        RichKeyFunctions(w);
        return ProjectBytes(w.Bytes);
    };
    QByteArray wrongFormat = rich;
    // Offset 58 is the first byte after the start banner, the format version, so changing it must
    // fail as a wrong version.
    wrongFormat[58] = 1;
    QByteArray hugeDescription = rich;
    const QByteArray description = FixtureWriter().Str(QString::fromUtf8("Mixer \u00C5")).Bytes;
    // Only the description's 4-byte count is replaced, keeping its characters, so the count far
    // exceeds the bytes left in the file.
    hugeDescription.replace(description, FixtureWriter().U32(0x40000000).Raw(description.mid(4)).Bytes);

    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"text file", "Just some notes about the mixer.\n", "Invalid file type!"},
        {"empty file", "", "Invalid file type!"},
        {"banner with a huge count", FixtureWriter().U32(0x7FFFFFFF).Raw(QByteArray(80, 'x')).Bytes,
         "Invalid file type!"},
        {"other banner", FixtureWriter().Str("VarenMix project file stark").U16(0).Bytes, "Invalid file type!"},
        {"format version 1", wrongFormat, "Invalid file version!"},
        {"cut after the machine section", rich.left(rich.size() - endBanner.size()), "Error in reading file!"},
        {"cut inside the end banner's count", rich.left(rich.size() - endBanner.size() + 2),
         "Error in reading file!"},
        {"other end banner", rich.left(rich.size() - endBanner.size()) + FixtureWriter().Str("VarenMix end").Bytes,
         "The file structure is compromised!"},
        {"machine section version 1", ProjectBytes(FixtureWriter().U16(1).Raw(section.mid(2)).Bytes),
         "Invalid file version!"},
        {"machine record version 4", badMachine(4, 1), "Invalid file version!"},
        {"phase record version 2", badMachine(3, 2), "Invalid file version!"},
        {"key function data version 2",
         withSection([](FixtureWriter& w) {
             w.U16(0).U32(0).U32(1);
             KeyFunctionWithData(w, 2, false, 5, "X", 0);
         }),
         "Invalid file version!"},
        {"key function kind 3 before a good end banner",
         withSection([](FixtureWriter& w) { w.U16(0).U32(0).U32(1).U8(3); }), "The file structure is compromised!"},
        {"description count of 2^30", hugeDescription, "Error in reading file!"},
        {"machine count beyond a file that ends",
         FixtureWriter().Str("VarenMix project file start").U16(0).U16(0).U32(0xFFFFFFFF).Bytes,
         "Error in reading file!"},
        {"group member count beyond a file that ends",
         rich.left(rich.indexOf(FixtureWriter().Str("Group").Bytes)) + FixtureWriter().Str("Group").U32(0x7FFFFFFF).U32(3).Bytes,
         "Error in reading file!"},
    };
    for (const auto& c : cases) {
        // Setting the mark before each open shows that a failed open also clears it.
        Doc.SetModified(true);
        const Project::OpenResult result = OpenBytes(c.bytes);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.errorText, QString(c.error)) << c.what;
        ExpectNewProject();
    }
}

TEST_F(ProjectFileTest, RichProjectSurvivesSaveLoadSave)
{
    // Ids 3 then 1 out of order: ExpectSameProject compares by index, so the load must keep the
    // saved order rather than sort by id.
    for (quint32 id : {3u, 1u}) {
        auto machine = std::make_unique<Machine>(&Doc.Machines());
        BuildRichMachine(*machine);
        machine->SetId(id);
        // A copy of the first cycle with a new id and a message holding a character outside the
        // 16-bit range, to check such strings round trip.
        auto second = std::make_unique<Sequence>(*machine->Cycles()[0]);
        second->SetId(2);
        second->SetMessage2(QString::fromUtf8("\U0001F600 two"));
        machine->AppendCycle(std::move(second));
        Doc.Machines().AppendMachine(std::move(machine));
    }
    auto plain = std::make_unique<Machine>(&Doc.Machines());
    plain->SetId(8);
    plain->SetDescription("");
    Doc.Machines().AppendMachine(std::move(plain));
    // Appended after the 11 defaults, so the saved list has 12 entries.
    Doc.Machines().AppendKeyFunction(std::make_unique<DefMachineKeyFunction>(200, "Two hundred", true, 0));

    QString error;
    ASSERT_TRUE(Doc.SaveAs(Dir.filePath("rich.vmp"), error)) << error.toStdString();
    const QByteArray first = ReadAll(Dir.filePath("rich.vmp"));

    Project loaded;
    const Project::OpenResult result = loaded.Open(Dir.filePath("rich.vmp"));
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    EXPECT_TRUE(result.convertedText.isEmpty());
    EXPECT_FALSE(loaded.IsModified());
    ExpectSameProject(loaded.Machines(), Doc.Machines());
    EXPECT_EQ(loaded.Title(), "rich.vmp");

    ASSERT_TRUE(loaded.SaveAs(Dir.filePath("again.vmp"), error)) << error.toStdString();
    // The second save of the loaded project must match the first byte for byte, so loading neither
    // loses nor adds anything.
    EXPECT_EQ(ReadAll(Dir.filePath("again.vmp")), first);
}

TEST_F(ProjectFileTest, LoadedCyclesHaveTheirTimesComputed)
{
    ASSERT_TRUE(OpenBytes(RichFile(3)).ok);
    const Sequence& cycle = *Doc.Machines().Machines()[0]->Cycles()[0];
    // Real mixing time, acceleration 4 per tick, 30 s in all. Phase 1 runs
    // 5 s at -150; phase 2, the last, at 128/255 of the cycle's 100, that is
    // 50.196, for a share of the time left. Ramps: 150 / 4 x 0.02 = 0.75 s up
    // to phase 1, 200.196 / 4 x 0.02 = 1.00098 s on to phase 2, 50.196 / 4 x
    // 0.02 = 0.25098 s down to the stop. Left for shares: 30 - 5.75 - 1.25196.
    const struct {
        float acceleration, deceleration, available;
    } expected[] = {{0.75f, 0.0f, 22.998039f}, {1.0009804f, 0.2509804f, 22.998039f}};
    ASSERT_EQ(cycle.Phases().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(cycle.Phases()[i]->AccelerationTime(), expected[i].acceleration) << i;
        EXPECT_FLOAT_EQ(cycle.Phases()[i]->DecelerationTime(), expected[i].deceleration) << i;
        EXPECT_FLOAT_EQ(cycle.Phases()[i]->AvailableTime(), expected[i].available) << i;
    }
    // Loaded phases must point back at the cycle that holds them.
    EXPECT_EQ(cycle.Phases()[0]->OwnerCycle(), &cycle);
}

TEST_F(ProjectFileTest, FailedSaveKeepsThePreviousFileAndTheModifiedMark)
{
    const QString path = Dir.filePath("project.vmp");
    WriteAll(path, RichFile(3));
    ASSERT_TRUE(Doc.Open(path).ok);
    // Two hundred copies of the rich machine make the file much larger than the 8192-byte limit
    // below.
    for (int i = 0; i < 200; ++i) {
        auto machine = std::make_unique<Machine>(*Doc.Machines().Machines()[0]);
        machine->SetId(100 + i);
        Doc.Machines().AppendMachine(std::move(machine));
    }
    Doc.SetModified(true);

    QString error;
    bool savedOk = true;
    {
        // The limit lives only inside this block, so the checks after it read files without the
        // cap; Applied guards against a run where no limit could be set.
        const FileSizeLimit limit(8192);
        ASSERT_TRUE(limit.Applied());
        savedOk = Doc.Save(error);
    }

    EXPECT_FALSE(savedOk);
    EXPECT_EQ(error, "Error in writing file!");
    EXPECT_TRUE(Doc.IsModified());
    EXPECT_EQ(ReadAll(path), RichFile(3));
    // Hidden files are listed too, so a leftover temporary file from the failed save would show up
    // here.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.vmp"});

    // A folder that is really a file cannot take the project, even for root.
    ASSERT_FALSE(Doc.SaveAs(Dir.filePath("project.vmp/inner.vmp"), error));
    EXPECT_EQ(error, "Error in opening file!");
    EXPECT_TRUE(Doc.IsModified());
}

TEST(ProjectNames, ExtensionTitleAndStartPath)
{
    const struct {
        const char* chosen;
        const char* stored;
    } names[] = {
        {"/data/mix", "/data/mix.vmp"},     {"/data/mix.", "/data/mix.vmp"},
        {"/data/mix.VMP", "/data/mix.VMP"}, {"/data/mix.Vmp", "/data/mix.Vmp"},
        {"/data/mix.vmpx", "/data/mix.vmpx.vmp"}, {"/data/mix.txt", "/data/mix.txt.vmp"},
    };
    // The extension is added unless the name already ends in .vmp in any letter case; a trailing
    // dot is replaced by the extension instead of being kept before it.
    for (const auto& name : names)
        EXPECT_EQ(Project::WithProjectExtension(name.chosen), QString(name.stored)) << name.chosen;

    Project project;
    EXPECT_EQ(project.Title(), "No title");
    EXPECT_EQ(project.WindowTitle(), "No title - VarenMIX");
    EXPECT_EQ(project.DialogStartPath(), "");
    QString windowTitle;
    // TitleChanged carries the full window title, captured here to check it follows each name
    // change.
    QObject::connect(&project, &Project::TitleChanged, [&windowTitle](const QString& title) { windowTitle = title; });
    project.SetFileName("/data/site/line 2.vmp");
    EXPECT_EQ(project.Title(), "line 2.vmp");
    EXPECT_EQ(windowTitle, "line 2.vmp - VarenMIX");
    EXPECT_EQ(project.DialogStartPath(), "/data/site/line 2.vmp");
    project.NewProject();
    EXPECT_EQ(windowTitle, "No title - VarenMIX");
    // After NewProject the start path keeps the last folder with a *.vmp pattern in place of the
    // file name.
    EXPECT_EQ(project.DialogStartPath(), "/data/site/*.vmp");
    EXPECT_EQ(Project::FileFilter(), "Project file (*.vmp)");
}

TEST(ProjectNames, EditsOfTheMachinesMarkTheProjectModified)
{
    Project project;
    int changes = 0;
    QObject::connect(&project, &Project::ModifiedChanged, [&changes](bool) { ++changes; });
    // A change reported by the machine container reaches the project, so the counter sees two
    // signals: modified, then cleared by NewProject.
    project.Machines().NotifyModified();
    EXPECT_TRUE(project.IsModified());
    project.NewProject();
    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(changes, 2);
}
