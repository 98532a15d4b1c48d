/*
 * Checks the four machine-level lists (cycles, cycle groups, machine keys and machine cycles) that
 * one Machine exposes through ElementInterface, switched by SetListKind. A parameterised suite
 * pins each list's title, id range, digit count and columns. The MachineLists fixture creates one
 * machine inside a MachineContainer and then drives Create, Delete, CreateCopy, Edit and
 * SaveSelected on it. Every list call acts on whichever kind was set last, so the helpers set the
 * kind before each call. Elements refer to one another in a chain from key to group to machine
 * cycle to cycle, and a deletion is refused while a link to the element exists.
 */
#include "cyclefixture.h"
#include "machinecontainer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the rules table: the list kind, its expected title, the first and last valid id, the
// id digit count and the column headers.
struct RulesCase
{
    MachineList kind;
    const char* title;
    quint32 lowest;
    quint32 highest;
    int digits;
    QStringList columns;
};

class MachineListRules : public ::testing::TestWithParam<RulesCase>
{};

// Probes the id range from both sides, so lowest − 1 and highest + 1 must be rejected. For the
// cycle lists highest is 4294967294, so highest + 1 is the largest quint32 and still fits. Only
// the cycles list is expected to use the database, and no machine-level list offers a final or
// current element, moving or a chart.
TEST_P(MachineListRules, TitleIdsAndColumns)
{
    const RulesCase& c = GetParam();
    Machine machine;
    machine.SetListKind(c.kind);
    // The checks go through the ElementInterface reference, so every list kind is tested through
    // the same interface.
    const ElementInterface& list = machine;
    EXPECT_EQ(list.ListTitle(), c.title);
    EXPECT_EQ(list.IdDigits(), c.digits);
    EXPECT_EQ(list.ColumnTitles(), c.columns);
    EXPECT_FALSE(list.IsIdValid(c.lowest - 1));
    EXPECT_TRUE(list.IsIdValid(c.lowest));
    EXPECT_TRUE(list.IsIdValid(c.highest));
    EXPECT_FALSE(list.IsIdValid(c.highest + 1));
    EXPECT_EQ(list.NextFreeId(), c.lowest);
    EXPECT_EQ(list.UsesDatabase(), c.kind == MachineList::Cycles);
    EXPECT_FALSE(list.HasFinalElement() || list.HasCurrentElement() || list.CanMove() || list.HasChart());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MachineListRules,
    ::testing::Values(
        RulesCase{MachineList::Cycles, "List of cycles", 1, 4294967294u, 10,
                  {"ID", "Description", "Speed (RPM)", "Total time (sec)", "Clamping force (kg)"}},
        RulesCase{MachineList::CycleGroups, "List of cycle groups", 1, 4294967294u, 10,
                  {"ID", "Description", "Machine cycles"}},
        RulesCase{MachineList::MachineKeys, "List of machine keys", 1, 255, 3, {"ID", "Description", "Function"}},
        RulesCase{MachineList::MachineCycles, "List of machine cycles", 1, 254, 3,
                  {"ID", "Description", "Cycle assigned"}}));

// Fixture: one machine with id 1 inside a container set to its machines list, given the shared
// limits from SetTypicalLimits. machine points into the container, so it is valid only while the
// container keeps that machine.
class MachineLists : public ::testing::Test
{
protected:
    MachineLists()
    {
        container.SetListKind(ContainerList::Machines);
        container.Create(1, error);
        machine = container.FindMachine(1);
        SetTypicalLimits(*machine);
    }

    // Sets the list kind first because Create acts on whichever list was chosen last.
    bool CreateIn(MachineList kind, quint32 id)
    {
        machine->SetListKind(kind);
        return machine->Create(id, error);
    }

    // Also clears error, so a later check for an empty message shows that this call wrote nothing.
    bool DeleteIn(MachineList kind, quint32 id)
    {
        machine->SetListKind(kind);
        error.clear();
        return machine->Delete(id, error);
    }

    MachineContainer container;
    Machine* machine = nullptr;
    QString error;
    // Receives Edit's report of whether the element's values differed.
    bool changed = false;
};

TEST_F(MachineLists, NextFreeIdStopsAtTheUpperBound)
{
    // Fills every id of the machine cycle list, 1 through 254.
    for (quint32 id = 1; id <= 254; ++id)
        ASSERT_TRUE(CreateIn(MachineList::MachineCycles, id)) << id;
    // With no free id left, NextFreeId answers the upper bound 254 even though it is taken, so
    // callers must still ask IsIdFree.
    EXPECT_EQ(machine->NextFreeId(), 254u);
    EXPECT_FALSE(machine->IsIdFree(254)); // the window says "ID already existing!"
    // Freeing 100 makes it the lowest free id again.
    ASSERT_TRUE(DeleteIn(MachineList::MachineCycles, 100));
    EXPECT_EQ(machine->NextFreeId(), 100u);
}

TEST_F(MachineLists, CreatedElementsTakeTheirDefaults)
{
    // RowCells formats a row of the list chosen last. Here the default speed 50 shows as "50.00",
    // and once the clamping force type is automatic the last cell reads "Automatic".
    ASSERT_TRUE(CreateIn(MachineList::Cycles, 3));
    EXPECT_EQ(machine->FindCycle(3)->Speed(), 50);
    EXPECT_EQ(machine->FindCycle(3)->OwnerMachine(), machine);
    EXPECT_EQ(machine->RowCells(3), (QStringList{"3", "No description", "50.00", "15.00", "70"}));
    machine->FindCycle(3)->SetClampingForceType(SequenceClampingForce::Automatic);
    EXPECT_EQ(machine->RowCells(3).last(), "Automatic");

    ASSERT_TRUE(CreateIn(MachineList::MachineCycles, 7));
    EXPECT_EQ(machine->RowCells(7), (QStringList{"7", "No description", "No cycle"}));
    EXPECT_EQ(machine->FindMachineCycle(7)->Title(), "Machine cycle 7");

    ASSERT_TRUE(CreateIn(MachineList::CycleGroups, 2));
    machine->FindCycleGroup(2)->SetMachineCycleIds({7, 12});
    EXPECT_EQ(machine->RowCells(2), (QStringList{"2", "No description", "7, 12"}));
    EXPECT_EQ(machine->FindCycleGroup(2)->Title(), "Group of cycles 2");

    ASSERT_TRUE(CreateIn(MachineList::MachineKeys, 4));
    EXPECT_EQ(machine->RowCells(4), (QStringList{"4", "No description", "No function"}));
    EXPECT_EQ(machine->FindMachineKey(4)->Title(), "Machine key 4");

    // Counts log records from here on: one for the taken id 4 and one for 256, which is outside
    // the keys' range of 1..255.
    LogCounter log;
    EXPECT_FALSE(CreateIn(MachineList::MachineKeys, 4));
    EXPECT_FALSE(CreateIn(MachineList::MachineKeys, 256));
    EXPECT_EQ(log.Records(), 2);
}

TEST_F(MachineLists, RowsNameWhatElementsReferTo)
{
    // A machine cycle's row names its cycle as "id-description", so cycle 1 "Fast" gives "1-Fast".
    CreateIn(MachineList::Cycles, 1);
    machine->FindCycle(1)->SetDescription("Fast");
    CreateIn(MachineList::MachineCycles, 3);
    machine->FindMachineCycle(3)->SetCycleId(1);
    machine->SetListKind(MachineList::MachineCycles);
    EXPECT_EQ(machine->RowCells(3).last(), "1-Fast");

    CreateIn(MachineList::MachineKeys, 1);
    PrgMachineKey& key = *machine->FindMachineKey(1);
    // A key with the group function names its group by description, or "No group of cycles" while
    // none is set.
    key.SetFunctionCode(DefMachineKey::GroupCode);
    EXPECT_EQ(machine->RowCells(1).last(), "Group of cycles - No group of cycles");
    CreateIn(MachineList::CycleGroups, 9);
    machine->FindCycleGroup(9)->SetDescription("Whites");
    key.SetCycleGroupId(9);
    // Creating group 9 switched the list to cycle groups. RowCells reads the current list, so the
    // kind goes back to keys before key 1's row is read.
    machine->SetListKind(MachineList::MachineKeys);
    EXPECT_EQ(machine->RowCells(1).last(), "Group of cycles - Whites");
    // A different function code shows its own name instead of a group.
    key.SetFunctionCode(10);
    EXPECT_EQ(machine->RowCells(1).last(), "Mode");
}

TEST_F(MachineLists, ReferenceRulesRefuseDeletion)
{
    // Builds the chain key 8 → group 5 → machine cycle 3 → cycle 1, so every element except the
    // key is in use.
    CreateIn(MachineList::Cycles, 1);
    CreateIn(MachineList::MachineCycles, 3);
    CreateIn(MachineList::CycleGroups, 5);
    CreateIn(MachineList::MachineKeys, 8);
    machine->FindMachineCycle(3)->SetCycleId(1);
    machine->FindCycleGroup(5)->SetMachineCycleIds({3});
    machine->FindMachineKey(8)->SetCycleGroupId(5);

    struct Case
    {
        MachineList kind;
        quint32 id;
        const char* message;
    };
    const Case refused[] = {
        {MachineList::Cycles, 1, "The cycle is already used by one or more machine cycles. Impossible to continue!"},
        {MachineList::MachineCycles, 3,
         "The cycle is already used by one or more group of cycles. Impossible to continue!"},
        {MachineList::CycleGroups, 5,
         "The group of cycles is already used by one or more machine keys. Impossible to continue!"},
    };
    // Taken before the refused deletions; the equality check after the loop shows that a refusal
    // leaves the machine unchanged.
    const Machine before(*machine);
    for (const Case& c : refused) {
        EXPECT_FALSE(DeleteIn(c.kind, c.id));
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(*machine, before);

    // Each deletion frees the next: key, group, machine cycle, cycle.
    EXPECT_TRUE(DeleteIn(MachineList::MachineKeys, 8));
    // Deletes from the top of the chain down: with the key gone group 5 is free, then machine
    // cycle 3, then cycle 1.
    for (const Case& c : {refused[2], refused[1], refused[0]}) {
        EXPECT_TRUE(DeleteIn(c.kind, c.id)) << c.message;
        EXPECT_EQ(error, "");
    }
    EXPECT_TRUE(machine->Cycles().empty() && machine->MachineCycles().empty() && machine->CycleGroups().empty());

    LogCounter log;
    // Cycle 1 no longer exists, so this deletion fails and writes one log record.
    EXPECT_FALSE(DeleteIn(MachineList::Cycles, 1));
    EXPECT_EQ(log.Records(), 1);
}

TEST_F(MachineLists, UnassignedMachineCycleBlocksNothing)
{
    CreateIn(MachineList::Cycles, 1);
    // Machine cycle 1 has no cycle assigned, so it holds no reference to cycle 1 and the deletion
    // goes through.
    CreateIn(MachineList::MachineCycles, 1);
    EXPECT_TRUE(DeleteIn(MachineList::Cycles, 1));
}

TEST_F(MachineLists, CopyTakesANewId)
{
    CreateIn(MachineList::Cycles, 1);
    // The copy is separate from its source: its phase is owned by cycle 2, and changing that
    // phase's speed leaves the source phase at 100.
    AddPhase(*machine->FindCycle(1), 100, 100);
    ASSERT_TRUE(machine->CreateCopy(1, 2, error));
    Sequence& copy = *machine->FindCycle(2);
    EXPECT_EQ(copy.Phases().size(), 1u);
    EXPECT_EQ(copy.Phases()[0]->OwnerCycle(), &copy);
    copy.FindPhase(1)->SetSpeed(120);
    EXPECT_EQ(machine->FindCycle(1)->FindPhase(1)->Speed(), 100);

    CreateIn(MachineList::MachineCycles, 9);
    machine->FindMachineCycle(9)->SetCycleId(2);
    // A machine cycle copy keeps its assigned cycle id.
    ASSERT_TRUE(machine->CreateCopy(9, 10, error));
    EXPECT_EQ(machine->FindMachineCycle(10)->CycleId(), 2u);
    EXPECT_FALSE(machine->CreateCopy(9, 255, error)); // outside 1..254
}

// Stands in for the properties dialogs.
class FakeEditor : public ElementEditor
{
public:
    // Both handlers return false by default, acting as a cancelled dialog; each test replaces only
    // the one it needs.
    std::function<bool(Sequence&)> cycle = [](Sequence&) { return false; };
    std::function<bool(SequenceGroup&)> group = [](SequenceGroup&) { return false; };
    bool EditCycle(Sequence& copy) override { return cycle(copy); }
    bool EditCycleGroup(SequenceGroup& copy) override { return group(copy); }
};

TEST_F(MachineLists, EditGoesThroughACopy)
{
    CreateIn(MachineList::Cycles, 1);
    FakeEditor editor;
    // The editor works on a copy, and the id it sets is not applied, because cycle 1 is still
    // found under id 1 afterwards.
    editor.cycle = [](Sequence& copy) {
        copy.SetDescription("Edited");
        copy.SetId(40);
        return true;
    };
    ASSERT_TRUE(machine->Edit(1, editor, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(machine->FindCycle(1)->Description(), "Edited");

    // Accepting the same values again reports no change.
    ASSERT_TRUE(machine->Edit(1, editor, changed));
    EXPECT_FALSE(changed); // same values again

    // A cancelled edit discards what the handler did to the copy.
    editor.cycle = [](Sequence& copy) {
        copy.SetDescription("Cancelled");
        return false;
    };
    ASSERT_TRUE(machine->Edit(1, editor, changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(machine->FindCycle(1)->Description(), "Edited");

    CreateIn(MachineList::CycleGroups, 2);
    editor.group = [](SequenceGroup& copy) {
        copy.SetMachineCycleIds({4});
        return true;
    };
    ASSERT_TRUE(machine->Edit(2, editor, changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(machine->FindCycleGroup(2)->ContainsMachineCycle(4));
}

TEST_F(MachineLists, ListChangesMarkTheProjectModified)
{
    // Counts the container's Modified signal. Creating cycle 1 after connecting adds nothing to
    // the count. The two increments come from the machine's list change and from the phase list
    // change of a cycle it owns, which also reaches the container.
    int modified = 0;
    QObject::connect(&container, &MachineContainer::Modified, [&modified] { ++modified; });
    CreateIn(MachineList::Cycles, 1);
    machine->ListChanged();
    machine->FindCycle(1)->ListChanged(); // the phase list of one of its cycles
    EXPECT_EQ(modified, 2);
}

TEST_F(MachineLists, SaveGoesToTheInstalledDatabaseSaver)
{
    LogCounter log;
    machine->SetListKind(MachineList::Cycles);
    // No saver is installed yet, so saving fails and writes a log record. The saver is a static
    // hook set through Machine::SetDatabaseSaver.
    EXPECT_FALSE(machine->SaveSelected({1}));
    QList<quint32> saved;
    // The installed saver receives the selected ids as they were passed.
    Machine::SetDatabaseSaver([&saved](const Machine&, const QList<quint32>& ids) {
        saved = ids;
        return true;
    });
    EXPECT_TRUE(machine->SaveSelected({1, 2}));
    EXPECT_EQ(saved, (QList<quint32>{1, 2}));
    machine->SetListKind(MachineList::MachineKeys);
    // The machine keys list does not use the database, so saving fails even with a saver
    // installed.
    EXPECT_FALSE(machine->SaveSelected({1}));
    // Resets the static saver so later tests start without one. The two log records come from the
    // two failed saves.
    Machine::SetDatabaseSaver({});
    EXPECT_EQ(log.Records(), 2);
}

TEST_F(MachineLists, NoListChosen)
{
    LogCounter log;
    // With no list chosen the title is empty, Create and Delete fail and ElementIds is empty. At
    // least three log records are expected.
    machine->SetListKind(MachineList::None);
    EXPECT_EQ(machine->ListTitle(), "");
    EXPECT_FALSE(machine->Create(1, error));
    EXPECT_FALSE(machine->Delete(1, error));
    EXPECT_TRUE(machine->ElementIds().isEmpty());
    EXPECT_GE(log.Records(), 3);
}

TEST(MachineCycleNumbers, SelectionGivesSlotsThenTheTemporaryCycle)
{
    // There are 22 numbered slots followed by the temporary entry. NumberForChoice maps position p
    // to slot p + 1 for 0..21. The temporary entry at position 22, and the positions outside the
    // list tried here (30 and −1), map to 255.
    const QStringList choices = MachineSequence::NumberChoices();
    ASSERT_EQ(choices.size(), 23);
    EXPECT_EQ(choices.first(), "Machine cycle 1");
    EXPECT_EQ(choices[21], "Machine cycle 22");
    EXPECT_EQ(choices.last(), "Temporary machine cycle");
    const std::pair<int, int> cases[] = {{0, 1}, {21, 22}, {22, 255}, {30, 255}, {-1, 255}};
    for (const auto& [position, number] : cases)
        EXPECT_EQ(MachineSequence::NumberForChoice(position), number) << position;
}

} // namespace
