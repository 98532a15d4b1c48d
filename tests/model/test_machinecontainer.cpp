/*
 * Tests of the container that holds a project's machines and its machine key functions. The
 * fixture connects to the container's signals. Each current-machine name sent is kept in `names`,
 * and each `Modified` signal is counted. `SetListKind` chooses which list `Create`, `CreateCopy`,
 * `Delete`, `Edit` and `RowCells` act on, so the tests set it before using them. A machine's keys
 * refer to key functions by code, so a function's deletion depends on every machine's keys.
 */
#include "cyclefixture.h"
#include "defmachinekeyfunction.h"
#include "defmachinekeygroup.h"
#include "machinecontainer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Container : public ::testing::Test
{
protected:
    // Signals are recorded in the order sent, so tests can check both the count and the last name.
    Container()
    {
        QObject::connect(&container, &MachineContainer::CurrentMachineChanged,
                         [this](const QString& name) { names.append(name); });
        QObject::connect(&container, &MachineContainer::Modified, [this] { ++modified; });
    }

    // Returns the machine as the container stores it, so tests change it in place and the
    // container sees the change.
    Machine& AddMachine(quint32 id, const QString& description)
    {
        auto machine = std::make_unique<Machine>();
        machine->SetId(id);
        machine->SetDescription(description);
        return *container.AppendMachine(std::move(machine));
    }

    MachineContainer container;
    QStringList names;
    int modified = 0;
    QString error;
    bool changed = false;
};

struct DefaultFunction
{
    DefMachineKey::Kind kind;
    quint8 code;
    const char* name;
    bool fixed;
};

// The default list holds 11 functions, codes 0 to 10 in order. Only code 1 is a group function and
// needs a cycle group, and only codes 0 and 1 are fixed. `NoFunction()` is 1 for code 0 and 0 for
// code 2.
TEST_F(Container, DefaultKeyFunctions)
{
    using Kind = DefMachineKey::Kind;
    const DefaultFunction expected[] = {
        {Kind::FunctionWithData, 0, "No function", true}, {Kind::GroupFunction, 1, "Group of cycles", true},
        {Kind::FunctionWithData, 2, "Start", false},      {Kind::FunctionWithData, 3, "Stop", false},
        {Kind::FunctionWithData, 4, "Plates opening", false}, {Kind::FunctionWithData, 5, "Start/Stop", false},
        {Kind::FunctionWithData, 6, "Increase", false},   {Kind::FunctionWithData, 7, "Decrease", false},
        {Kind::FunctionWithData, 8, "Confirmation", false}, {Kind::FunctionWithData, 9, "Selection", false},
        {Kind::FunctionWithData, 10, "Mode", false},
    };
    const auto& functions = container.KeyFunctions();
    ASSERT_EQ(functions.size(), std::size(expected));
    for (std::size_t i = 0; i < functions.size(); ++i) {
        EXPECT_EQ(functions[i]->KindOf(), expected[i].kind) << i;
        EXPECT_EQ(functions[i]->Code(), expected[i].code) << i;
        EXPECT_EQ(functions[i]->Name(), expected[i].name) << i;
        EXPECT_EQ(functions[i]->FixedFlag(), expected[i].fixed) << i;
        EXPECT_EQ(functions[i]->NeedsCycleGroup(), expected[i].kind == Kind::GroupFunction) << i;
        EXPECT_TRUE(functions[i]->Editable());
    }
    const auto& none = static_cast<const DefMachineKeyFunction&>(*functions[0]);
    EXPECT_EQ(none.Description(), "");
    EXPECT_EQ(none.NoFunction(), 1u);
    EXPECT_EQ(static_cast<const DefMachineKeyFunction&>(*functions[2]).NoFunction(), 0u);
}

TEST_F(Container, KeyFunctionKinds)
{
    // A new function takes code 2, the lowest that key functions may use, and has a properties
    // dialog. The group function has none.
    const DefMachineKeyFunction added;
    EXPECT_EQ(added.Code(), 2);
    EXPECT_EQ(added.Name(), "No description");
    EXPECT_FALSE(added.FixedFlag());
    EXPECT_TRUE(added.HasPropertiesDialog());

    const DefMachineKeyGroup group;
    EXPECT_FALSE(group.HasPropertiesDialog());
    EXPECT_EQ(group.ReportLines(),
              (QStringList{"Machine keys settings:", "ID = 1", "Description = Group of cycles", ""}));
    EXPECT_EQ(*group.Clone(), group);
    EXPECT_NE(*added.Clone(), group);
    DefMachineKeyFunction renamed(added);
    renamed.SetDescription("Other");
    EXPECT_NE(renamed, added);
}

TEST_F(Container, ListRules)
{
    struct Case
    {
        ContainerList kind;
        const char* title;
        quint32 lowest, highest;
        int digits;
        quint32 nextFree;
        bool current;
    };
    // Machine ids run from 1 to 4294967294, so `highest + 1` is 4294967295 and does not wrap. Key
    // function ids 0 and 1 are built in, which makes 2 the lowest an added one may take. Codes 0
    // to 10 are taken by default, so the next free id is 11. Only the machine list has a current
    // element.
    for (const Case& c : {Case{ContainerList::Machines, "List of machines", 1, 4294967294u, 10, 1, true},
                          Case{ContainerList::KeyFunctions, "List of machine keys functions", 2, 255, 3, 11, false}}) {
        container.SetListKind(c.kind);
        EXPECT_EQ(container.ListTitle(), c.title);
        EXPECT_EQ(container.IdDigits(), c.digits);
        EXPECT_FALSE(container.IsIdValid(c.lowest - 1));
        EXPECT_TRUE(container.IsIdValid(c.lowest));
        EXPECT_TRUE(container.IsIdValid(c.highest));
        EXPECT_FALSE(container.IsIdValid(c.highest + 1));
        EXPECT_EQ(container.NextFreeId(), c.nextFree);
        EXPECT_EQ(container.HasCurrentElement(), c.current);
        EXPECT_FALSE(container.HasFinalElement() || container.UsesDatabase() || container.CanMove()
                     || container.HasChart());
    }
}

TEST_F(Container, KeyFunctionList)
{
    container.SetListKind(ContainerList::KeyFunctions);
    ASSERT_TRUE(container.Create(11, error));
    EXPECT_EQ(container.RowCells(11), (QStringList{"11", "No description"}));
    EXPECT_EQ(container.RowCells(0), (QStringList{"0", "No function"}));
    // A copy takes the source's description, so code 12 gets the name of code 10, "Mode".
    ASSERT_TRUE(container.CreateCopy(10, 12, error));
    EXPECT_EQ(container.FindKeyFunction(12)->Name(), "Mode");
    LogCounter log;
    EXPECT_FALSE(container.CreateCopy(1, 13, error)); // the group function exists once
    EXPECT_EQ(log.Records(), 1);
}

TEST_F(Container, CurrentMachine)
{
    AddMachine(1, "First");
    AddMachine(2, "");
    // Adding machines makes none of them current.
    EXPECT_EQ(container.CurrentMachine(), nullptr);
    EXPECT_EQ(container.CurrentMachineName(), "[ No machine ]");

    container.SetListKind(ContainerList::Machines);
    // The third argument connects when true. Machine 2 has no description, so its name is "Machine
    // 2".
    ASSERT_TRUE(container.SetCurrent(2, changed, true));
    EXPECT_TRUE(changed);
    EXPECT_EQ(container.CurrentMachineId(), 2u);
    EXPECT_EQ(names, (QStringList{"[ Machine 2 ]"}));

    // Disconnecting another machine changes nothing.
    ASSERT_TRUE(container.SetCurrent(1, changed, false));
    EXPECT_FALSE(changed);
    ASSERT_TRUE(container.SetCurrent(2, changed, false));
    EXPECT_TRUE(changed);
    EXPECT_EQ(container.CurrentMachineId(), MachineContainer::NoMachine);
    EXPECT_EQ(names.last(), "[ No machine ]");

    LogCounter log;
    // An unknown id is refused and writes one log record.
    EXPECT_FALSE(container.SetCurrentMachine(9, true));
    EXPECT_EQ(log.Records(), 1);
}

TEST_F(Container, CurrentMachineIsACopyTheCallerOwns)
{
    Machine& listed = AddMachine(1, "First");
    container.SetCurrentMachine(1, true);
    // The caller owns the returned copy. It still points back to the container, but changes to it
    // do not reach the listed machine.
    std::unique_ptr<Machine> copy = container.CurrentMachine();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy, listed);
    EXPECT_EQ(copy->Container(), &container);
    copy->SetDescription("Changed");
    EXPECT_EQ(listed.Description(), "First");
}

TEST_F(Container, ReplaceAfterEdit)
{
    Machine& listed = AddMachine(1, "First");
    container.SetCurrentMachine(1, true);
    // Cleared so that only the names sent by the replacements below are counted.
    names.clear();

    Machine edited(listed);
    // An unchanged copy is no change: nothing is sent and false is returned.
    EXPECT_FALSE(container.ReplaceMachine(1, edited));
    EXPECT_EQ(modified, 0);

    // The configuration code is copied into the listed machine even though the replace reports no
    // change.
    edited.SetConfigurationCode("XYZ"); // not saved: no change, but kept
    EXPECT_FALSE(container.ReplaceMachine(1, edited));
    EXPECT_EQ(listed.ConfigurationCode(), "XYZ");

    edited.SetDescription("Renamed");
    edited.SetId(99); // the id stays the listed one
    EXPECT_TRUE(container.ReplaceMachine(1, edited));
    EXPECT_EQ(listed.Description(), "Renamed");
    EXPECT_EQ(listed.Id(), 1u);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(names, (QStringList{"[ Renamed ]"}));

    // As with machines, the code in the new data is ignored. The function stays at code 2, nothing
    // appears at 50, and replacing it again with the same data changes nothing.
    auto function = std::make_unique<DefMachineKeyFunction>(*static_cast<DefMachineKeyFunction*>(
        container.FindKeyFunction(2)));
    function->SetDescription("Go");
    function->SetCode(50);
    EXPECT_TRUE(container.ReplaceKeyFunction(2, *function));
    EXPECT_EQ(container.FindKeyFunction(2)->Name(), "Go");
    EXPECT_EQ(container.FindKeyFunction(50), nullptr);
    EXPECT_FALSE(container.ReplaceKeyFunction(2, *function));
    EXPECT_EQ(modified, 2);
}

// Accepts each edit after changing the copy it is given, so the test sees what the container does
// with an edited copy.
class FakeEditor : public ElementEditor
{
public:
    bool EditMachine(Machine& copy) override
    {
        copy.SetPortNumber(7);
        return true;
    }
    bool EditKeyFunction(DefMachineKey& copy) override
    {
        static_cast<DefMachineKeyFunction&>(copy).SetDescription("Edited");
        return true;
    }
};

TEST_F(Container, EditThroughTheList)
{
    AddMachine(1, "First");
    FakeEditor editor;
    container.SetListKind(ContainerList::Machines);
    ASSERT_TRUE(container.Edit(1, editor, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(container.FindMachine(1)->PortNumber(), 7);
    // A machine row shows its id, description, unit address (99 by default) and port as "COM" with
    // the number.
    EXPECT_EQ(container.RowCells(1), (QStringList{"1", "First", "99", "COM7"}));

    container.SetListKind(ContainerList::KeyFunctions);
    ASSERT_TRUE(container.Edit(3, editor, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(container.FindKeyFunction(3)->Name(), "Edited");
    // `Edit` still succeeds but reports no change.
    ASSERT_TRUE(container.Edit(1, editor, changed)); // the group function has no dialog
    EXPECT_FALSE(changed);
}

TEST_F(Container, KeyFunctionInUseCannotBeDeleted)
{
    Machine& first = AddMachine(1, "First");
    AddMachine(2, "Second");
    first.AppendMachineKey(std::make_unique<PrgMachineKey>(&first, 1))->SetFunctionCode(10);
    container.SetListKind(ContainerList::KeyFunctions);

    // The check covers keys of every machine in the container, and the refusal leaves the function
    // in place.
    EXPECT_FALSE(container.Delete(10, error));
    EXPECT_EQ(error, "The function is already used by one or more machine keys. Impossible to continue!");
    EXPECT_NE(container.FindKeyFunction(10), nullptr);

    // Once the key uses code 2, code 10 is free to delete and no error text is set.
    first.FindMachineKey(1)->SetFunctionCode(2);
    error.clear();
    EXPECT_TRUE(container.Delete(10, error));
    EXPECT_EQ(container.FindKeyFunction(10), nullptr);
    EXPECT_EQ(error, "");

    LogCounter log;
    // Built-in functions are refused, with one log record each.
    EXPECT_FALSE(container.DeleteKeyFunction(1, error)); // built in
    EXPECT_FALSE(container.DeleteKeyFunction(0, error));
    EXPECT_EQ(log.Records(), 2);
}

TEST_F(Container, DeletingTheCurrentMachineLeavesNone)
{
    AddMachine(1, "First");
    AddMachine(2, "Second");
    container.SetCurrentMachine(2, true);
    // Deleting a machine that is not current leaves the current one alone. Deleting the current
    // one leaves none and sends the "No machine" name.
    ASSERT_TRUE(container.DeleteMachine(1));
    EXPECT_EQ(container.CurrentMachineId(), 2u);
    ASSERT_TRUE(container.DeleteMachine(2));
    EXPECT_EQ(container.CurrentMachineId(), MachineContainer::NoMachine);
    EXPECT_EQ(names.last(), "[ No machine ]");
    EXPECT_TRUE(container.Machines().empty());
}

TEST_F(Container, ClearStartsANewProject)
{
    AddMachine(1, "First");
    container.SetCurrentMachine(1, true);
    QString ignored;
    // Code 9 is removed first to show that `Clear` brings back all 11 default functions.
    container.DeleteKeyFunction(9, ignored);
    container.Clear();
    EXPECT_TRUE(container.Machines().empty());
    EXPECT_EQ(container.KeyFunctions().size(), 11u);
    EXPECT_EQ(container.CurrentMachineId(), MachineContainer::NoMachine);
    EXPECT_EQ(names.last(), "[ No machine ]");
}

TEST_F(Container, MachineCopyAndCreate)
{
    Machine& first = AddMachine(1, "First");
    first.AppendCycle(std::make_unique<Sequence>(&first));
    container.SetListKind(ContainerList::Machines);
    // The machine copy is deep and re-owned: its container is this one and its cycle points to the
    // copy.
    ASSERT_TRUE(container.CreateCopy(1, 2, error));
    Machine& copy = *container.FindMachine(2);
    EXPECT_EQ(copy.Description(), "First");
    EXPECT_EQ(copy.Container(), &container);
    EXPECT_EQ(copy.Cycles()[0]->OwnerMachine(), &copy);
    // Ids 1 to 3 are then taken, so the next free id is 4.
    ASSERT_TRUE(container.Create(container.NextFreeId(), error));
    EXPECT_EQ(container.FindMachine(3)->Name(), "No description");
    EXPECT_EQ(container.NextFreeId(), 4u);
}

} // namespace
