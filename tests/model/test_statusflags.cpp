/*
 * Tests the alarm and status catalogues: which bits carry a text, and how Update turns a bit word
 * into rows of a StatusTextList. Update is expected to append the text of each newly set bit and
 * remove the first matching row for each cleared bit. Unchanged bits and bits without an entry are
 * left alone, so rows stay in order of activation.
 */
#include "alarmscontainer.h"
#include "statuscontainer.h"
#include "statustextlist.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// What the window's list widget does: rows in order of arrival.
class RowList : public StatusTextList
{
public:
    // Records the rows in call order; a removal drops only the first equal row.
    void AppendText(const QString& text) override { Rows.append(text); }
    void RemoveFirstText(const QString& text) override { Rows.removeOne(text); }
    QStringList Rows;
};

} // namespace

TEST(StatusFlags, CataloguesHoldTheirBitsAndTexts)
{
    const AlarmsContainer alarms;
    // Alarm bits 0 to 20 each have an entry and bit 21 has none. Status entries sit on scattered
    // bits, so 3 and 31 exist while 9 and 29 do not.
    ASSERT_EQ(alarms.Flags().size(), 21u);
    for (quint8 bit = 0; bit < 21; ++bit)
        EXPECT_NE(alarms.Find(bit), nullptr) << int(bit);
    EXPECT_EQ(alarms.Find(21), nullptr);
    EXPECT_EQ(alarms.Find(10)->GetText(),
              "Switch or Inverter input is not consistent with the mixing enabling output");
    EXPECT_EQ(alarms.Find(20)->GetText(), "Mechanics rotation alarm");

    const StatusContainer status;
    ASSERT_EQ(status.Flags().size(), 11u);
    EXPECT_EQ(status.Find(3)->GetText(), "Machine NOT in emergency mode (emergency button released)");
    EXPECT_EQ(status.Find(31)->GetText(), "Simulation mode");
    EXPECT_EQ(status.Find(9), nullptr);
    EXPECT_EQ(status.Find(29), nullptr);
}

TEST(StatusFlags, ListFollowsTheAlarmSetInOrderOfActivation)
{
    AlarmsContainer alarms;
    RowList list;
    // The word 3 sets bits 0 and 1, which are appended in bit order; the word 2 then clears bit 0
    // only.
    alarms.Update(3, list);
    EXPECT_EQ(list.Rows, (QStringList{"Emergency button pressed", "Door open. Impossible to execute cycle"}));
    alarms.Update(2, list);
    EXPECT_EQ(list.Rows, QStringList{"Door open. Impossible to execute cycle"});
    // Bit 0 again comes after the one still active; an unchanged bit 1 is not
    // appended twice; bits without an entry are ignored.
    alarms.Update(3u | (1u << 25), list);
    EXPECT_EQ(list.Rows, (QStringList{"Door open. Impossible to execute cycle", "Emergency button pressed"}));
    alarms.Update(0, list);
    EXPECT_TRUE(list.Rows.isEmpty());
}

TEST(StatusFlags, StatusBitsWithAndWithoutText)
{
    StatusContainer status;
    RowList list;
    status.Update(1u << 30, list);
    EXPECT_EQ(list.Rows, QStringList{"Machine ready"});
    status.Update(1u << 12, list);
    // Bit 12 adds no row, while clearing bit 30 removes its text.
    EXPECT_TRUE(list.Rows.isEmpty());
}

TEST(StatusFlags, SameWordsInBothCataloguesStayInTheirOwnLists)
{
    AlarmsContainer alarms;
    StatusContainer status;
    RowList alarmRows, statusRows;
    const QString words = "Machine not in the initial conditions";
    // Alarm bit 8 and status bit 2 share a text, and each Update touches only the list it is
    // given.
    alarms.Update(1u << 8, alarmRows);
    status.Update(1u << 2, statusRows);
    EXPECT_EQ(alarmRows.Rows, QStringList{words});
    EXPECT_EQ(statusRows.Rows, QStringList{words});
    alarms.Update(0, alarmRows);
    EXPECT_TRUE(alarmRows.Rows.isEmpty());
    EXPECT_EQ(statusRows.Rows, QStringList{words});
}
