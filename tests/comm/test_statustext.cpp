// The texts the status and alarm windows show of a machine's state, shared
// with the command-line tool's reports.
#include "commrecords.h"
#include "machinestatustext.h"

#include <gtest/gtest.h>

namespace {

using namespace MachineStatusText;

TEST(StatusText, VersionCarriesTheThirdNumberOnlyWhenItIsNotZero)
{
    MachineState state;
    // The version numbers are 3, 1, 0, 2, 7 with letter 'A'. A zero third number is left out, and
    // the text ends in a space.
    state.version = {3, 1, 0, 2, 7};
    state.versionLetter = 'A';
    EXPECT_EQ(VersionText(state), QString::fromLatin1("3.1 A 2 7 "));
    state.version[2] = 4;
    // A non-zero third number follows "3.1 " after a 0xDF byte in Latin-1.
    EXPECT_EQ(VersionText(state),
              QString::fromLatin1("3.1 \xDF"
                                  "4 A 2 7 "));
}

TEST(StatusText, DistanceInMillimetresIsTheHeightLessThePulsesOverTheDivider)
{
    const struct
    {
        quint16 height;
        quint16 divider;
        double pulses;
        const char* shown;
    } cases[] = {
        {300, 10, 1000, "200.00"},
        {300, 0, 1000, "0.00"}, // no divider: no distance
        {300, 7, 100, "285.71"},
    };
    for (const auto& c : cases) {
        MachineState state;
        state.encoder.second = c.height;
        state.encoder.third = c.divider;
        state.distancePulses = c.pulses;
        EXPECT_EQ(Fixed(DistanceMm(state), 2), QLatin1String(c.shown)) << c.height << "/" << c.divider;
    }
}

TEST(StatusText, RemainingTimeInSecondsAndAsMinutesAndSeconds)
{
    EXPECT_EQ(Fixed(125.5, 2), QStringLiteral("125.50"));
    // 125.5 s is 2 min 5 s. The half second is dropped, and both fields are padded to two digits.
    EXPECT_EQ(MinutesSeconds(125.5), QStringLiteral("02:05"));
    EXPECT_EQ(MinutesSeconds(0), QStringLiteral("00:00"));
}

TEST(StatusText, AlarmLinesNumberEachListAndLeaveOutAnEmptyOne)
{
    // Each non-empty list gets its heading, lines numbered from 1, and a blank line after it. An
    // empty list adds nothing, so two empty lists give no lines.
    EXPECT_EQ(AlarmReportLines({"Door open", "Emergency"}, {"Cycling"}),
              QStringList(
                  {"Active alarms:", "1) Door open", "2) Emergency", "", "Current machine status:", "1) Cycling", ""}));
    EXPECT_EQ(AlarmReportLines({}, {"Cycling"}), QStringList({"Current machine status:", "1) Cycling", ""}));
    EXPECT_EQ(AlarmReportLines({}, {}), QStringList());
}

} // namespace
