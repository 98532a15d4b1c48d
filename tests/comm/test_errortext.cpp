// The gateway's error texts and how the item name travels with them.
#include "commlink.h"
#include "comminterface.h"
#include "commsettings.h"
#include "machine.h"
#include "portfailuretext.h"

#include "CMixerCommand.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// One row: the result code and current item to inject, and the ErrorText expected from them.
struct ErrorCase {
    int code;
    const char* item;
    const char* text;
};

class ErrorTextTest : public testing::TestWithParam<ErrorCase> {
};

TEST_P(ErrorTextTest, ItemAndTextOfTheLastResult)
{
    const ErrorCase& c = GetParam();
    CommInterface::ResetState();
    // Detail::Update hands the test mutable gateway state, so a code and an item can be set
    // without any exchange taking place.
    CommInterface::Detail::Update([&](CommInterface::Detail::GatewayState& state) {
        state.lastResult = c.code;
        state.currentItem = QString::fromUtf8(c.item);
    });
    EXPECT_EQ(CommInterface::ErrorText(), QString::fromUtf8(c.text));
    // CommErrorMessage is empty for code 0; otherwise it is "Communication error: " followed by
    // the same text ErrorText gives.
    const QString message = c.code == 0 ? QString() : QStringLiteral("Communication error: ") + c.text;
    EXPECT_EQ(CommInterface::CommErrorMessage(), message);
}

// The rows show the rules. A non-empty item is prefixed with " - " (52 with "cycle data" gives
// "cycle data - wrong cycle number!"). Code 0 yields an empty text even when an item is set. Codes
// without a text of their own, such as 56, 103 and 104, read "error code N". Code 7 has its own
// "invalid error number!" text.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorTextTest,
    testing::Values(ErrorCase{0, "cycle data", ""},
                    ErrorCase{1, "", "checksum error!"},
                    ErrorCase{7, "", "invalid error number!"},
                    ErrorCase{52, "cycle data", "cycle data - wrong cycle number!"},
                    ErrorCase{56, "", "error code 56"},
                    ErrorCase{56, "cycle data", "cycle data - error code 56"},
                    ErrorCase{58, "", "cycle not valid for execution!"},
                    ErrorCase{62, "key", "key - missing key function!"},
                    ErrorCase{103, "", "error code 103"},
                    ErrorCase{104, "", "error code 104"},
                    ErrorCase{201, "", "failed to read firmware file!"},
                    ErrorCase{998, "", "impossible to open communication port!"},
                    ErrorCase{999, "settings of cycles", "settings of cycles - impossible to use data received!"}));

// One port-opening failure: the problem kind, the path tried in the port folder, the device that
// path resolved to, the errno value, and the expected text.
struct OpenFailureCase {
    PortOpenProblem problem;
    const char* portPath;
    const char* devicePath;
    int systemError;
    const char* text;
};

class PortFailureTextTest : public testing::TestWithParam<OpenFailureCase> {
};

TEST_P(PortFailureTextTest, NamesThePortTheDeviceAndTheRemedy)
{
    const OpenFailureCase& c = GetParam();
    PortOpenFailure failure;
    failure.problem = c.problem;
    failure.portPath = c.portPath;
    failure.devicePath = c.devicePath;
    failure.systemError = c.systemError;
    // Port number 3 appears as "COM3". Unit address 5 lies within range, and false means the link
    // did not refuse the unit, so the text describes the port failure.
    EXPECT_EQ(PortFailureText(3, 5, false, failure), QString::fromUtf8(c.text));
}

// When the port path and device path differ, the text names the device (busy, not a serial port)
// or spells out the link chain (missing device). When both paths are empty, the text explains
// which COM numbers have a device of their own. Any other error appends the system's errno text,
// so EIO reads "Input/output error".
INSTANTIATE_TEST_SUITE_P(
    Problems, PortFailureTextTest,
    testing::Values(
        OpenFailureCase{PortOpenProblem::Busy, "/dev/ttyS2", "/dev/ttyS2", EBUSY,
                        "COM3 (/dev/ttyS2) is busy: another program holds it."},
        OpenFailureCase{PortOpenProblem::Busy, "/p/COM3", "/dev/ttyUSB0", EBUSY,
                        "COM3 (/dev/ttyUSB0) is busy: another program holds it."},
        OpenFailureCase{PortOpenProblem::PermissionDenied, "/dev/ttyS2", "/dev/ttyS2", EACCES,
                        "Permission denied on /dev/ttyS2: add your user to the dialout group "
                        "(sudo adduser $USER dialout) and log in again."},
        OpenFailureCase{PortOpenProblem::NoSuchDevice, "/dev/ttyS2", "/dev/ttyS2", ENOENT,
                        "COM3 resolves to /dev/ttyS2, which does not exist."},
        OpenFailureCase{PortOpenProblem::NoSuchDevice, "/p/COM3", "/gone", ENOENT,
                        "COM3 resolves to /p/COM3, a link to /gone, which does not exist."},
        OpenFailureCase{PortOpenProblem::NoSuchDevice, "", "", 0,
                        "COM3 names no device on this system: only COM1 to COM96 have a device of their own, "
                        "any other number needs an entry COM3 in the port folder."},
        OpenFailureCase{PortOpenProblem::NotASerialPort, "/p/COM3", "/dev/null", ENOTTY,
                        "COM3 (/dev/null) is not a serial port."},
        OpenFailureCase{PortOpenProblem::SettingsRefused, "/dev/ttyS2", "/dev/ttyS2", EINVAL,
                        "COM3 (/dev/ttyS2) refused the machine's line settings (baud rate, parity, data and stop "
                        "bits)."},
        OpenFailureCase{PortOpenProblem::OtherError, "/dev/ttyS2", "/dev/ttyS2", EIO,
                        "COM3 (/dev/ttyS2) could not be opened: Input/output error."}));

TEST(PortFailureText, AUnitTheLinkRefusedIsNamedBeforeAnyPort)
{
    // When the link refused the unit, the unit-address text is returned even though the failure
    // record is empty, so an address over 99 is reported before any port trouble.
    EXPECT_EQ(PortFailureText(3, 150, true, PortOpenFailure()),
              "The unit address 150 cannot be used: a machine's unit address is 0 to 99.");
}

// Each test starts with demonstration mode off, the port closed via a null machine, and the state
// cleared, so every operation meets a closed link.
struct ClosedLinkTest : testing::Test {
    void SetUp() override
    {
        SetDemoMode(false);
        CommInterface::OpenPort(nullptr, false);
        CommInterface::ResetState();
    }
};

TEST_F(ClosedLinkTest, OperationsWithoutAnItemKeepTheEarlierOne)
{
    // On a closed link no answer arrives, which gives result 102, and the firmware call records
    // "send firmware" as its item.
    EXPECT_FALSE(CommInterface::SendFirmwareLine(":00000001FF"));
    EXPECT_EQ(CommInterface::LastResult(), 102);
    EXPECT_EQ(CommInterface::ErrorText(), "send firmware - no answer received!");

    StatusFlags flags;
    // The failed status read sets no item of its own, so the text still names the firmware item
    // from the earlier call.
    EXPECT_FALSE(CommInterface::ReadStatusFlags(flags));
    EXPECT_EQ(CommInterface::ErrorText(), "send firmware - no answer received!");
}

TEST_F(ClosedLinkTest, CycleCommandWithoutAFlagSendsNothingAndKeepsTheLastResult)
{
    // With no flag set nothing is sent, and the call's outcome follows the stored last result:
    // true on a fresh state, false once ResetMachine has left 102.
    EXPECT_TRUE(CommInterface::ExecuteCycleCommand(3, false, false, false));
    EXPECT_FALSE(CommInterface::ResetMachine());
    EXPECT_FALSE(CommInterface::ExecuteCycleCommand(3, false, false, false));
    EXPECT_EQ(CommInterface::LastResult(), 102);
}

TEST_F(ClosedLinkTest, AFailedOpeningKeepsItsReasonUntilTheNextOpening)
{
    Machine machine;
    machine.SetPortNumber(250);  // no port folder entry and no fixed device
    EXPECT_FALSE(CommInterface::OpenPort(&machine, true));
    EXPECT_EQ(CommInterface::ErrorText(), "impossible to open communication port!");
    // ErrorText gives only the generic 998 text, while PortOpenFailureText carries the detailed
    // reason, here that COM250 has no device.
    EXPECT_TRUE(CommInterface::PortOpenFailureText().startsWith("COM250 names no device on this system"));
    // ResetState also clears the stored opening reason.
    CommInterface::ResetState();
    EXPECT_EQ(CommInterface::PortOpenFailureText(), "");
}

TEST_F(ClosedLinkTest, NoMachineNoPort)
{
    // A null machine makes opening fail without setting a result, unlike a failed port, which
    // gives 998.
    EXPECT_FALSE(CommInterface::OpenPort(nullptr, true));
    EXPECT_EQ(CommInterface::LastResult(), 0);
}

}  // namespace
