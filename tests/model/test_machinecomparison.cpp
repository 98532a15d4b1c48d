// Two machines of projects compared field by field, by id.
#include "../comm/richmachine.h"
#include "machinecomparison.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace richmachine;

namespace {

// Keeps the differences in the order the comparison returns them, so the tests check that order as
// well.
QStringList Texts(const std::vector<MachineDifference>& differences)
{
    QStringList texts;
    for (const MachineDifference& difference : differences)
        texts << difference.Text();
    return texts;
}

// Cycle times are stored in fiftieths of a second: 1400 shows as 28.00 s and 350 as 7.00 s. The
// description and configuration code changes, of the machine and of the cycle, must add no lines.
TEST(MachineComparisonTest, NamesEachChangedFieldInTheWindowsWordsAndIgnoresDescriptions)
{
    const auto ours = MachineWithGaps();
    Machine theirs(*ours);
    EXPECT_TRUE(CompareMachines(*ours, theirs).empty());

    theirs.SetDescription(QStringLiteral("Another name"));
    theirs.SetConfigurationCode(QStringLiteral("OTHER"));
    Sequence& cycle = *theirs.FindCycle(11);
    cycle.SetDescription(QStringLiteral("Renamed"));
    cycle.SetTotalTime(1400);                  // 30.00 s -> 28.00 s
    cycle.FindPhase(2)->SetDuration(350);      // 6.00 s -> 7.00 s
    theirs.FindMachineKey(9)->SetCycleGroupId(3);
    theirs.SetOptionFlag(MachineOption::MinimalKeyboard, !ours->OptionFlag(MachineOption::MinimalKeyboard));

    // The keyboard flag is flipped from whatever the fixture holds, so the expected text is built
    // from our value.
    const QString oursKeyboard = ours->OptionFlag(MachineOption::MinimalKeyboard) ? "Yes" : "No";
    const QString theirsKeyboard = ours->OptionFlag(MachineOption::MinimalKeyboard) ? "No" : "Yes";
    EXPECT_EQ(Texts(CompareMachines(*ours, theirs)),
              (QStringList{"Machine operating data: Minimal keyboard " + oursKeyboard + " \u2260 " + theirsKeyboard,
                           "Cycle 11 - No description: Total time (sec) 30.00 \u2260 28.00",
                           "Cycle 11 - No description, phase 2: Duration 6.00 \u2260 7.00",
                           "Machine key 9: Group of cycles 6 \u2260 3"}));
}

// Key 255 is deleted from their copy. Swapping the arguments swaps the two sides of the one
// "Present" line.
TEST(MachineComparisonTest, AnElementOnOneSideOnlyIsNamedOnce)
{
    const auto ours = MachineWithGaps();
    Machine theirs(*ours);
    QString error;
    theirs.SetListKind(MachineList::MachineKeys);
    ASSERT_TRUE(theirs.Delete(255, error)) << error.toStdString();
    EXPECT_EQ(Texts(CompareMachines(*ours, theirs)), QStringList{"Machine key 255: Present Yes \u2260 No"});
    EXPECT_EQ(Texts(CompareMachines(theirs, *ours)), QStringList{"Machine key 255: Present No \u2260 Yes"});
}

} // namespace
