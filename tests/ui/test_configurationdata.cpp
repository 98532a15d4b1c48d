/*
 * Tests the two machine configuration data windows against a simulated mixer whose memory SetUp
 * seeds with known values before opening a one-machine project and making that machine current.
 * Each window polls the machine through a task that is armed again from the event loop, so
 * LetItPoll waits for a fresh batch of received frames to check whether polling overwrites a
 * field. The tests cover the Edit check box holding the user's input, range checks on Confirm that
 * return focus to the bad field, and how the logged-on user's rights gate reading and writing the
 * second window's protected data.
 */
#include "comminterface.h"
#include "listtesthelpers.h"
#include "machinecontainer.h"
#include "uisimulatorfixture.h"
#include "userscontainer.h"

#include "config/dialogmachinedatafirst.h"
#include "config/dialogmachinedatasecond.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

class ConfigurationDataTest : public SimulatorFixture
{
protected:
    void SetUp() override
    {
        SimulatorFixture::SetUp();
        // Resetting the communication state first means each test starts from the same
        // CommInterface state.
        CommInterface::ResetState();
        simulator->updateMemory([](mixersim::MachineMemory& memory) {
            memory.decimalValue = 42;
            memory.encoderParameters = {100000, 1200, 30, 40};
            memory.lines[4] = {10, 20, 30, 40};
        });
        main->OpenProjectFile(WriteSampleProject(1));
        // Making the machine current opens the port; the COM ON check ensures the link is up
        // before any window polls.
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
        ASSERT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
    }

    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kLongWorkMs); }
    // Lets the window's task poll the machine a few more times.
    void LetItPoll()
    {
        // Clearing first makes the count include only frames sent after this call, i.e. later
        // polls.
        simulator->clearReceivedFrames();
        // The window arms its task again from the event loop.
        ASSERT_TRUE(WaitFor([&] { return simulator->receivedFrames().size() >= 12; }));
        // The short wait lets the window apply the last answers before the test reads its fields.
        QTest::qWait(50);
    }
    QLineEdit* Field(QWidget* window, const char* name) { return Find<QLineEdit>(window, name); }
    QWidget* OpenWindow(MachineWindow which)
    {
        app->ShowWindow(which, true);
        return app->Window(which);
    }
};

TEST_F(ConfigurationDataTest, EditKeepsTheUsersInputUntilItIsClearedOrDefaultIsPressed)
{
    QWidget* window = OpenWindow(MachineWindow::MachineDataFirst);
    ASSERT_NE(window, nullptr);
    ExpectEveryControlNamed(window);
    QLineEdit* address = Field(window, "MacDat1AddressEdit");
    ASSERT_TRUE(WaitFor([&] { return address->text() == QStringLiteral("42"); }));
    EXPECT_EQ(Field(window, "MacDat1Encoder1Edit")->text(), QStringLiteral("100000"));
    EXPECT_EQ(Field(window, "MacDat1L4P2YEdit")->text(), QStringLiteral("40"));
    EXPECT_FALSE(address->isEnabled());
    EXPECT_FALSE(Find<QWidget>(window, "MacDat1ConfirmButton")->isEnabled());

    // Edit is left once by unchecking the box and once by Default; both paths must uncheck Edit,
    // lock the field and show the machine's value again.
    for (const char* leave : {"MacDat1EditCheckBox", "MacDat1DefaultButton"}) {
        auto* edit = Find<QCheckBox>(window, "MacDat1EditCheckBox");
        edit->setChecked(true);
        EXPECT_TRUE(address->isEnabled());
        EXPECT_TRUE(Find<QWidget>(window, "MacDat1ConfirmButton")->isEnabled());
        // Checking Edit puts focus on the address field with all of its text selected, so typing
        // replaces it.
        EXPECT_EQ(window->focusWidget(), address);
        EXPECT_EQ(address->selectedText(), address->text());
        address->setText(QStringLiteral("77"));
        // Changing the machine's value while editing tells kept input from refreshed input: after
        // leaving Edit the field must show the new value, e.g. 43 on the first pass.
        simulator->updateMemory([](mixersim::MachineMemory& memory) { ++memory.decimalValue; });
        const QString machineValue = QString::number(simulator->memory().decimalValue);
        LetItPoll();
        EXPECT_EQ(address->text(), QStringLiteral("77")) << leave;
        Click(window, leave);
        EXPECT_FALSE(edit->isChecked());
        EXPECT_FALSE(address->isEnabled());
        EXPECT_TRUE(WaitFor([&] { return address->text() == machineValue; })) << leave;
    }
}

TEST_F(ConfigurationDataTest, ConfirmSendsOnlyValuesInRange)
{
    QWidget* window = OpenWindow(MachineWindow::MachineDataFirst);
    QLineEdit* point = Field(window, "MacDat1L4P1XEdit");
    ASSERT_TRUE(WaitFor([&] { return point->text() == QStringLiteral("10"); }));
    Find<QCheckBox>(window, "MacDat1EditCheckBox")->setChecked(true);

    // 65536 is one past the range, and the refusal stops the whole confirm, so the address 55
    // typed with it is never sent and memory stays 42.
    point->setText(QStringLiteral("65536"));
    Field(window, "MacDat1AddressEdit")->setText(QStringLiteral("55"));
    const MessageSeen refused = ClickAndAnswer(window, "MacDat1ConfirmButton");
    EXPECT_EQ(refused.title, QStringLiteral("Machine configuration data"));
    EXPECT_EQ(refused.text, QStringLiteral("Invalid value. Enter a value within the range (0~65535)"));
    EXPECT_EQ(window->focusWidget(), point);
    EXPECT_EQ(point->selectedText(), point->text());
    LetItPoll();
    EXPECT_EQ(simulator->memory().decimalValue, 42);

    point->setText(QStringLiteral("65535"));
    Field(window, "MacDat1Encoder2Edit")->setText(QStringLiteral("1500"));
    Field(window, "MacDat1Encoder4Edit")->setText(QStringLiteral("4"));
    MessageSeen done;
    // The success message comes only after the writes finish, so it is awaited with the long
    // timeout.
    AnswerNextMessage(QMessageBox::Ok, &done, kLongWorkMs);
    Click(window, "MacDat1ConfirmButton");
    ASSERT_TRUE(WaitFor([&] { return !done.text.isEmpty(); }));
    EXPECT_EQ(done.text, QStringLiteral("Action correctly executed"));
    const mixersim::MachineMemory memory = simulator->memory();
    EXPECT_EQ(memory.decimalValue, 55);
    EXPECT_EQ(memory.lines[4][0], 65535);
    // Only encoders 2 and 4 were typed; the others keep their seeded values.
    EXPECT_EQ(memory.encoderParameters, (std::array<uint32_t, 4>{100000, 1500, 30, 4}));
}

TEST_F(ConfigurationDataTest, TheProtectedDataFollowTheUsersRights)
{
    simulator->updateMemory([](mixersim::MachineMemory& memory) {
        memory.counters = {11, 22, 33};
        memory.thresholds = {1000, 2000, 3000};
        memory.generalMessages[0] = "SERVICE DUE";
    });
    // Without the write right the window says so once, and "Edit" stays off
    // for its lifetime; without the read right nothing is shown.
    MessageSeen refused;
    AnswerNextMessage(QMessageBox::Ok, &refused);
    // Built directly, not through ShowWindow, so the refusal shown during construction is caught
    // by the answer armed just before.
    CDialogMachineDataSecond window(*app->ThreadComm(), main.get());
    EXPECT_EQ(refused.text, QStringLiteral("Data writing not allowed for this user!"));
    window.show();
    ExpectEveryControlNamed(&window);
    LetItPoll();
    QLineEdit* threshold = Field(&window, "MacDat2Threshold2Edit");
    // Without the read right polling fills nothing, so the field stays empty.
    EXPECT_EQ(threshold->text(), QString());

    // The installer may read: the values come at the next update, while
    // editing stays forbidden to this window.
    ASSERT_EQ(users.Logon(QStringLiteral("Installer"), QStringLiteral("quorvel")),
              CUsersContainer::LogonResult::Accepted);
    // After logon the values arrive at the next update of the same window, with no reopening.
    ASSERT_TRUE(WaitFor([&] { return threshold->text() == QStringLiteral("2000"); }));
    EXPECT_EQ(Field(&window, "MacDat2Counter3Edit")->text(), QStringLiteral("33"));
    EXPECT_EQ(Field(&window, "MacDat2Message1Edit")->text(), QStringLiteral("SERVICE DUE"));
    // The write refusal made at construction lasts: Edit stays disabled even though the user can
    // now read.
    EXPECT_FALSE(Find<QWidget>(&window, "MacDat2EditCheckBox")->isEnabled());
    EXPECT_FALSE(threshold->isEnabled());
}

TEST_F(ConfigurationDataTest, TheProtectedDataAreWrittenBack)
{
    ASSERT_EQ(users.Logon(QStringLiteral("Installer"), QStringLiteral("quorvel")),
              CUsersContainer::LogonResult::Accepted);
    QWidget* window = OpenWindow(MachineWindow::MachineDataSecond);
    ASSERT_NE(window, nullptr);
    QLineEdit* counter = Field(window, "MacDat2Counter1Edit");
    ASSERT_TRUE(WaitFor([&] { return counter->text() == QStringLiteral("0"); }));
    Find<QCheckBox>(window, "MacDat2EditCheckBox")->setChecked(true);
    // The first counter has 24 bits on the machine.
    counter->setText(QStringLiteral("16777216"));
    // 16777216 is 2^24, one past the largest 24-bit value 16777215, so Confirm refuses it.
    const MessageSeen refused = ClickAndAnswer(window, "MacDat2ConfirmButton");
    EXPECT_EQ(refused.text, QStringLiteral("Invalid value. Enter a value within the range (0~16777215)"));
    EXPECT_EQ(window->focusWidget(), counter);

    counter->setText(QStringLiteral("5"));
    Field(window, "MacDat2Threshold3Edit")->setText(QStringLiteral("900"));
    Field(window, "MacDat2Message2Edit")->setText(QStringLiteral("CALL SERVICE"));
    MessageSeen done;
    AnswerNextMessage(QMessageBox::Ok, &done, kLongWorkMs);
    Click(window, "MacDat2ConfirmButton");
    ASSERT_TRUE(WaitFor([&] { return !done.text.isEmpty(); }));
    EXPECT_EQ(done.text, QStringLiteral("Action correctly executed"));
    const mixersim::MachineMemory memory = simulator->memory();
    EXPECT_EQ(memory.counters[0], 5u);
    EXPECT_EQ(memory.thresholds[2], 900u);
    // The stored message is compared after trimming, so only its text counts and not any padding.
    EXPECT_EQ(QString::fromStdString(memory.generalMessages[1]).trimmed(), QStringLiteral("CALL SERVICE"));
    Click(window, "MacDat2CloseButton");
    // The window is only gone from the app once the close has been handled, hence the wait.
    EXPECT_TRUE(WaitFor([&] { return app->Window(MachineWindow::MachineDataSecond) == nullptr; }));
}

} // namespace
