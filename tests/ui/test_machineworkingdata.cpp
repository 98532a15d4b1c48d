/*
 * Exercises the machine working data dialog on a machine whose speeds and two point lines are set
 * in SetUp. Tests either edit a copy of the machine directly, or go through RunMachineWorkingData
 * with steps given to OnNextDialog, which run while the dialog is modal. Results are compared with
 * the untouched fixture machine. The tests cover charts rescaling when a point field is left, the
 * speed line being editable only with automatic speed, range checks that refuse OK and change
 * nothing, and OK keeping the typed values.
 */
#include "listtesthelpers.h"
#include "machine.h"
#include "uifixture.h"

#include "common/graph.h"
#include "config/dialogmachineworkingdata.h"
#include "shell/varenmix.h"

#include <QCheckBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

class MachineWorkingDataTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        machine = &AddMachine(1, QStringLiteral("Mixer"));
        machine->SetMinSpeed(20);
        machine->SetNominalSpeed(200);
        machine->SetMaxSpeed(250);
        machine->SetLine0({0, 100, 40, 300});
        machine->SetLine1({10, 50, 80, 150});
    }
    Machine* machine = nullptr;
};

TEST_F(MachineWorkingDataTest, ChartsFollowThePointFieldsWhenTheyAreLeft)
{
    Machine copy(*machine);
    CDialogMachineWorkingData dialog(copy, main.get());
    dialog.show();
    ExpectEveryControlNamed(&dialog);
    // Lines 0 and 1 share a chart, scaled by the largest values of both.
    EXPECT_EQ(dialog.LinesChart().Tracings().size(), 2u);
    EXPECT_DOUBLE_EQ(dialog.LinesChart().XRange(), 80.0);
    EXPECT_DOUBLE_EQ(dialog.LinesChart().YRange(), 300.0);

    Find<QLineEdit>(&dialog, "MacWrkR1P2YEdit")->setText(QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(dialog.LinesChart().YRange(), 300.0); // not yet left
    // Emitting editingFinished stands for leaving the field; only then does the chart take the
    // 500.
    emit Find<QLineEdit>(&dialog, "MacWrkR1P2YEdit")->editingFinished();
    EXPECT_DOUBLE_EQ(dialog.LinesChart().YRange(), 500.0);

    Find<QLineEdit>(&dialog, "MacWrkR4P2XEdit")->setText(QStringLiteral("1000"));
    emit Find<QLineEdit>(&dialog, "MacWrkR4P2XEdit")->editingFinished();
    EXPECT_DOUBLE_EQ(dialog.Line4Chart().XRange(), 1000.0);
}

TEST_F(MachineWorkingDataTest, TheSpeedLineIsEditableOnlyWithAutomaticSpeed)
{
    Machine copy(*machine);
    CDialogMachineWorkingData dialog(copy, main.get());
    dialog.show();
    auto* automatic = Find<QCheckBox>(&dialog, "MacWrkAutomaticVelocityCheckBox");
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(&dialog, "MacWrkR3P1XEdit")->isEnabled());
    automatic->setChecked(true);
    EXPECT_TRUE(Find<QLineEdit>(&dialog, "MacWrkR3P1XEdit")->isEnabled());
}

TEST_F(MachineWorkingDataTest, TheMachinesChecksRefuseOkAndChangeNothing)
{
    struct Case
    {
        const char* field;
        const char* text;
        bool automatic;
        const char* message;
    };
    // Each case puts one field out of its range; automatic speed is switched on where the field
    // can only be edited with it.
    const Case cases[] = {
        {"MacWrkR0P2YEdit", "70000", false, "Invalid value. Enter a value within the range 0~65535"},
        {"MacWrkR3P1XEdit", "40", true, "Invalid value. Enter a value within the range 50~6000"},
        {"MacWrkR3P2YEdit", "210", true, "Invalid value. Enter a value within the range 20.00~200.00"},
        {"MacWrkOpeningStepsEdit", "256", false, "Invalid value. Enter a value within the range (0~255)"},
    };
    for (const Case& c : cases) {
        Machine edited(*machine);
        bool refused = false;
        OnNextDialog<CDialogMachineWorkingData>([&](CDialogMachineWorkingData* dialog) {
            Find<QCheckBox>(dialog, "MacWrkAutomaticVelocityCheckBox")->setChecked(c.automatic);
            Find<QLineEdit>(dialog, "MacWrkR3P1YEdit")->setText(QStringLiteral("100"));
            Find<QLineEdit>(dialog, c.field)->setText(QString::fromLatin1(c.text));
            const MessageSeen seen = ClickAndAnswer(dialog, "MacWrkOkButton");
            EXPECT_EQ(seen.title, QStringLiteral("Machine operating data"));
            EXPECT_EQ(seen.text, QString::fromLatin1(c.message));
            // The refused field gets the focus back, so the user can correct it at once.
            EXPECT_EQ(dialog->focusWidget(), Find<QWidget>(dialog, c.field)) << c.field;
            // If the dialog is still visible after the message, OK was refused.
            refused = dialog->isVisible();
        });
        // The run does not report accepted values, and the edited copy must still equal the
        // original machine.
        EXPECT_FALSE(RunMachineWorkingData(edited, main.get()));
        EXPECT_TRUE(refused) << c.field;
        EXPECT_TRUE(edited == *machine) << c.field;
    }
}

TEST_F(MachineWorkingDataTest, OkKeepsTheValuesTyped)
{
    Machine edited(*machine);
    OnNextDialog<CDialogMachineWorkingData>([&](CDialogMachineWorkingData* dialog) {
        Find<QLineEdit>(dialog, "MacWrkEncoder3Edit")->setText(QStringLiteral("12"));
        Find<QLineEdit>(dialog, "MacWrkR4P1YEdit")->setText(QStringLiteral("7"));
        Find<QCheckBox>(dialog, "MacWrkOption5CheckBox")->setChecked(true);
        Find<QCheckBox>(dialog, "MacWrkPullOutPlateCheckBox")->setChecked(true);
        Click(dialog, "MacWrkOkButton");
    });
    EXPECT_TRUE(RunMachineWorkingData(edited, main.get()));
    EXPECT_EQ(edited.EncoderParameter3(), 12);
    EXPECT_FLOAT_EQ(edited.Line4()[1], 7.0f);
    EXPECT_TRUE(edited.OptionFlag(MachineOption::TrimmerReading));
    EXPECT_TRUE(edited.PullOutPlateEnabled());
    // OK must keep the machine's cycles.
    EXPECT_EQ(edited.Cycles().size(), machine->Cycles().size());
}

} // namespace
