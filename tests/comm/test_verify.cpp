// A machine compared with what a receive finds on the machine after a send:
// equal when the machine holds the project, and the one field named when the
// machine's memory was changed in between.
#include "machinecomparison.h"
#include "simulatorfixture.h"
#include "transferwindow.h"

using namespace richmachine;

namespace {

struct VerifyTest : SimulatorThreadFixture
{
    std::unique_ptr<Machine> Receive(const Machine& project)
    {
        TransferWindow window(*thread);
        window.target = project;
        EXPECT_TRUE(window.Run(false, std::make_unique<Machine>(project))) << CommInterface::ErrorText().toStdString();
        return std::make_unique<Machine>(window.target);
    }
    void Send(const Machine& project, bool withCalibration)
    {
        TransferWindow window(*thread);
        ASSERT_TRUE(window.Run(true, std::make_unique<Machine>(project), withCalibration))
            << CommInterface::ErrorText().toStdString();
    }
};

TEST_F(VerifyTest, AMachineThatHoldsTheProjectShowsNoDifferenceAndAChangedFieldIsNamed)
{
    // Gaps in the slot and key numbers, a group, descriptions the machine
    // does not keep, and received cycles numbered after their slots: none of
    // this is a difference.
    const auto project = MachineWithGaps();
    Send(*project, false);
    const ComparisonOptions asHeld{ComparisonBasis::AsHeld, false};
    const auto received = Receive(*project);
    EXPECT_TRUE(CompareMachines(*project, *received, asHeld).empty())
        << CompareMachines(*project, *received, asHeld).front().Text().toStdString();
    EXPECT_FALSE(CompareMachines(*project, *received).empty()) << "by id, the received numbering differs";

    // Someone changes line 1 at the machine: its first point's X, 1 mm,
    // becomes 5. (A changed cycle fails its checksum and the receive leaves
    // it out: a difference of its own, below.)
    sim->updateMemory([](mixersim::MachineMemory& memory) { memory.lines[1][0] = 5; });
    const auto changed = Receive(*project);
    const std::vector<MachineDifference> differences = CompareMachines(*project, *changed, asHeld);
    ASSERT_EQ(differences.size(), 1u) << differences.front().Text().toStdString();
    EXPECT_EQ(differences[0].Text(), QStringLiteral("Machine operating data: Line 1 P1 X (mm) 1 ≠ 5"));

    // A cycle changed at the machine fails its checksum: the receive leaves
    // it out, and the cycle is named as missing, once, before its phases.
    sim->updateMemory([](mixersim::MachineMemory& memory) {
        memory.lines[1][0] = 1;
        memory.sequences.at(254).clampingForce = 350;
    });
    const auto dropped = Receive(*project);
    const std::vector<MachineDifference> gone = CompareMachines(*project, *dropped, asHeld);
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0].Text(), QStringLiteral("Machine cycle 254 (Cycle 11 - No description): Present Yes ≠ No"));
    // Key 9's group names slot 254, which the received machine lacks: the
    // receive leaves such a key out too.
    EXPECT_EQ(gone[1].Text(), QStringLiteral("Machine key 9: Present Yes ≠ No"));
}

} // namespace
