/*
 * Tests the phase list of one cycle. Sequence presents its phases through ElementInterface and
 * handles create, copy, delete, move, final-phase marking, editing through a copy, and chart
 * building. The PhaseList fixture builds a machine with the shared limits and one cycle of speed
 * 200 tied to it. Operations that would break a cycle rule are refused with a message and leave
 * the list untouched. Calls on a missing phase fail with a log record and no message. Durations
 * are counted in ticks of 0.02 s, so 50 ticks make one second.
 */
#include "cyclefixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Messages the cycle rules place in error.
const char* const TotalError = "The cycle total time cannot be lower than the sum of the phase single times (sec)!";
const char* const LimitError = "You have exceeded the max no. of consecutive phases carried out at limit speed.";

// Stands in for the phase properties dialog.
class PhaseEditor : public ElementEditor
{
public:
    explicit PhaseEditor(std::function<bool(Program&)> edit) : m_edit(std::move(edit)) {}
    // Returning false from the stored function acts as a cancelled dialog.
    bool EditPhase(Program& copy) override { return m_edit(copy); }

private:
    std::function<bool(Program&)> m_edit;
};

class PhaseList : public ::testing::Test
{
protected:
    PhaseList() : cycle(&machine)
    {
        SetTypicalLimits(machine);
        cycle.SetSpeed(200);
    }

    // Phase ids in list order, as reported by ElementIds.
    std::vector<quint32> Ids() const
    {
        std::vector<quint32> ids;
        for (quint32 id : cycle.ElementIds())
            ids.push_back(id);
        return ids;
    }

    Machine machine;
    Sequence cycle;
    QString error;
    bool changed = false;
};

TEST_F(PhaseList, WhatTheListOffers)
{
    ElementInterface& list = cycle;
    EXPECT_EQ(list.ListTitle(), "List of cycle phases");
    EXPECT_EQ(list.ColumnTitles(), (QStringList{"ID", "Description", "Speed", "Duration", "Final"}));
    EXPECT_EQ(list.IdDigits(), 10);
    EXPECT_TRUE(list.HasFinalElement());
    EXPECT_TRUE(list.CanMove());
    EXPECT_TRUE(list.HasChart());
    EXPECT_FALSE(list.HasCurrentElement());
    EXPECT_FALSE(list.UsesDatabase());
    // The valid range is checked at its ends: 0 and 4294967295 are rejected, while 1 and
    // 4294967294 are accepted.
    for (quint32 id : {0u, 4294967295u})
        EXPECT_FALSE(list.IsIdValid(id)) << id;
    for (quint32 id : {1u, 4294967294u})
        EXPECT_TRUE(list.IsIdValid(id)) << id;
}

TEST_F(PhaseList, AddTakesDefaultsAndTheNextId)
{
    // NextFreeId gives the lowest free id, so after 1 and 3 it is 2.
    EXPECT_EQ(cycle.NextFreeId(), 1u);
    ASSERT_TRUE(cycle.Create(1, error));
    ASSERT_TRUE(cycle.Create(3, error));
    EXPECT_EQ(cycle.NextFreeId(), 2u);
    EXPECT_FALSE(cycle.IsIdFree(3));
    const Program& added = *cycle.FindPhase(3);
    EXPECT_EQ(added.Description(), "Phase 3");
    EXPECT_EQ(added.Speed(), 50);
    EXPECT_EQ(added.Duration(), 1);
    EXPECT_EQ(added.OwnerCycle(), &cycle);
    // A duration of one tick shows as "0.02 (sec)". The final column stays empty for a non-final
    // phase, and an unknown id gives an empty row.
    EXPECT_EQ(cycle.RowCells(3), (QStringList{"3", "Phase 3", "50.00", "0.02 (sec)", ""}));
    EXPECT_TRUE(cycle.RowCells(7).isEmpty());

    // A taken id and an invalid id each fail with one log record and leave error empty.
    LogCounter log;
    EXPECT_FALSE(cycle.Create(3, error)); // taken
    EXPECT_FALSE(cycle.Create(0, error)); // invalid
    EXPECT_EQ(error, "");
    EXPECT_EQ(log.Records(), 2);
}

TEST_F(PhaseList, ChangesThatBreakTheCycleAreRefused)
{
    // A 500-tick phase lasts 10 s. A copy would need 20 s in the cycle's 15 s, so CreateCopy is
    // refused and the cycle still equals its earlier copy.
    AddPhase(cycle, 100, 500);
    const Sequence before(cycle);
    EXPECT_FALSE(cycle.CreateCopy(1, 2, error));
    EXPECT_EQ(error, TotalError);
    EXPECT_EQ(cycle, before);

    // Deleting the phase between two limit-speed phases joins them.
    Sequence limits(&machine);
    AddPhase(limits, 220, 100);
    AddPhase(limits, 100, 100);
    AddPhase(limits, 230, 100);
    // Phase 2 at 100 separates the 220 and 230 phases. Without it they would run consecutively at
    // limit speed, so the deletion is refused. Removing phase 3 leaves no such pair.
    EXPECT_FALSE(limits.Delete(2, error));
    EXPECT_EQ(error, LimitError);
    EXPECT_EQ(limits.Phases().size(), 3u);
    EXPECT_TRUE(limits.Delete(3, error));
    EXPECT_EQ(limits.Phases().size(), 2u);
}

TEST_F(PhaseList, DuplicateCopiesStoredFieldsButNotFinal)
{
    // A negative speed, the skip flag and the description are copied. The final flag stays with
    // the source, so the cycle keeps at most one final phase.
    Program& source = AddPhase(cycle, -120, 100);
    source.SetFinalPhase(true);
    source.SetSkipPhase(true);
    source.SetDescription("Spin");
    ASSERT_TRUE(cycle.CreateCopy(1, 5, error));
    const Program& copy = *cycle.FindPhase(5);
    EXPECT_EQ(copy.Speed(), -120);
    EXPECT_TRUE(copy.SkipPhase());
    EXPECT_EQ(copy.Description(), "Spin");
    EXPECT_FALSE(copy.FinalPhase());
    EXPECT_TRUE(cycle.FindPhase(1)->FinalPhase());
}

TEST_F(PhaseList, OneFinalPhaseAtMost)
{
    for (int i = 0; i < 3; ++i)
        AddPhase(cycle, 100, 100);
    // Marking phase 3 final clears phase 2. Marking an already final phase again reports no
    // change.
    ASSERT_TRUE(cycle.SetFinal(2, changed, error));
    EXPECT_TRUE(changed);
    ASSERT_TRUE(cycle.SetFinal(3, changed, error));
    EXPECT_TRUE(changed);
    EXPECT_FALSE(cycle.FindPhase(2)->FinalPhase());
    EXPECT_TRUE(cycle.FindPhase(3)->FinalPhase());
    EXPECT_EQ(cycle.RowCells(3).last(), "Yes");
    ASSERT_TRUE(cycle.SetFinal(3, changed, error));
    EXPECT_FALSE(changed);
}

TEST_F(PhaseList, MoveTradesIdsWithTheNeighbour)
{
    AddPhase(cycle, 100, 100).SetDescription("a");
    AddPhase(cycle, 150, 100).SetDescription("b");
    quint32 id = 1;
    // The first phase has no neighbour above, so moving it up fails and id is left unchanged.
    EXPECT_FALSE(cycle.Move(id, error, MoveDirection::Up));
    EXPECT_EQ(error, "Invalid ID!");
    EXPECT_EQ(id, 1u);

    id = 1;
    // Moving down trades ids with the next phase: "a" gets id 2, "b" gets id 1, and id is updated
    // to the moved phase's new id.
    ASSERT_TRUE(cycle.Move(id, error, MoveDirection::Down));
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(cycle.Phases()[0]->Description(), "b");
    EXPECT_EQ(cycle.Phases()[1]->Description(), "a");
    // With "b" now first, its ramp from standstill to 150 is 0.75 s, matching 150 ÷ 200 like the
    // other ramp values in these tests.
    EXPECT_EQ(Ids(), (std::vector<quint32>{1, 2}));
    // Ramps follow the new order.
    EXPECT_FLOAT_EQ(cycle.Phases()[0]->AccelerationTime(), 0.75f);

    // Into a gap: the phase takes the free id.
    id = 2;
    // Id 3 is free, so the phase moves to it instead of trading ids, and the ids become 1 and 3.
    ASSERT_TRUE(cycle.Move(id, error, MoveDirection::Down));
    EXPECT_EQ(Ids(), (std::vector<quint32>{1, 3}));

    Program& last = AddPhase(cycle, 100, 100);
    // No id above 4294967294 is valid, so the phase with the last possible id cannot move down.
    last.SetId(4294967294u);
    id = 4294967294u;
    EXPECT_FALSE(cycle.Move(id, error, MoveDirection::Down));
    EXPECT_EQ(error, "Invalid ID!");
}

TEST_F(PhaseList, EditAppliesAnAcceptedChangedCopy)
{
    AddPhase(cycle, 100, 100);
    PhaseEditor raise([](Program& copy) {
        copy.SetSpeed(180);
        copy.SetId(77); // the id is not the dialog's to change
        return true;
    });
    // The accepted copy's speed is applied and the ramp becomes 0.9 s (180 ÷ 200), while the id
    // set by the editor is ignored.
    ASSERT_TRUE(cycle.Edit(1, raise, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(cycle.FindPhase(1)->Speed(), 180);
    EXPECT_FLOAT_EQ(cycle.FindPhase(1)->AccelerationTime(), 0.9f);

    PhaseEditor same([](Program&) { return true; });
    ASSERT_TRUE(cycle.Edit(1, same, changed));
    EXPECT_FALSE(changed);

    PhaseEditor cancelled([](Program& copy) {
        copy.SetSpeed(60);
        return false;
    });
    ASSERT_TRUE(cycle.Edit(1, cancelled, changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(cycle.FindPhase(1)->Speed(), 180);

    PhaseEditor tooLong([](Program& copy) {
        copy.SetDuration(1000);
        return true;
    });
    // 1000 ticks is 20 s in a 15 s cycle, so the accepted copy is refused and the old duration of
    // 100 stays.
    EXPECT_FALSE(cycle.Edit(1, tooLong, changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(cycle.FindPhase(1)->Duration(), 100);
}

TEST_F(PhaseList, OperationsKeepPhasesSortedById)
{
    // AppendPhase takes ownership of a phase built outside the list. Creating the lower id 4 then
    // places it before id 9.
    auto phase = std::make_unique<Program>(&cycle);
    phase->SetId(9);
    cycle.AppendPhase(std::move(phase));
    ASSERT_TRUE(cycle.Create(4, error));
    EXPECT_EQ(Ids(), (std::vector<quint32>{4, 9}));
}

TEST_F(PhaseList, MissingPhasesFailWithALogRecord)
{
    // Each of the five calls on the absent phase 5 writes one log record and leaves error empty.
    LogCounter log;
    quint32 id = 5;
    EXPECT_FALSE(cycle.Delete(5, error));
    EXPECT_FALSE(cycle.CreateCopy(5, 6, error));
    EXPECT_FALSE(cycle.SetFinal(5, changed, error));
    EXPECT_FALSE(cycle.Move(id, error, MoveDirection::Up));
    PhaseEditor any([](Program&) { return true; });
    EXPECT_FALSE(cycle.Edit(5, any, changed));
    EXPECT_EQ(error, "");
    EXPECT_EQ(log.Records(), 5);
}

TEST_F(PhaseList, Chart)
{
    cycle.SetTotalTime(3000); // 60 s
    AddPhase(cycle, 100, 250);
    AddPhase(cycle, 200, 500).SetSkipPhase(true);
    cycle.RecomputeDerived();
    CycleChart chart;
    ASSERT_TRUE(cycle.Chart(chart));
    EXPECT_EQ(chart.xRange, 60.0);
    EXPECT_EQ(chart.yRange, 200.0);
    EXPECT_EQ(chart.xLabels, (QStringList{"15.00", "30.00", "45.00"}));
    // xRange is the total time in seconds and yRange the highest phase speed, and the x labels
    // mark quarters of 60 s. The points trace a ramp from 0 to 100 in 0.5 s, a 5 s hold (250
    // ticks), a ramp to 200 in 0.5 s, a 10 s hold (500 ticks), and a ramp to 0 in 1 s, ending at
    // 17 s. Points 3 and 4, the hold at 200, belong to the skipped phase.
    ASSERT_EQ(chart.points.size(), 6u);
    const std::vector<std::pair<double, double>> expected{{0, 0}, {0.5, 100}, {5.5, 100},
                                                          {6.0, 200}, {16.0, 200}, {17.0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(chart.points[i].x, expected[i].first) << i;
        EXPECT_EQ(chart.points[i].y, expected[i].second) << i;
        EXPECT_EQ(chart.points[i].skipped, i == 3 || i == 4) << i;
    }
    EXPECT_EQ(chart.axisTitle, "200.00 (RPM)");
    EXPECT_EQ(chart.caption, "Cycle duration = 17.00  (sec)");

    // A cycle with no phases still charts, with no points.
    Sequence empty(&machine);
    ASSERT_TRUE(empty.Chart(chart));
    EXPECT_TRUE(chart.points.empty());
}

} // namespace
