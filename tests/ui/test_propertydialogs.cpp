/*
 * Opens each property dialog of the machine lists on a copy of a model element, types into its
 * named fields and presses its buttons. It then checks the refusal messages, the values written
 * back, and that an unchanged dialog leaves its element equal to the original. The fixture builds
 * one machine with a speed factor and a speed envelope, one cycle and one phase, so range checks
 * and unit conversions have known numbers. ExpectRefusal bundles the checks made when OK is
 * refused. The port tests point the dialog at links in the temporary folder through MIXPORTDIR and
 * clear it afterwards.
 */
#include "defmachinekeyfunction.h"
#include "listtesthelpers.h"
#include "machine.h"
#include "machinecontainer.h"
#include "prgmachinekey.h"
#include "sequence.h"
#include "sequencegroup.h"
#include "uifixture.h"
#include "userscontainer.h"

#include "lists/dialogcomselection.h"
#include "lists/dialogdefmachinekeyproperties.h"
#include "lists/dialogmachineproperties.h"
#include "lists/dialogmachinesequenceproperties.h"
#include "lists/dialogprgmachinekeyproperties.h"
#include "lists/dialogprjelementlist.h"
#include "lists/dialogprogramproperties.h"
#include "lists/dialogsequencegroupproperties.h"
#include "lists/dialogsequenceproperties.h"
#include "shell/varenmix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

// The shared start of the range messages; each check appends the range, with or without
// parentheses as that check expects.
const QString RangePrefix = QStringLiteral("Invalid value. Enter a value within the range ");

class PropertyDialogTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        machine = &AddMachine(1, QStringLiteral("Mixer"));
        // Speeds of 50..250 with the nominal at 200; above it a phase may
        // run 10 s at 250, falling to 20 s at 200. The factor makes the
        // shown speeds differ from the stored ones.
        machine->SetRpmFactor(0.5f);
        machine->SetMinSpeed(50);
        machine->SetNominalSpeed(200);
        machine->SetMaxSpeed(250);
        // Times are in units of 0.02 s, as the phase test reads 2,5 s back as 125: 500 is 10 s and
        // 1000 is 20 s.
        machine->SetMaxTimeAtMaxSpeed(500);
        machine->SetMaxTimeAboveNominal(1000);
        machine->SetListKind(MachineList::Cycles);
        QString error;
        // Under the Cycles list kind, Create adds cycle 1; AddPhase then gives that cycle phase 1.
        ASSERT_TRUE(machine->Create(1, error));
        cycle = machine->FindCycle(1);
        cycle->SetSpeed(100);
        ASSERT_TRUE(cycle->AddPhase(1, error)) << error.toStdString();
    }

    // Clicks OK expecting a refusal: its message, the field with the focus
    // and its text selected, and the dialog still open.
    static void ExpectRefusal(QDialog* dialog, const char* okButton, const QString& message, const char* field)
    {
        // ClickAndAnswer clicks the button, answers the message box and returns what it showed;
        // the box is expected to carry the dialog's own title.
        const MessageSeen seen = ClickAndAnswer(dialog, okButton);
        EXPECT_EQ(seen.title, dialog->windowTitle());
        EXPECT_EQ(seen.text, message);
        auto* edit = Find<QLineEdit>(dialog, field);
        EXPECT_EQ(dialog->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_TRUE(dialog->isVisible());
    }

    // Set in SetUp; they point into the fixture's project and are the originals the tests copy.
    Machine* machine = nullptr;
    Sequence* cycle = nullptr;
};

TEST_F(PropertyDialogTest, PhaseSpeedsAreCheckedAgainstTheMachineAndShownInItsUnit)
{
    // The dialog edits a copy, so the cycle's own phase stays as SetUp made it.
    Program copy(*cycle->FindPhase(1));
    CDialogProgramProperties dialog(copy, main.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Phase properties"));
    auto* speed = Find<QLineEdit>(&dialog, "PrgSpeedEdit");
    auto* duration = Find<QLineEdit>(&dialog, "PrgDurationEdit");
    EXPECT_EQ(speed->text(), QStringLiteral("100.00")); // 50 at a factor of 0.5
    EXPECT_EQ(Find<QLabel>(&dialog, "PrgSpeedEditLabel")->text(), QStringLiteral("Speed (RPM)"));
    ExpectEveryControlNamed(&dialog);

    speed->setText(QStringLiteral("600"));
    // The plain range is the stored 50..250 shown at a factor of 0.5, so 100.00..500.00; 600 lies
    // above it.
    ExpectRefusal(&dialog, "PrgOkButton", RangePrefix + QStringLiteral("(100.00~500.00)"), "PrgSpeedEdit");
    // Above nominal for 15 s: the machine's envelope allows 225 at most.
    speed->setText(QStringLiteral("480"));
    duration->setText(QStringLiteral("15"));
    // 15 s lies halfway between 10 s and 20 s, so the allowed stored speed is halfway between 250
    // and 200, 225, shown as 450; 480 is refused. This message has no parentheses around the
    // range.
    ExpectRefusal(&dialog, "PrgOkButton", RangePrefix + QStringLiteral("100.00~450.00"), "PrgSpeedEdit");

    // Counter-clockwise is a negative speed of the same magnitude.
    speed->setText(QStringLiteral("-300"));
    // The decimal comma is accepted: 2.5 s is 125 units of 0.02 s. The shown -300 is stored as
    // -150, and its magnitude, 150 stored, fits the envelope.
    duration->setText(QStringLiteral("2,5"));
    Click(&dialog, "PrgOkButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(copy.Speed(), -150);
    EXPECT_EQ(copy.Duration(), 125);
}

TEST_F(PropertyDialogTest, DefaultButtonsShowDefaultsThatOnlyOkApplies)
{
    Sequence copy(*cycle);
    copy.SetClampingForce(300);
    copy.SetTotalTime(2000);
    {
        CDialogSequenceProperties dialog(copy, main.get());
        dialog.show();
        // The default button fills the fields only; the copy keeps 300 until OK is pressed.
        Click(&dialog, "SeqDefaultButton");
        EXPECT_EQ(Find<QLineEdit>(&dialog, "SeqClampingEdit")->text(), QStringLiteral("70"));
        EXPECT_EQ(Find<QLineEdit>(&dialog, "SeqTotalTimeEdit")->text(), QStringLiteral("15.00"));
        EXPECT_EQ(copy.ClampingForce(), 300);
        Click(&dialog, "SeqCancelButton");
    }
    // Cancel wrote nothing back.
    EXPECT_EQ(copy.ClampingForce(), 300);
    {
        CDialogSequenceProperties dialog(copy, main.get());
        dialog.show();
        Click(&dialog, "SeqDefaultButton");
        AnswerNextMessage(QMessageBox::Ok); // the total time is not used up
        Click(&dialog, "SeqOkButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(copy.ClampingForce(), 70);
    // The shown 15.00 s is stored as 750 units of 0.02 s.
    EXPECT_EQ(copy.TotalTime(), 750);

    Program phase(*cycle->FindPhase(1));
    phase.SetSkipPhase(true);
    CDialogProgramProperties dialog(phase, main.get());
    // The dialog is never shown; the default button still clears the check box while the phase
    // keeps its flag.
    Click(&dialog, "PrgDefaultButton");
    EXPECT_FALSE(Find<QCheckBox>(&dialog, "PrgSkipCheck")->isChecked());
    EXPECT_TRUE(phase.SkipPhase());
}

TEST_F(PropertyDialogTest, CycleFieldsKeepTheirRangesAndTheCycleRules)
{
    Sequence copy(*cycle);
    CDialogSequenceProperties dialog(copy, main.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cycle properties"));
    ExpectEveryControlNamed(&dialog);
    // The description field has the focus as soon as the dialog opens.
    EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(&dialog, "SeqDescriptionEdit"));
    auto* clamping = Find<QLineEdit>(&dialog, "SeqClampingEdit");
    clamping->setText(QStringLiteral("500"));
    ExpectRefusal(&dialog, "SeqOkButton", RangePrefix + QStringLiteral("(70~400)"), "SeqClampingEdit");
    clamping->setText(QStringLiteral("80"));
    // The cycle speed may not pass the nominal speed (400 shown).
    Find<QLineEdit>(&dialog, "SeqSpeedEdit")->setText(QStringLiteral("450"));
    // The nominal 200 stored shows as 400 at the 0.5 factor, so 450 passes the nominal speed and
    // is refused.
    ExpectRefusal(&dialog, "SeqOkButton", RangePrefix + QStringLiteral("100.00~400.00"), "SeqSpeedEdit");
    Find<QLineEdit>(&dialog, "SeqSpeedEdit")->setText(QStringLiteral("200"));
    // A total time of 100 s against a phase of 0.02 s breaks the ratio rule.
    Find<QLineEdit>(&dialog, "SeqTotalTimeEdit")->setText(QStringLiteral("100"));
    // The ratio rule is checked only after the fields pass their ranges, and its refusal also
    // leaves the dialog open.
    const MessageSeen rule = ClickAndAnswer(&dialog, "SeqOkButton");
    EXPECT_EQ(rule.text, QStringLiteral("The ratio between the cycle time and the phase time is not acceptable!"));
    EXPECT_TRUE(dialog.isVisible());
}

// Opening a dialog and pressing OK changes nothing: every value survives
// being shown rounded and read back.
TEST_F(PropertyDialogTest, OkWithoutChangesKeepsEveryElementAsItWas)
{
    cycle->SetAcceleration(3); // 1.70 s
    Machine& original = *machine;
    original.SetConfigurationCode(QStringLiteral("ABC"));
    QString error;
    // Each Create under a list kind adds an element, and each links to the one before: machine
    // cycle 4 uses cycle 1, group 2 holds machine cycle 4, and key 9 uses function 1 with group 2,
    // so every dialog shows real cross references.
    original.SetListKind(MachineList::MachineCycles);
    ASSERT_TRUE(original.Create(4, error));
    original.FindMachineCycle(4)->SetCycleId(1);
    original.SetListKind(MachineList::CycleGroups);
    ASSERT_TRUE(original.Create(2, error));
    original.FindCycleGroup(2)->SetMachineCycleIds({4});
    original.SetListKind(MachineList::MachineKeys);
    ASSERT_TRUE(original.Create(9, error));
    original.FindMachineKey(9)->SetFunctionCode(1);
    original.FindMachineKey(9)->SetCycleGroupId(2);

    // Edits a copy through the dialog makeDialog builds, answers one warning when warns is set,
    // and requires OK to accept with no modal left waiting and the copy still equal to the
    // element, so every value survives being shown and read back.
    auto acceptUnchanged = [](auto& element, auto makeDialog, const char* ok, bool warns = false) {
        auto copy = element;
        auto dialog = makeDialog(copy);
        if (warns)
            AnswerNextMessage(QMessageBox::Ok);
        Click(dialog.get(), ok);
        if (dialog->result() != QDialog::Accepted)
            ADD_FAILURE() << ok << " refused";
        ExpectNoPendingModal();
        EXPECT_TRUE(copy == element) << ok;
    };
    QWidget* parent = main.get();
    acceptUnchanged(
        original, [parent](Machine& m) { return std::make_unique<CDialogMachineProperties>(m, parent); },
        "MachOkButton");
    // The cycle's one short phase leaves its total time unused: a warning.
    acceptUnchanged(
        *cycle, [parent](Sequence& s) { return std::make_unique<CDialogSequenceProperties>(s, parent); }, "SeqOkButton",
        true);
    acceptUnchanged(
        *cycle->FindPhase(1), [parent](Program& p) { return std::make_unique<CDialogProgramProperties>(p, parent); },
        "PrgOkButton");
    acceptUnchanged(
        *original.FindMachineCycle(4),
        [parent](MachineSequence& m) { return std::make_unique<CDialogMachineSequenceProperties>(m, parent); },
        "MsqOkButton");
    acceptUnchanged(
        *original.FindCycleGroup(2),
        [parent](SequenceGroup& g) { return std::make_unique<CDialogSequenceGroupProperties>(g, parent); },
        "GrpOkButton");
    acceptUnchanged(
        *original.FindMachineKey(9),
        [parent](PrgMachineKey& k) { return std::make_unique<CDialogPrgMachineKeyProperties>(k, parent); },
        "KeyOkButton");
}

TEST_F(PropertyDialogTest, MachineListsOpenOnTheEditedCopyForUsersWithTheRight)
{
    const char* listButtons[] = {"MachParametersButton",    "MachOperationButton",   "MachCyclesButton",
                                 "MachMachineCyclesButton", "MachCycleGroupsButton", "MachMachineKeysButton"};
    {
        Machine copy(*machine);
        CDialogMachineProperties dialog(copy, main.get());
        dialog.show();
        for (const char* button : listButtons)
            EXPECT_FALSE(Find<QWidget>(&dialog, button)->isVisible()) << button;
    }
    // Logs on a user whose rights make the list buttons visible; before this, every one of them is
    // hidden.
    ASSERT_EQ(users.Logon(QStringLiteral("Laboratory"), QStringLiteral("brasko")),
              CUsersContainer::LogonResult::Accepted);
    Machine copy(*machine);
    CDialogMachineProperties dialog(copy, main.get());
    dialog.show();
    ExpectEveryControlNamed(&dialog);
    for (const char* button : listButtons)
        EXPECT_TRUE(Find<QWidget>(&dialog, button)->isVisible()) << button;
    EXPECT_TRUE(Find<QWidget>(&dialog, "MachParametersButton")->isEnabled());
    EXPECT_TRUE(Find<QWidget>(&dialog, "MachOperationButton")->isEnabled());
    auto* checksum = Find<QLineEdit>(&dialog, "MachChecksumEdit");
    // The checksum field shows the helper's text for the original machine, 10 characters long.
    EXPECT_EQ(checksum->text(), MachinePropertiesChecksumText(*machine));
    EXPECT_EQ(checksum->text().size(), 10);
    const QString before = checksum->text();

    bool opened = false;
    // Answers the cycle list that the button opens: it adds cycle 2 and closes the list.
    OnNextDialog<CDialogPrjElementList>([&](CDialogPrjElementList* list) {
        opened = true;
        EXPECT_EQ(list->windowTitle(), QStringLiteral("List of cycles"));
        Find<QLineEdit>(list, "PrjListIdEdit")->setText(QStringLiteral("2"));
        Click(list, "PrjListAddButton");
        Click(list, "PrjListCloseButton");
    });
    Click(&dialog, "MachCyclesButton");
    EXPECT_TRUE(opened);
    // The list edits the copy: the copy now has 2 cycles while the machine keeps 1, and the
    // checksum text follows the copy.
    EXPECT_EQ(copy.Cycles().size(), 2u);
    EXPECT_EQ(machine->Cycles().size(), 1u);
    EXPECT_NE(checksum->text(), before);

    Find<QLineEdit>(&dialog, "MachAddressEdit")->setText(QStringLiteral("300"));
    // 300 lies outside the address range of 0..255.
    ExpectRefusal(&dialog, "MachOkButton", RangePrefix + QStringLiteral("(0~255)"), "MachAddressEdit");
    // Where cycles are saved to the local tables, they are saved with the
    // machine's settings: the cycle list opens only once those are valid.
    WriteSetting(QStringLiteral("Settings/DatabaseManagement"), true);
    // With the setting on, the cycles button checks the fields first and gives the same refusal as
    // OK.
    ExpectRefusal(&dialog, "MachCyclesButton", RangePrefix + QStringLiteral("(0~255)"), "MachAddressEdit");
}

TEST_F(PropertyDialogTest, MachineCyclesKeysAndGroupsChooseAmongTheMachinesElements)
{
    QString error;
    machine->SetListKind(MachineList::MachineCycles);
    // Machine cycles 1 to 3 are created; group 1 holds machine cycle 2 only.
    for (quint32 id : {1u, 2u, 3u})
        ASSERT_TRUE(machine->Create(id, error));
    machine->SetListKind(MachineList::CycleGroups);
    ASSERT_TRUE(machine->Create(1, error));
    machine->FindCycleGroup(1)->SetDescription(QStringLiteral("Quick"));
    machine->FindCycleGroup(1)->SetMachineCycleIds({2});

    // Members are kept in the order of the machine's list, whatever the
    // order they were checked in.
    SequenceGroup group(*machine->FindCycleGroup(1));
    {
        CDialogSequenceGroupProperties dialog(group, main.get());
        auto* list = Find<QListWidget>(&dialog, "GrpMachineCyclesList");
        ASSERT_EQ(list->count(), 3);
        // Item 1 is machine cycle 2, the group's one member.
        EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(list->accessibleName(), QStringLiteral("Machine cycles"));
        // Checking 3 and then 1 and unchecking 2 gives {1, 3} in list order, not {3, 1} in click
        // order.
        list->item(2)->setCheckState(Qt::Checked);
        list->item(0)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Unchecked);
        Click(&dialog, "GrpOkButton");
    }
    EXPECT_EQ(group.MachineCycleIds(), (std::vector<quint32>{1, 3}));

    MachineSequence machineCycle(*machine->FindMachineCycle(1));
    {
        CDialogMachineSequenceProperties dialog(machineCycle, main.get());
        auto* cycles = Find<QComboBox>(&dialog, "MsqCycleCombo");
        // Machine cycle 1 has no cycle yet; index 1 picks the first cycle, cycle 1.
        EXPECT_EQ(cycles->currentText(), QStringLiteral("No cycle"));
        cycles->setCurrentIndex(1);
        Click(&dialog, "MsqOkButton");
    }
    EXPECT_EQ(machineCycle.CycleId(), 1u);

    // A key names a group only while its function is the group function.
    PrgMachineKey key(machine, 5);
    key.SetFunctionCode(1);
    key.SetCycleGroupId(1);
    CDialogPrgMachineKeyProperties dialog(key, main.get());
    auto* functions = Find<QComboBox>(&dialog, "KeyFunctionCombo");
    auto* groups = Find<QComboBox>(&dialog, "KeyGroupCombo");
    // Function code 1 shows as the group function, so the group combo is enabled and shows group
    // 1.
    EXPECT_EQ(functions->currentText(), QStringLiteral("Group of cycles"));
    EXPECT_EQ(groups->currentText(), QStringLiteral("Quick"));
    EXPECT_TRUE(groups->isEnabled());
    // Choosing Start disables the group combo; after OK the function code is 2 and the group id is
    // the largest quint32.
    functions->setCurrentIndex(functions->findText(QStringLiteral("Start")));
    EXPECT_FALSE(groups->isEnabled());
    Click(&dialog, "KeyOkButton");
    EXPECT_EQ(key.FunctionCode(), 2);
    EXPECT_EQ(key.CycleGroupId(), 4294967295u);
}

TEST_F(PropertyDialogTest, KeyFunctionDescriptionsAreEdited)
{
    // Only the id and the description are checked; the other constructor arguments are not.
    DefMachineKeyFunction function(12, QStringLiteral("Old"), false, 0);
    CDialogDefMachineKeyProperties dialog(function, main.get());
    EXPECT_EQ(Find<QLineEdit>(&dialog, "DefIdEdit")->text(), QStringLiteral("12"));
    ExpectEveryControlNamed(&dialog);
    Find<QLineEdit>(&dialog, "DefDescriptionEdit")->setText(QStringLiteral("Pause"));
    Click(&dialog, "DefOkButton");
    EXPECT_EQ(function.Description(), QStringLiteral("Pause"));
}

TEST_F(PropertyDialogTest, ThePortDialogShowsWhereEachPortLeadsAndTakesAnyNumber)
{
    // A ports folder whose COM3 entry links to a plain file standing for the device.
    const QString ports = PathOf(QStringLiteral("ports"));
    ASSERT_TRUE(QDir().mkpath(ports));
    const QString device = PathOf(QStringLiteral("pty-of-the-mixer"));
    QFile(device).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(device, QDir(ports).filePath(QStringLiteral("COM3"))));
    qputenv("MIXPORTDIR", ports.toLocal8Bit());

    PortSettings chosen;
    {
        // The dialog opens on port 3; baud index 1 shows as 57600 and parity index 2 is read back
        // after OK.
        CDialogComSelection dialog(PortSettings{3, 1, 2, 0, 2}, main.get());
        ExpectEveryControlNamed(&dialog);
        auto* found = Find<QComboBox>(&dialog, "ComPortCombo");
        const int com3 = found->findData(3);
        ASSERT_GE(com3, 0);
        EXPECT_EQ(found->itemText(com3), QStringLiteral("COM3 (") + device + QStringLiteral(")"));
        EXPECT_EQ(found->currentIndex(), com3);
        EXPECT_EQ(Find<QComboBox>(&dialog, "ComBaudCombo")->currentText(), QStringLiteral("57600"));
        // COM250 leads nowhere on any computer, and can still be chosen.
        Find<QSpinBox>(&dialog, "ComPortNumberSpin")->setValue(250);
        EXPECT_EQ(Find<QLabel>(&dialog, "ComDeviceText")->text(), QStringLiteral("COM250 (not present)"));
        EXPECT_EQ(found->currentIndex(), -1);
        Click(&dialog, "ComOkButton");
        chosen = dialog.Settings();
    }
    // Cleared so that later tests do not see the temporary ports folder.
    qunsetenv("MIXPORTDIR");
    EXPECT_EQ(chosen.port, 250);
    EXPECT_EQ(chosen.baudIndex, 1u);
    EXPECT_EQ(chosen.parityIndex, 2u);
}

TEST_F(PropertyDialogTest, ThePortDialogBindsANumberToAUsbAdapterByItsStableName)
{
    const QString ports = PathOf(QStringLiteral("ports"));
    const QString byId = PathOf(QStringLiteral("by-id"));
    ASSERT_TRUE(QDir().mkpath(byId));
    // /dev/null stands in for the adapter's tty.
    const QString stableName = byId + QStringLiteral("/usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), stableName));
    qputenv("MIXPORTDIR", ports.toLocal8Bit());

    // The devices are read from the by-id folder and a sys path in the temporary folder; the one
    // link in by-id is listed as the one adapter.
    CDialogComSelection dialog(PortSettings{9, 3, 0, 0, 2}, SerialDevices({byId, PathOf(QStringLiteral("sys"))}),
                               main.get());
    ExpectEveryControlNamed(&dialog);
    auto* adapters = Find<QComboBox>(&dialog, "ComAdapterCombo");
    ASSERT_EQ(adapters->count(), 1);
    EXPECT_EQ(adapters->itemText(0), QStringLiteral("usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0"));
    auto* unbind = Find<QPushButton>(&dialog, "ComUnbindButton");
    EXPECT_FALSE(unbind->isEnabled());

    // Binding makes COM9 a link to the stable name rather than to the tty it resolves to; the
    // label shows both the resolved target and the adapter's name.
    Click(&dialog, "ComBindButton");
    const QString entry = QDir(ports).filePath(QStringLiteral("COM9"));
    EXPECT_EQ(QFileInfo(entry).symLinkTarget(), stableName);
    EXPECT_EQ(Find<QLabel>(&dialog, "ComDeviceText")->text(), QStringLiteral("COM9 (/dev/null, ") + adapters->itemText(0) + ")");
    EXPECT_GE(Find<QComboBox>(&dialog, "ComPortCombo")->findData(9), 0) << "a bound number is a port found";
    EXPECT_TRUE(unbind->isEnabled());

    // Replacing a binding asks first; No keeps it.
    AnswerNextMessage(QMessageBox::No);
    // COM9 is already bound, so a question comes first; No leaves the link in place.
    Click(&dialog, "ComBindButton");
    EXPECT_TRUE(QFileInfo(entry).isSymLink());

    Click(&dialog, "ComUnbindButton");
    // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is checked too
    // to prove the link itself is gone.
    EXPECT_FALSE(QFileInfo::exists(entry) || QFileInfo(entry).isSymLink());
    EXPECT_FALSE(unbind->isEnabled());
    // Cleared so that later tests do not see the temporary ports folder.
    qunsetenv("MIXPORTDIR");
}

} // namespace
