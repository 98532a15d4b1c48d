// The gateway's error texts and how the item name travels with them.
#include "commlink.h"
#include "comminterface.h"
#include "commsettings.h"

#include <gtest/gtest.h>

namespace {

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
    CommInterface::Detail::Update([&](CommInterface::Detail::GatewayState& state) {
        state.lastResult = c.code;
        state.currentItem = QString::fromUtf8(c.item);
    });
    EXPECT_EQ(CommInterface::ErrorText(), QString::fromUtf8(c.text));
    const QString message = c.code == 0 ? QString() : QStringLiteral("Communication error: ") + c.text;
    EXPECT_EQ(CommInterface::CommErrorMessage(), message);
}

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
    EXPECT_FALSE(CommInterface::SendFirmwareLine(":00000001FF"));
    EXPECT_EQ(CommInterface::LastResult(), 102);
    EXPECT_EQ(CommInterface::ErrorText(), "send firmware - no answer received!");

    StatusFlags flags;
    EXPECT_FALSE(CommInterface::ReadStatusFlags(flags));
    EXPECT_EQ(CommInterface::ErrorText(), "send firmware - no answer received!");
}

TEST_F(ClosedLinkTest, CycleCommandWithoutAFlagSendsNothingAndKeepsTheLastResult)
{
    EXPECT_TRUE(CommInterface::ExecuteCycleCommand(3, false, false, false));
    EXPECT_FALSE(CommInterface::ResetMachine());
    EXPECT_FALSE(CommInterface::ExecuteCycleCommand(3, false, false, false));
    EXPECT_EQ(CommInterface::LastResult(), 102);
}

TEST_F(ClosedLinkTest, NoMachineNoPort)
{
    EXPECT_FALSE(CommInterface::OpenPort(nullptr, true));
    EXPECT_EQ(CommInterface::LastResult(), 0);
}

}  // namespace
