/*
 * Checks when the cycle parameters may be edited, and how their dialog shows, converts, checks and
 * stores them. A table test calls CycleParametersEditable directly with the write right, the
 * machine's cycles, automatic speed and the DIP switch word. The fixture tests install a switch
 * reader that returns a fixed word, log a user on, and drive CDialogSequenceParameters on a copy
 * of machine 1. The project's machine therefore stays untouched and serves as the reference when a
 * test expects nothing to change.
 */
#include "listtesthelpers.h"
#include "machine.h"
#include "uifixture.h"
#include "userscontainer.h"

#include "config/dialogsequenceparameters.h"
#include "config/machinesettingslock.h"
#include "lists/dialogmachineproperties.h"
#include "shell/varenmix.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace UiTest;

// Gives a mask with only bit flag set: Switch(0) is 1 and Switch(3) is 8. flag must be below 32
// for the shift to be defined on quint32.
constexpr quint32 Switch(int flag)
{
    return 1u << flag;
}

// The machine in its set-up position: DIP switch 6 on, switch 7 off.
constexpr quint32 SetupSwitches = Switch(SetupSwitchOn);

// One editable case and eight refusals, each changing one condition. Switch 6 must be on and
// switch 7 off, and the other bits of the word are ignored.
TEST(CycleParametersLock, EditableOnlyWithTheRightOnAnUnusedMachineInItsSetUpPosition)
{
    struct Case
    {
        const char* what;
        bool mayWrite;
        bool hasCycles;
        bool autoSpeed;
        // An empty optional means no switch word could be read, the case the table names as the
        // status window not being open.
        std::optional<quint32> switches;
        bool editable;
    };
    // The second case sets bits 0 and 7 on top of the set-up word and still expects an edit. This
    // shows that only the two set-up switches are tested, not the whole word.
    const Case cases[] = {
        {"all conditions met", true, false, false, SetupSwitches, true},
        {"other switches do not matter", true, false, false, SetupSwitches | Switch(0) | Switch(7), true},
        {"no write right", false, false, false, SetupSwitches, false},
        {"the machine has cycles", true, true, false, SetupSwitches, false},
        {"automatic speed on", true, false, true, SetupSwitches, false},
        {"status window not open", true, false, false, std::nullopt, false},
        {"switch 6 off", true, false, false, 0u, false},
        {"switch 7 on as well", true, false, false, SetupSwitches | Switch(SetupSwitchOff), false},
        {"only switch 7 on", true, false, false, Switch(SetupSwitchOff), false},
    };
    for (const Case& c : cases) {
        // The state holds no write right; that is passed on its own as the first argument.
        const MachineSettingsState state{c.hasCycles, c.autoSpeed, c.switches};
        EXPECT_EQ(CycleParametersEditable(c.mayWrite, state), c.editable) << c.what;
    }
}

class CycleParametersTest : public Fixture
{
protected:
    // Each test starts with machine 1, named Mixer, and with the switches in the set-up position.
    // The lock is then open, and only the user's rights and the machine's own data decide.
    void SetUp() override
    {
        Fixture::SetUp();
        machine = &AddMachine(1, QStringLiteral("Mixer"));
        SetSwitches(SetupSwitches);
    }
    void TearDown() override
    {
        // The reader is removed before the base teardown, so a later test does not read this
        // fixture's switch word.
        SetDipSwitchReader(nullptr);
        Fixture::TearDown();
    }

    void SetSwitches(std::optional<quint32> switches)
    {
        // The optional is captured by value, so the reader still returns it after SetSwitches has
        // returned. Passing std::nullopt makes every read report no switches.
        SetDipSwitchReader([switches] { return switches; });
    }
    void LogOn(const char* name, const char* password)
    {
        // Being an ASSERT inside a void helper, a refused logon ends only this helper. The calling
        // test goes on with no user logged on.
        ASSERT_EQ(users.Logon(QString::fromLatin1(name), QString::fromLatin1(password)),
                  CUsersContainer::LogonResult::Accepted);
    }
    static QDoubleSpinBox* Speed(QWidget* dialog, const char* name) { return Find<QDoubleSpinBox>(dialog, name); }

    Machine* machine = nullptr;
};

TEST_F(CycleParametersTest, ANewMachineGetsItsParametersAndTheSpeedsFollowTheUnit)
{
    // The Administrator has read and write rights, so with the set-up switches the dialog opens
    // editable.
    LogOn("Administrator", "KLMVtarnEbsol");
    Machine copy(*machine);
    CDialogSequenceParameters dialog(copy, main.get());
    dialog.show();
    ASSERT_TRUE(dialog.IsEditable());
    ExpectEveryControlNamed(&dialog);
    // A new machine shows its RPM factor as zero with six decimals.
    EXPECT_EQ(Find<QLineEdit>(&dialog, "SeqParRPMFactorEdit")->text(), QStringLiteral("0.000000"));

    Find<QLineEdit>(&dialog, "SeqParRPMFactorEdit")->setText(QStringLiteral("0.5"));
    // The comma is accepted as the decimal mark: the stored Hertz factor is 2.5.
    Find<QLineEdit>(&dialog, "SeqParHertzFactorEdit")->setText(QStringLiteral("2,5"));
    // Leaving the factor re-displays the speeds in the new factor.
    Speed(&dialog, "SeqParMaxVelSpinBox")->setValue(400); // speed value 400 * 0.5 = 200
    emit Find<QLineEdit>(&dialog, "SeqParRPMFactorEdit")->editingFinished();
    // The re-display on leaving the factor rewrote the spin, so the test sets 400 again. With
    // factor 0.5 it is stored as a maximum speed of 200, and likewise nominal 300 becomes 150 and
    // minimum 100 becomes 50.
    Speed(&dialog, "SeqParMaxVelSpinBox")->setValue(400);
    Speed(&dialog, "SeqParNomVelSpinBox")->setValue(300);
    Speed(&dialog, "SeqParMinVelSpinBox")->setValue(100);
    // Hertz: the same speed values shown divided by 2.5.
    auto* unit = Find<QComboBox>(&dialog, "SeqParVelUDMComboBox");
    unit->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the test emits it as a user's choice
    // would.
    emit unit->activated(1);
    // In Hertz each speed is shown divided by 2.5: maximum 200 / 2.5 = 80 and minimum 50 / 2.5 =
    // 20.
    EXPECT_DOUBLE_EQ(Speed(&dialog, "SeqParMaxVelSpinBox")->value(), 80.0);
    EXPECT_DOUBLE_EQ(Speed(&dialog, "SeqParMinVelSpinBox")->value(), 20.0);
    Find<QLineEdit>(&dialog, "SeqParMaxTimeMaxVelEdit")->setText(QStringLiteral("10"));
    Find<QLineEdit>(&dialog, "SeqParMaxTimeNomVelEdit")->setText(QStringLiteral("20"));
    Find<QLineEdit>(&dialog, "SeqParPhasesLimitEdit")->setText(QStringLiteral("3"));
    Click(&dialog, "SeqParOkButton");

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(copy.SpeedUnit(), 1u);
    EXPECT_FLOAT_EQ(copy.RpmFactor(), 0.5f);
    EXPECT_FLOAT_EQ(copy.HertzFactor(), 2.5f);
    EXPECT_FLOAT_EQ(copy.MinSpeed(), 50.0f);
    EXPECT_FLOAT_EQ(copy.NominalSpeed(), 150.0f);
    EXPECT_FLOAT_EQ(copy.MaxSpeed(), 200.0f);
    // The two times are stored at 50 times the seconds typed: 10 becomes 500 and 20 becomes 1000.
    EXPECT_FLOAT_EQ(copy.MaxTimeAtMaxSpeed(), 500.0f);
    EXPECT_FLOAT_EQ(copy.MaxTimeAboveNominal(), 1000.0f);
    EXPECT_EQ(copy.PhasesAtLimitSpeed(), 3u);
}

TEST_F(CycleParametersTest, BrokenRulesKeepTheDialogOpenOnTheFieldAndChangeNothing)
{
    LogOn("Administrator", "KLMVtarnEbsol");
    struct Case
    {
        double minimum, nominal, maximum;
        const char* atMax;
        const char* aboveNominal;
        const char* phases;
        const char* message;
        const char* field;
    };
    // Each case breaks one rule: minimum above nominal, nominal above maximum, time at maximum (2)
    // longer than time above nominal (1), a phase limit of 0, and a time that is not a number.
    const Case cases[] = {
        {100, 50, 200, "1", "1", "1", "Enter a value lower than the nominal speed!", "SeqParMinVelSpinBox"},
        {50, 200, 100, "1", "1", "1", "Enter a value lower than the max speed!", "SeqParNomVelSpinBox"},
        {50, 100, 200, "2", "1", "1", "Enter a value lower than the max time at speed > nominal!",
         "SeqParMaxTimeNomVelEdit"},
        {50, 100, 200, "1", "1", "0", "Invalid value. Enter a value within the range (1~4294967295)",
         "SeqParPhasesLimitEdit"},
        {50, 100, 200, "x", "1", "1", "Invalid value. Enter a value within the range (0.00~1310.70)",
         "SeqParMaxTimeMaxVelEdit"},
    };
    for (const Case& c : cases) {
        // A fresh copy and dialog per case, so one refusal cannot leave state behind for the next.
        Machine copy(*machine);
        CDialogSequenceParameters dialog(copy, main.get());
        dialog.show();
        Speed(&dialog, "SeqParMinVelSpinBox")->setValue(c.minimum);
        Speed(&dialog, "SeqParNomVelSpinBox")->setValue(c.nominal);
        Speed(&dialog, "SeqParMaxVelSpinBox")->setValue(c.maximum);
        Find<QLineEdit>(&dialog, "SeqParMaxTimeMaxVelEdit")->setText(QString::fromLatin1(c.atMax));
        Find<QLineEdit>(&dialog, "SeqParMaxTimeNomVelEdit")->setText(QString::fromLatin1(c.aboveNominal));
        Find<QLineEdit>(&dialog, "SeqParPhasesLimitEdit")->setText(QString::fromLatin1(c.phases));
        const MessageSeen seen = ClickAndAnswer(&dialog, "SeqParOkButton");
        EXPECT_EQ(seen.title, QStringLiteral("Cycle parameters")) << c.message;
        EXPECT_EQ(seen.text, QString::fromLatin1(c.message));
        EXPECT_EQ(dialog.focusWidget(), Find<QWidget>(&dialog, c.field)) << c.message;
        EXPECT_TRUE(dialog.isVisible());
        // The copy still equals the project machine, so a refused OK writes none of the edited
        // values.
        EXPECT_TRUE(copy.CycleParams() == machine->CycleParams()) << c.message;
    }
}

TEST_F(CycleParametersTest, WhatEachUserSeesAndMayChange)
{
    // Six significant decimals, used below to check that a read-only user sees the factor
    // unrounded.
    machine->SetRpmFactor(0.123456f);
    const CycleParameters before = machine->CycleParams();
    {
        // The nameless user: no read right, the values are hidden; OK keeps
        // everything as it was.
        Machine copy(*machine);
        CDialogSequenceParameters dialog(copy, main.get());
        dialog.show();
        EXPECT_FALSE(Find<QGroupBox>(&dialog, "SeqParValuesGroup")->isVisible());
        EXPECT_FALSE(dialog.IsEditable());
        Click(&dialog, "SeqParOkButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(copy.CycleParams() == before);
    }
    // This user may read but not write, so the values show but stay disabled.
    LogOn("Installer", "quorvel");
    {
        // Read without write: shown with six decimals, but not for editing.
        Machine copy(*machine);
        CDialogSequenceParameters dialog(copy, main.get());
        dialog.show();
        EXPECT_TRUE(Find<QGroupBox>(&dialog, "SeqParValuesGroup")->isVisible());
        EXPECT_FALSE(Find<QGroupBox>(&dialog, "SeqParValuesGroup")->isEnabled());
        EXPECT_FALSE(Find<QWidget>(&dialog, "SeqParDefaultButton")->isEnabled());
        EXPECT_EQ(Find<QLineEdit>(&dialog, "SeqParRPMFactorEdit")->text(), QStringLiteral("0.123456"));
    }
}

TEST_F(CycleParametersTest, TheMachineDialogWarnsWhenTheParametersAreLockedAndOpensThem)
{
    LogOn("Administrator", "KLMVtarnEbsol");
    // With no switch word the lock is closed. The parameters button stays enabled: it warns first
    // and then opens the dialog read-only.
    SetSwitches(std::nullopt);
    Machine copy(*machine);
    CDialogMachineProperties properties(copy, main.get());
    properties.show();
    ASSERT_TRUE(Find<QWidget>(&properties, "MachParametersButton")->isEnabled());
    MessageSeen seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    bool opened = false;
    // Registered after the warning's answer, so it handles the dialog that follows the message
    // box.
    OnNextDialog<CDialogSequenceParameters>([&](CDialogSequenceParameters* dialog) {
        opened = true;
        EXPECT_FALSE(dialog->IsEditable());
    });
    Click(&properties, "MachParametersButton");
    EXPECT_TRUE(opened);
    EXPECT_EQ(seen.text, QStringLiteral("Some data will not be modified."));
    EXPECT_EQ(seen.title, properties.windowTitle());
}

} // namespace
