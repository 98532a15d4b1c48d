/*
 * GoogleTest UI tests for the project element list window across its list kinds: machines, cycles,
 * cycle groups, machine keys, machine cycles, cycle phases and key functions. Each test fills the
 * project, opens a list the way the program does, clicks its named controls and checks both the
 * table and the project data behind it. The machine list stays open as an application window. The
 * other lists run modally, so a handler for the dialog is registered with OnNextDialog before the
 * call that opens it, and that call returns only once the handler has closed it. Message boxes are
 * modal too: their answers are queued with AnswerNextMessage or ClickAndAnswer before the click
 * that raises them, and they are used in the order the boxes appear.
 */
#include "listtesthelpers.h"
#include "machine.h"
#include "machinecontainer.h"
#include "project.h"
#include "sequence.h"
#include "uifixture.h"

#include "common/graph.h"
#include "common/printtarget.h"
#include "lists/dialogmachineproperties.h"
#include "lists/dialogmachinesequenceproperties.h"
#include "lists/dialogprgmachinekeyproperties.h"
#include "lists/dialogprjelementlist.h"
#include "lists/dialogprogramproperties.h"
#include "lists/dialogsequencegroupproperties.h"
#include "lists/dialogsequenceproperties.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

class ElementListTest : public Fixture
{
protected:
    // Opens the list through the main window's action, as a user would, then fetches the window
    // the application keeps for that slot. It uses EXPECT rather than ASSERT because gtest's
    // ASSERT macros need a void function, so callers ASSERT on the returned pointer themselves.
    CDialogPrjElementList* MachineList()
    {
        main->Action(MachineWindow::MachineList)->trigger();
        auto* window = qobject_cast<CDialogPrjElementList*>(app->Window(MachineWindow::MachineList));
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Controls are found by object name, so a renamed control breaks these helpers and
    // ExpectEveryControlNamed alike.
    static QTableWidget* Table(const QWidget* w) { return Find<QTableWidget>(w, "PrjListElementsTable"); }
    static QLineEdit* IdEdit(const QWidget* w) { return Find<QLineEdit>(w, "PrjListIdEdit"); }
    static void SelectRow(const QWidget* w, int row) { Table(w)->selectRow(row); }
    // Types an id and clicks "Add", answering the message box that may come.
    static void Add(const QWidget* w, const QString& id)
    {
        // Any message box that the Add click raises must already have an answer queued, or the
        // modal box would block the test.
        IdEdit(w)->setText(id);
        Click(w, "PrjListAddButton");
    }

    // A machine with two cycles of two phases each, machine cycle 1 on
    // cycle 1, cycle group 1 holding it and machine key 1 starting the group.
    Machine& FilledMachine(quint32 id = 1)
    {
        // Speed and time limits are set before any phase is added, because a phase needs them (see
        // the full build test below).
        Machine& machine = AddMachine(id, QStringLiteral("Mixer"));
        machine.SetMinSpeed(50);
        machine.SetNominalSpeed(200);
        machine.SetMaxSpeed(250);
        machine.SetRpmFactor(1.0f);
        machine.SetMaxTimeAtMaxSpeed(500);
        machine.SetMaxTimeAboveNominal(1000);
        QString error;
        // Create adds to whichever list SetListKind selected last, so every Create is preceded by
        // its kind. Each element is created after the one it refers to: machine cycle 1 uses cycle
        // 1, group 1 holds machine cycle 1, and key 1 starts group 1.
        machine.SetListKind(MachineList::Cycles);
        for (quint32 cycle : {1u, 2u}) {
            EXPECT_TRUE(machine.Create(cycle, error));
            Sequence* created = machine.FindCycle(cycle);
            created->SetSpeed(100);
            EXPECT_TRUE(created->AddPhase(1, error)) << error.toStdString();
            EXPECT_TRUE(created->AddPhase(2, error)) << error.toStdString();
        }
        machine.SetListKind(MachineList::MachineCycles);
        EXPECT_TRUE(machine.Create(1, error));
        machine.FindMachineCycle(1)->SetCycleId(1);
        machine.SetListKind(MachineList::CycleGroups);
        EXPECT_TRUE(machine.Create(1, error));
        machine.FindCycleGroup(1)->SetMachineCycleIds({1});
        machine.SetListKind(MachineList::MachineKeys);
        EXPECT_TRUE(machine.Create(1, error));
        machine.FindMachineKey(1)->SetFunctionCode(1);
        machine.FindMachineKey(1)->SetCycleGroupId(1);
        return machine;
    }
};

TEST_F(ElementListTest, TheMachinesActionOpensTheMachineListWithItsButtons)
{
    // The third argument ends up in the port column as COM3 and COM4.
    AddMachine(1, QStringLiteral("Left mixer"), 3);
    AddMachine(2, QStringLiteral("Right mixer"), 4);
    ASSERT_TRUE(main->Action(MachineWindow::MachineList)->isEnabled());
    CDialogPrjElementList* list = MachineList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("List of machines"));
    EXPECT_EQ(list->GeometryName(), QStringLiteral("DialogMachineList"));
    EXPECT_EQ(ColumnTitles(Table(list)), (QStringList{"ID", "Description", "Machine address", "Communication port"}));
    EXPECT_EQ(Column(Table(list), 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(Table(list), 3), (QStringList{"COM3", "COM4"}));
    // Ids 1 and 2 are taken, so 3 is proposed. The ten-digit mask lets the field hold values
    // beyond the 32-bit id range, which Add then refuses.
    EXPECT_EQ(IdEdit(list)->text(), QStringLiteral("3"));
    EXPECT_EQ(IdEdit(list)->inputMask(), QStringLiteral("9999999999"));
    // The machine list offers add, copy, remove, modify, connect and disconnect, but it has no
    // ordering, selection, final-phase, saving, default or chart controls.
    for (const char* shown : {"PrjListAddButton", "PrjListAddCopyButton", "PrjListRemoveButton", "PrjListModifyButton",
                              "PrjListCurrentButton", "PrjListCurrentOffButton", "PrjListCloseButton"})
        EXPECT_TRUE(Find<QWidget>(list, shown)->isVisible()) << shown;
    for (const char* hidden : {"PrjListUpButton", "PrjListDownButton", "PrjListSelectButton", "PrjListFinalButton",
                               "PrjListSaveButton", "PrjListDefaultButton", "PrjListPrintButton", "PrjListChartGroup"})
        EXPECT_FALSE(Find<QWidget>(list, hidden)->isVisible()) << hidden;
    ExpectEveryControlNamed(list);
}

// Each list kind, opened as the program opens it: title, columns, the ID
// field's digits and next id, the buttons of what the list supports, and
// where the window remembers its place.
TEST_F(ElementListTest, EachListKindShowsItsTitleColumnsAndButtons)
{
    // FilledMachine holds cycles 1 and 2, each with phases 1 and 2, plus machine cycle 1, group 1
    // and key 1. That data fixes each case's proposed id below: 3 for cycles and phases, 2 for
    // groups, keys and machine cycles.
    Machine& machine = FilledMachine();
    machine.SetSpeedUnit(0);
    struct Case
    {
        std::function<void()> open;
        QString title;
        QStringList columns;
        QString nextId;
        int digits;
        QString geometry;
        bool movesAndHasChart;
    };
    // Only the phase list can move rows, mark a final phase, print and show a chart;
    // movesAndHasChart checks those five controls together.
    const Case cases[] = {
        {[&] { RunKeyFunctionList(project.Machines(), main.get()); },
         "List of machine keys functions",
         {"ID", "Description"},
         "11",
         3,
         "DialogDefMachineKeyList",
         false},
        {[&] { RunMachineList(machine, MachineList::Cycles, main.get()); },
         "List of cycles",
         {"ID", "Description", "Speed (RPM)", "Total time (sec)", "Clamping force (kg)"},
         "3",
         10,
         "DialogSequenceList",
         false},
        {[&] { RunMachineList(machine, MachineList::CycleGroups, main.get()); },
         "List of cycle groups",
         {"ID", "Description", "Machine cycles"},
         "2",
         10,
         "DialogSequenceGroupList",
         false},
        {[&] { RunMachineList(machine, MachineList::MachineKeys, main.get()); },
         "List of machine keys",
         {"ID", "Description", "Function"},
         "2",
         3,
         "DialogMachineKeyList",
         false},
        {[&] { RunMachineList(machine, MachineList::MachineCycles, main.get()); },
         "List of machine cycles",
         {"ID", "Description", "Cycle assigned"},
         "2",
         3,
         "DialogMachineSequenceList",
         false},
        {[&] { RunPhaseList(*machine.FindCycle(1), main.get()); },
         "List of cycle phases",
         {"ID", "Description", "Speed", "Duration", "Final"},
         "3",
         10,
         "DialogProgramList",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        bool opened = false;
        // The handler is registered before c.open() because open runs the list modally. The flag
        // proves the handler ran before open returned, which happens once the Close click inside
        // it ends the dialog.
        OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
            opened = true;
            EXPECT_EQ(list->windowTitle(), c.title);
            EXPECT_EQ(ColumnTitles(Table(list)), c.columns);
            EXPECT_EQ(IdEdit(list)->text(), c.nextId);
            // The mask repeats '9' once per digit, so 3 digits give "999" and 10 give
            // "9999999999".
            EXPECT_EQ(IdEdit(list)->inputMask(), QString(c.digits, QLatin1Char('9')));
            EXPECT_EQ(list->GeometryName(), c.geometry);
            // The connect button belongs to the machine list alone.
            EXPECT_FALSE(Find<QWidget>(list, "PrjListCurrentButton")->isVisible());
            for (const char* button : {"PrjListUpButton", "PrjListDownButton", "PrjListFinalButton",
                                       "PrjListPrintButton", "PrjListChartGroup"})
                EXPECT_EQ(Find<QWidget>(list, button)->isVisible(), c.movesAndHasChart) << button;
            ExpectEveryControlNamed(list);
            Click(list, "PrjListCloseButton");
        });
        c.open();
        EXPECT_TRUE(opened);
    }
}

TEST_F(ElementListTest, AddRefusesInvalidAndTakenIdsAndProposesTheNextFreeOne)
{
    AddMachine(1);
    CDialogPrjElementList* list = MachineList();
    ASSERT_NE(list, nullptr);
    struct Refused
    {
        QString typed;
        QString message;
    };
    // Empty, zero, 4294967295 (the largest 32-bit unsigned value), 9999999999 (beyond 32 bits) and
    // the taken id 1 are each refused. Every refusal leaves the single machine in place.
    for (const Refused& refused :
         {Refused{"", "Invalid ID!"}, Refused{"0", "Invalid ID!"}, Refused{"4294967295", "Invalid ID!"},
          Refused{"9999999999", "Invalid ID!"}, Refused{"1", "ID already existing!"}}) {
        MessageSeen seen;
        AnswerNextMessage(QMessageBox::Ok, &seen);
        Add(list, refused.typed);
        // The message box takes the list's title, so the user can tell which window refused.
        EXPECT_EQ(seen.title, QStringLiteral("List of machines")) << refused.typed.toStdString();
        EXPECT_EQ(seen.text, refused.message) << refused.typed.toStdString();
        // The user is put back on the field, its text selected for retyping.
        EXPECT_EQ(list->focusWidget(), IdEdit(list));
        // (The mask pads the shown text with blanks.)
        EXPECT_EQ(IdEdit(list)->selectedText().trimmed(), IdEdit(list)->text());
        // The mask pads the display with blanks, so a full selection spans displayText, not just
        // the typed digits.
        EXPECT_EQ(IdEdit(list)->selectionLength(), IdEdit(list)->displayText().size());
        EXPECT_EQ(project.Machines().Machines().size(), 1u);
    }
    // None of the refused attempts counts as a change to the project.
    EXPECT_FALSE(project.IsModified());

    // Adding 5 leaves a gap, and the proposal becomes the lowest free id, 2. Adding that proposal
    // then moves it on to 3.
    Add(list, QStringLiteral("5"));
    EXPECT_NE(project.Machines().FindMachine(5), nullptr);
    EXPECT_EQ(Column(Table(list), 0), (QStringList{"1", "5"}));
    EXPECT_EQ(IdEdit(list)->text(), QStringLiteral("2"));
    EXPECT_TRUE(project.IsModified());
    Add(list, IdEdit(list)->text());
    EXPECT_EQ(IdEdit(list)->text(), QStringLiteral("3"));

    // Deleting machine 2 (listed last, as it was added) frees its id again.
    SelectRow(list, 2);
    // Ok answers the confirmation box; afterwards rows 1 and 5 remain and id 2 is proposed again.
    ClickAndAnswer(list, "PrjListRemoveButton", QMessageBox::Ok);
    EXPECT_EQ(Column(Table(list), 0), (QStringList{"1", "5"}));
    EXPECT_EQ(IdEdit(list)->text(), QStringLiteral("2"));
}

TEST_F(ElementListTest, RemoveAsksFirstAndKeepsWhatAnotherElementUses)
{
    Machine& machine = FilledMachine();
    bool opened = false;
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        opened = true;
        SelectRow(list, 0);
        // Cancel on the confirmation leaves both cycles in the table.
        MessageSeen question = ClickAndAnswer(list, "PrjListRemoveButton", QMessageBox::Cancel);
        EXPECT_EQ(question.title, QStringLiteral("List of cycles"));
        EXPECT_EQ(question.text, QStringLiteral("Delete the selected item?"));
        EXPECT_EQ(Table(list)->rowCount(), 2);

        // Cycle 1 runs in machine cycle 1: the owner refuses, with its reason.
        MessageSeen refusal;
        // Two answers are queued: the first goes to the delete question, the second captures the
        // refusal that follows it.
        AnswerNextMessage(QMessageBox::Ok);
        AnswerNextMessage(QMessageBox::Ok, &refusal);
        Click(list, "PrjListRemoveButton");
        EXPECT_EQ(refusal.text,
                  QStringLiteral("The cycle is already used by one or more machine cycles. Impossible to continue!"));
        EXPECT_EQ(Table(list)->rowCount(), 2);

        SelectRow(list, 1);
        // Cycle 2 is used by nothing, so it goes, and 2 becomes the proposed id again.
        ClickAndAnswer(list, "PrjListRemoveButton", QMessageBox::Ok);
        EXPECT_EQ(Column(Table(list), 0), QStringList{"1"});
        EXPECT_EQ(IdEdit(list)->text(), QStringLiteral("2"));
        Click(list, "PrjListCloseButton");
    });
    RunMachineList(machine, MachineList::Cycles, main.get());
    EXPECT_TRUE(opened);
    // The removal stays in the machine after the modal list has closed.
    EXPECT_EQ(machine.Cycles().size(), 1u);
}

TEST_F(ElementListTest, ActionsOnNoRowAskToSelectAValidItem)
{
    AddMachine(1);
    CDialogPrjElementList* list = MachineList();
    ASSERT_NE(list, nullptr);
    // With no row selected, each action stops at the same message and changes nothing, as the
    // final count shows.
    Table(list)->clearSelection();
    for (const char* button :
         {"PrjListModifyButton", "PrjListRemoveButton", "PrjListAddCopyButton", "PrjListCurrentButton"}) {
        const MessageSeen seen = ClickAndAnswer(list, button);
        EXPECT_EQ(seen.title, QStringLiteral("List of machines")) << button;
        EXPECT_EQ(seen.text, QStringLiteral("Select a valid item!")) << button;
    }
    EXPECT_EQ(project.Machines().Machines().size(), 1u);
}

TEST_F(ElementListTest, PhasesMoveWithinTheCycleAndTheFirstCannotGoUp)
{
    Machine& machine = FilledMachine();
    Sequence& cycle = *machine.FindCycle(1);
    cycle.FindPhase(2)->SetDescription(QStringLiteral("Second"));
    bool opened = false;
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        opened = true;
        SelectRow(list, 0);
        MessageSeen error;
        // The first queued answer takes the box that comes first; the second records the error
        // refusing to move the first row up.
        AnswerNextMessage(QMessageBox::Ok);
        AnswerNextMessage(QMessageBox::Ok, &error);
        Click(list, "PrjListUpButton");
        EXPECT_EQ(error.title, QStringLiteral("List of cycle phases"));
        EXPECT_EQ(error.text, QStringLiteral("Invalid ID!"));

        SelectRow(list, 1);
        // Moving the second row up swaps the phases' places, so the row holding "Second" becomes
        // id 1, as the checks after the dialog show.
        const MessageSeen question = ClickAndAnswer(list, "PrjListUpButton", QMessageBox::Ok);
        EXPECT_EQ(question.text, QStringLiteral("Move the selected item?"));
        EXPECT_EQ(Column(Table(list), 1).first(), QStringLiteral("Second"));
        // The moved phase stays selected.
        EXPECT_EQ(Table(list)->currentRow(), 0);

        SelectRow(list, 1);
        // Final marks the row now at the bottom, shown as "Yes" in the last column and as
        // FinalPhase on phase 2.
        Click(list, "PrjListFinalButton");
        EXPECT_EQ(Column(Table(list), 4), (QStringList{"", "Yes"}));
        Click(list, "PrjListCloseButton");
    });
    RunPhaseList(cycle, main.get());
    EXPECT_TRUE(opened);
    EXPECT_EQ(cycle.FindPhase(1)->Description(), QStringLiteral("Second"));
    EXPECT_TRUE(cycle.FindPhase(2)->FinalPhase());
}

TEST_F(ElementListTest, SelectModeOffersOnlyTheChoiceAndReturnsTheChosenId)
{
    AddMachine(1);
    AddMachine(7);
    // SelectFromList lists whatever kind the container is set to, so it is set to machines first.
    project.Machines().SetListKind(ContainerList::Machines);
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        EXPECT_TRUE(Find<QWidget>(list, "PrjListSelectButton")->isVisible());
        for (const char* hidden : {"PrjListIdEdit", "PrjListAddButton", "PrjListAddCopyButton", "PrjListRemoveButton",
                                   "PrjListModifyButton", "PrjListFinalButton", "PrjListCurrentButton"})
            EXPECT_FALSE(Find<QWidget>(list, hidden)->isVisible()) << hidden;
        // Row 1 holds machine 7, since machines are listed in the order they were added.
        SelectRow(list, 1);
        Click(list, "PrjListSelectButton");
    });
    EXPECT_EQ(SelectFromList(project.Machines(), QString(), main.get()), std::optional<quint32>(7));

    // A double-click selects too; closing otherwise selects nothing.
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        SelectRow(list, 0);
        // The double-click signal is emitted directly on the cell in column 1 of row 0, the
        // description of machine 1.
        emit Table(list)->itemDoubleClicked(Table(list)->item(0, 1));
    });
    EXPECT_EQ(SelectFromList(project.Machines(), QString(), main.get()), std::optional<quint32>(1));
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) { Click(list, "PrjListCloseButton"); });
    // Closing without choosing yields an empty optional rather than an id.
    EXPECT_EQ(SelectFromList(project.Machines(), QString(), main.get()), std::nullopt);
}

TEST_F(ElementListTest, KeysAddRemoveAndEditTheSelectedRow)
{
    AddMachine(1);
    CDialogPrjElementList* list = MachineList();
    ASSERT_NE(list, nullptr);
    // Insert adds the proposed id, 2, without clicking Add, after which 3 is proposed.
    QTest::keyClick(Table(list), Qt::Key_Insert);
    EXPECT_NE(project.Machines().FindMachine(2), nullptr);
    EXPECT_EQ(IdEdit(list)->text(), QStringLiteral("3"));

    SelectRow(list, 1);
    bool edited = false;
    OnNextDialog<CDialogMachineProperties>([&](CDialogMachineProperties* dialog) {
        edited = true;
        EXPECT_EQ(Find<QLineEdit>(dialog, "MachIdEdit")->text(), QStringLiteral("2"));
        Find<QLineEdit>(dialog, "MachDescriptionEdit")->setText(QStringLiteral("Renamed"));
        Click(dialog, "MachOkButton");
    });
    // Return opens the properties dialog for the selected row, and the handler's rename shows in
    // the table once that dialog closes.
    QTest::keyClick(Table(list), Qt::Key_Return);
    EXPECT_TRUE(edited);
    EXPECT_EQ(project.Machines().FindMachine(2)->Description(), QStringLiteral("Renamed"));
    EXPECT_EQ(Table(list)->item(1, 1)->text(), QStringLiteral("Renamed"));

    SelectRow(list, 1);
    // Delete asks the same question as the remove button: Cancel keeps machine 2 and Ok removes
    // it.
    AnswerNextMessage(QMessageBox::Cancel);
    QTest::keyClick(Table(list), Qt::Key_Delete);
    EXPECT_NE(project.Machines().FindMachine(2), nullptr);
    AnswerNextMessage(QMessageBox::Ok);
    QTest::keyClick(Table(list), Qt::Key_Delete);
    EXPECT_EQ(project.Machines().FindMachine(2), nullptr);
}

TEST_F(ElementListTest, ConnectMakesTheMachineCurrentAndOpensItsPort)
{
    AddMachine(1, QStringLiteral("Left mixer"), 3);
    CDialogPrjElementList* list = MachineList();
    ASSERT_NE(list, nullptr);
    SelectRow(list, 0);
    // Connecting makes the machine current, updates the main window's label and opens the link on
    // the machine's port 3, which is the last call the link records.
    Click(list, "PrjListCurrentButton");
    EXPECT_EQ(project.Machines().CurrentMachineId(), 1u);
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Left mixer ]"));
    ASSERT_FALSE(link->calls.empty());
    EXPECT_TRUE(link->calls.back().open);
    EXPECT_EQ(link->calls.back().port, 3);
    // Connecting is no change to the project.
    EXPECT_FALSE(project.IsModified());

    SelectRow(list, 0);
    // Disconnecting clears the current machine back to NoMachine, and the label shows that no
    // machine is connected.
    Click(list, "PrjListCurrentOffButton");
    EXPECT_EQ(project.Machines().CurrentMachineId(), MachineContainer::NoMachine);
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ No machine ]"));
}

TEST_F(ElementListTest, KeyFunctionsWaitUntilTheMachineListIsClosed)
{
    ASSERT_TRUE(main->Action(VarenMix::ActionId::KeyFunctions)->isEnabled());
    CDialogPrjElementList* list = MachineList();
    ASSERT_NE(list, nullptr);
    MessageSeen seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    // While the machine list is open, the key function list will not open, because both lists are
    // shown in a window of the same class; the action just warns instead.
    main->Action(VarenMix::ActionId::KeyFunctions)->trigger();
    EXPECT_EQ(seen.title, QStringLiteral("VarenMIX"));
    EXPECT_EQ(seen.text, QStringLiteral("Close the machine list window!"));

    // Once it is closed the key functions open; the machine list, shown
    // again, lists machines again.
    Click(list, "PrjListCloseButton");
    bool opened = false;
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* keys) {
        opened = true;
        EXPECT_EQ(keys->windowTitle(), QStringLiteral("List of machine keys functions"));
        Click(keys, "PrjListCloseButton");
    });
    main->Action(VarenMix::ActionId::KeyFunctions)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(MachineList()->windowTitle(), QStringLiteral("List of machines"));
    // The earlier pointer still sees the machine list's four columns, not the two of the key
    // function list.
    EXPECT_EQ(ColumnTitles(Table(list)).size(), 4);
}

TEST_F(ElementListTest, NewProjectShowsTheMachineListWhenTheSettingSaysSo)
{
    for (bool automatic : {false, true}) {
        // Windows are closed first so that a list shown in the previous round cannot count for
        // this one.
        app->CloseAllWindows();
        WriteSetting(QStringLiteral("Settings/AutomaticMachineList"), automatic);
        main->Action(VarenMix::ActionId::New)->trigger();
        const CDialogEx* list = app->Window(MachineWindow::MachineList);
        EXPECT_EQ(list != nullptr && list->isVisible(), automatic) << automatic;
    }
}

TEST_F(ElementListTest, ThePhaseListDrawsTheCycleChartAfterEveryChangeAndPrintsIt)
{
    Machine& machine = FilledMachine();
    Sequence& cycle = *machine.FindCycle(1);
    const QString pdf = PathOf(QStringLiteral("chart.pdf"));
    // The chart prints to a PDF file in the test folder. The target is removed once the list has
    // closed, and a non-empty file shows that the print wrote output.
    InstallPrintTarget(std::make_unique<PdfFileTarget>(pdf));
    bool opened = false;
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        opened = true;
        const CGraph* chart = list->Chart();
        ASSERT_NE(chart, nullptr);
        EXPECT_TRUE(chart->HasContent());
        // Two phases of 0.02 s at 50, with the ramps to and from them.
        EXPECT_EQ(chart->Caption(), QStringLiteral("Cycle duration = 0.54  (sec)"));
        Add(list, QStringLiteral("3"));
        EXPECT_EQ(chart->Caption(), QStringLiteral("Cycle duration = 0.56  (sec)"));
        Click(list, "PrjListPrintButton");
        Click(list, "PrjListCloseButton");
    });
    RunPhaseList(cycle, main.get());
    InstallPrintTarget(nullptr);
    EXPECT_TRUE(opened);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(ElementListTest, SaveStoresTheSelectedCyclesInTheLocalTables)
{
    Machine& machine = FilledMachine();
    // LOCALDIR points the local tables at the test folder while the list runs, and it is unset
    // once the list returns.
    qputenv("LOCALDIR", folder.path().toLocal8Bit());
    bool opened = false;
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        opened = true;
        // Saving is offered only where the local tables are managed.
        EXPECT_FALSE(Find<QWidget>(list, "PrjListSaveButton")->isVisible());
        WriteSetting(QStringLiteral("Settings/DatabaseManagement"), true);
        // The setting is read when the list refreshes, so the save button appears only after
        // Refresh.
        list->Refresh();
        ASSERT_TRUE(Find<QWidget>(list, "PrjListSaveButton")->isVisible());
        Table(list)->clearSelection();
        EXPECT_EQ(ClickAndAnswer(list, "PrjListSaveButton").text, QStringLiteral("Select a valid item!"));
        SelectRow(list, 1);
        MessageSeen machineSaved;
        MessageSeen cycleSaved;
        // Saving raises two boxes in a row, both titled after the list; each gets its own queued
        // answer.
        AnswerNextMessage(QMessageBox::Ok, &machineSaved);
        AnswerNextMessage(QMessageBox::Ok, &cycleSaved);
        Click(list, "PrjListSaveButton");
        EXPECT_EQ(machineSaved.title, QStringLiteral("List of cycles"));
        EXPECT_EQ(cycleSaved.title, QStringLiteral("List of cycles"));
        Click(list, "PrjListCloseButton");
    });
    RunMachineList(machine, MachineList::Cycles, main.get());
    qunsetenv("LOCALDIR");
    EXPECT_TRUE(opened);
    // The saved cycles end up in the mixer/sequence.db file under that folder.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("mixer/sequence.db"))));
}

// The whole way of a technician: a machine, its cycle with two phases, a
// machine cycle, a cycle group and a machine key, all made and filled in
// through the lists and their dialogs; the project then saves and reopens
// with the machine unchanged.
TEST_F(ElementListTest, AMachineIsBuiltEntirelyThroughTheListsAndSurvivesSaving)
{
    ASSERT_EQ(users.Logon(QStringLiteral("Laboratory"), QStringLiteral("brasko")),
              CUsersContainer::LogonResult::Accepted);
    CDialogPrjElementList* machines = MachineList();
    ASSERT_NE(machines, nullptr);
    // With no machines yet, Add takes the proposed id 1, which the next line looks up.
    Click(machines, "PrjListAddButton");
    Machine* machine = project.Machines().FindMachine(1);
    ASSERT_NE(machine, nullptr);
    // The cycle parameters have a dialog of their own; a phase needs them.
    machine->SetMinSpeed(50);
    machine->SetNominalSpeed(200);
    machine->SetMaxSpeed(250);
    machine->SetRpmFactor(1.0f);
    machine->SetMaxTimeAtMaxSpeed(500);
    machine->SetMaxTimeAboveNominal(1000);

    // In a list: adds the proposed element and edits it with steps.
    auto addAndEdit = [](CDialogPrjElementList* list, auto steps) {
        Click(list, "PrjListAddButton");
        Table(list)->selectRow(Table(list)->rowCount() - 1);
        using Dialog = std::remove_pointer_t<typename decltype(std::function(steps))::argument_type>;
        OnNextDialog<Dialog>(steps);
        Click(list, "PrjListModifyButton");
    };
    // Registers a handler that runs steps on the nested list and then closes it; only after that
    // does it click the button that opens the list modally.
    auto inList = [](QDialog* dialog, const char* button, std::function<void(CDialogPrjElementList*)> steps) {
        OnNextDialog<CDialogPrjElementList>([steps](CDialogPrjElementList* list) {
            steps(list);
            Click(list, "PrjListCloseButton");
        });
        Click(dialog, button);
    };

    Table(machines)->selectRow(0);
    // The handlers nest: each dialog's handler registers the next one before clicking the button
    // that opens it, so the whole build happens inside the single Modify click below.
    OnNextDialog<CDialogMachineProperties>([&](CDialogMachineProperties* properties) {
        Find<QLineEdit>(properties, "MachDescriptionEdit")->setText(QStringLiteral("Test mixer"));
        inList(properties, "MachCyclesButton", [&](CDialogPrjElementList* cycles) {
            addAndEdit(cycles, [&](CDialogSequenceProperties* cycle) {
                Find<QLineEdit>(cycle, "SeqDescriptionEdit")->setText(QStringLiteral("Paste"));
                Find<QLineEdit>(cycle, "SeqSpeedEdit")->setText(QStringLiteral("150"));
                inList(cycle, "SeqPhasesButton", [](CDialogPrjElementList* phases) {
                    // The Add button and the Insert key each add one phase, ids 1 and 2; the
                    // second is then marked final.
                    Click(phases, "PrjListAddButton");
                    QTest::keyClick(Table(phases), Qt::Key_Insert);
                    Table(phases)->selectRow(1);
                    Click(phases, "PrjListFinalButton");
                });
                // The cycle's OK warns when the phases do not fill its total time, and that box is
                // answered Ok.
                AnswerNextMessage(QMessageBox::Ok); // the total time is not used up
                Click(cycle, "SeqOkButton");
            });
        });
        inList(properties, "MachMachineCyclesButton", [&](CDialogPrjElementList* machineCycles) {
            addAndEdit(machineCycles, [](CDialogMachineSequenceProperties* machineCycle) {
                Find<QComboBox>(machineCycle, "MsqCycleCombo")->setCurrentIndex(1);
                Click(machineCycle, "MsqOkButton");
            });
        });
        inList(properties, "MachCycleGroupsButton", [&](CDialogPrjElementList* groups) {
            addAndEdit(groups, [](CDialogSequenceGroupProperties* group) {
                Find<QLineEdit>(group, "GrpDescriptionEdit")->setText(QStringLiteral("Pastes"));
                Find<QListWidget>(group, "GrpMachineCyclesList")->item(0)->setCheckState(Qt::Checked);
                Click(group, "GrpOkButton");
            });
        });
        inList(properties, "MachMachineKeysButton", [&](CDialogPrjElementList* keys) {
            addAndEdit(keys, [](CDialogPrgMachineKeyProperties* key) {
                auto* functions = Find<QComboBox>(key, "KeyFunctionCombo");
                functions->setCurrentIndex(functions->findText(QStringLiteral("Group of cycles")));
                Find<QComboBox>(key, "KeyGroupCombo")->setCurrentIndex(1);
                Click(key, "KeyOkButton");
            });
        });
        Click(properties, "MachOkButton");
    });
    Click(machines, "PrjListModifyButton");
    // Every registered dialog and message handler must have been used; one left over means a
    // dialog never opened.
    ExpectNoPendingModal();

    machine = project.Machines().FindMachine(1);
    EXPECT_EQ(Table(machines)->item(0, 1)->text(), QStringLiteral("Test mixer"));
    ASSERT_EQ(machine->Cycles().size(), 1u);
    const Sequence& cycle = *machine->Cycles().front();
    EXPECT_EQ(cycle.Description(), QStringLiteral("Paste"));
    EXPECT_EQ(cycle.Speed(), 150);
    ASSERT_EQ(cycle.Phases().size(), 2u);
    EXPECT_TRUE(cycle.Phases().back()->FinalPhase());
    ASSERT_EQ(machine->MachineCycles().size(), 1u);
    EXPECT_EQ(machine->MachineCycles().front()->CycleId(), 1u);
    ASSERT_EQ(machine->CycleGroups().size(), 1u);
    EXPECT_EQ(machine->CycleGroups().front()->MachineCycleIds(), std::vector<quint32>{1});
    ASSERT_EQ(machine->MachineKeys().size(), 1u);
    // The key's function text joins the chosen function with the description of its group.
    EXPECT_EQ(machine->MachineKeys().front()->FunctionText(), QStringLiteral("Group of cycles - Pastes"));
    EXPECT_TRUE(project.IsModified());

    // A copy of the built machine is kept, so that the comparison after reopening checks it
    // against data that does not come from the reloaded project.
    const Machine built(*machine);
    QString error;
    ASSERT_TRUE(project.SaveAs(PathOf(QStringLiteral("built.vmp")), error)) << error.toStdString();
    ASSERT_TRUE(project.Open(PathOf(QStringLiteral("built.vmp"))).ok);
    ASSERT_NE(project.Machines().FindMachine(1), nullptr);
    // The reopened machine must equal the copy in every part that Machine's equality compares.
    EXPECT_TRUE(*project.Machines().FindMachine(1) == built);
}

} // namespace
