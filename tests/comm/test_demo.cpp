// Demonstration mode: every operation succeeds without a port, reads give
// made-up values, and the tasks run as they would against a machine.
#include "comminterface.h"
#include "commsettings.h"
#include "cthreadcomm.h"
#include "machine.h"
#include "machinetext.h"
#include "machinetextcontainer.h"
#include "messageswindow.h"
#include "program.h"
#include "sequence.h"

#include <gtest/gtest.h>

namespace {

// Fixture that turns demonstration mode on and opens the gateway for a default machine before each
// test, then closes it and turns the mode off afterwards, so no serial port is ever needed.
struct DemoTest : testing::Test
{
    void SetUp() override
    {
        // The setting must be written before OpenPort, because opening reads it to decide whether
        // a port is used at all.
        SetDemoMode(true);
        ASSERT_TRUE(CommInterface::OpenPort(&machine, true));
        ASSERT_TRUE(CommInterface::DemoMode());
        // Clearing the gateway state after opening means each test starts from a zero last result,
        // so the LastResult() check below reflects only that test's calls.
        CommInterface::ResetState();
    }
    void TearDown() override
    {
        // The port is closed first and demonstration mode cleared second, so later tests in the
        // same process meet an ordinary closed link.
        CommInterface::OpenPort(&machine, false);
        SetDemoMode(false);
    }

    Machine machine;
};

TEST_F(DemoTest, EveryOperationSucceedsWithoutAnExchange)
{
    StatusFlags flags;
    MachineState state;
    BasicData basic;
    WorkingData working;
    EXPECT_TRUE(CommInterface::ReadStatusFlags(flags));
    EXPECT_TRUE(CommInterface::ReadMachineState(state));
    EXPECT_TRUE(CommInterface::ReadBasicData(basic));
    EXPECT_TRUE(CommInterface::WriteBasicData(basic));
    EXPECT_TRUE(CommInterface::ReadWorkingData(working));
    EXPECT_TRUE(CommInterface::WriteWorkingData(working));
    // The cycle number 255 with the first flag set is accepted like any other command, because
    // nothing is actually sent.
    EXPECT_TRUE(CommInterface::ExecuteCycleCommand(255, true, false, false));
    EXPECT_TRUE(CommInterface::ResetMachine());
    EXPECT_TRUE(CommInterface::StartFirmware());
    // A firmware line is accepted without a bootloader on the other side.
    EXPECT_TRUE(CommInterface::SendFirmwareLine(":00000001FF"));

    Sequence cycle(&machine);
    Program phase(&cycle);
    bool exists = true, isPhase = true, isKey = true;
    int function = 0;
    std::vector<quint8> codes;
    // Sending a default cycle and phase, and closing the phase list, all succeed without any
    // transfer.
    EXPECT_TRUE(CommInterface::SendCycle(cycle, 1));
    EXPECT_TRUE(CommInterface::SendPhase(phase, 1, 0));
    EXPECT_TRUE(CommInterface::SendFinalPhase(1, 1));
    EXPECT_TRUE(CommInterface::ReadCycle(cycle, 1, exists));
    EXPECT_TRUE(CommInterface::ReadPhase(phase, 1, 1, isPhase));
    EXPECT_TRUE(CommInterface::ReadKey(1, function, codes, isKey));
    // The read calls return success but report that the item is absent, so success here carries no
    // data.
    EXPECT_FALSE(exists) << "no cycle exists in demonstration mode";
    EXPECT_FALSE(isPhase);
    EXPECT_FALSE(isKey);
    // None of the calls above leaves a nonzero result behind.
    EXPECT_EQ(CommInterface::LastResult(), 0);
}

TEST_F(DemoTest, MonitorReadsChangeFromReadToRead)
{
    MachineState first, second;
    ASSERT_TRUE(CommInterface::ReadMachineState(first));
    ASSERT_TRUE(CommInterface::ReadMachineState(second));
    // Two reads in a row must give different states, compared with MachineState's inequality
    // operator.
    EXPECT_NE(first, second);
    bool ok = false;
    // The made-up message text must parse as an integer via QString::toInt.
    first.message1.toInt(&ok);
    EXPECT_TRUE(ok) << "texts are numbers: " << first.message1.toStdString();
}

TEST_F(DemoTest, MessagesAreTestoAndTheirNumber)
{
    int count = 0, maxLength = 0;
    ASSERT_TRUE(CommInterface::ReadMessageInfo(count, maxLength));
    // Demonstration mode reports 100 messages with a maximum length of 3.
    EXPECT_EQ(count, 100);
    EXPECT_EQ(maxLength, 3);
    MachineText text;
    ASSERT_TRUE(CommInterface::ReadTranslatedText(42, text));
    EXPECT_EQ(text.GetNumber(), 42u);
    // The text is "Testo " followed by the number padded to four digits, so message 42 reads
    // "Testo 0042".
    EXPECT_EQ(text.GetText(), "Testo 0042");
}

TEST_F(DemoTest, ThreadShowsDemoAndReceivesAHundredMessages)
{
    CThreadComm thread;
    // Opening through the thread in demonstration mode makes its port label read "COM DEMO"
    // instead of a port name.
    ASSERT_TRUE(thread.SetPort(&machine, true));
    EXPECT_EQ(thread.PortText(), "COM DEMO");

    MessagesWindow window(thread);
    // The window reads every message through the thread into its container, and the messages
    // arrive in order, numbered 0 to 99.
    EXPECT_TRUE(window.Receive());
    const MachineTextContainer& container = window.container;
    ASSERT_EQ(container.Count(), 100);
    for (int i = 0; i < container.Count(); ++i) {
        EXPECT_EQ(container.At(i)->GetNumber(), quint32(i));
        EXPECT_EQ(container.At(i)->GetText(), QString::asprintf("Testo %04d", i));
    }
}

// Demonstration mode is read as the program reads its flags, whoever wrote
// it: the program (a boolean), an administrator (a number or a word).
TEST(DemoSetting, IsReadAsTheProgramReadsItsFlags)
{
    // Each row pairs a stored setting value with the demonstration flag it must produce: a missing
    // value, booleans, integers, and strings that differ in case and surrounding spaces.
    const struct
    {
        QVariant stored; // invalid: no value at all
        bool demo;
    } forms[] = {
        {QVariant(), false},
        {true, true},
        {false, false},
        {1, true},
        {0, false},
        {QStringLiteral("2"), true},
        {QStringLiteral("True"), true},
        {QStringLiteral("false"), false},
        {QStringLiteral(" 0 "), false},
        {QStringLiteral("no"), false},
        {QStringLiteral("off"), false},
    };
    Machine machine;
    for (const auto& form : forms) {
        // Each form overwrites the previous one under the same key before the port is touched
        // again.
        WriteProgramSetting(QStringLiteral("Settings/CommunicationDemo"), form.stored);
        // Closing the port needs none, and reads the setting as opening does.
        ASSERT_TRUE(CommInterface::OpenPort(&machine, false));
        // On failure the stored form is printed, so the row that misread can be identified.
        EXPECT_EQ(CommInterface::DemoMode(), form.demo) << form.stored.toString().toStdString();
    }
    // The setting is restored and read once more, so the demonstration flag is off for the tests
    // that follow.
    SetDemoMode(false);
    CommInterface::OpenPort(&machine, false);
}

} // namespace
