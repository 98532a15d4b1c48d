// "Save" of the cycle list as the user meets it: the gateway's questions and
// messages are message boxes over the list window, titled with its title,
// and the wait cursor is gone whenever a box asks or informs.

#include "../model/cyclefixture.h"
#include "uitesthelpers.h"

#include "common/windowdbprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DatabaseSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("LOCALDIR", folder.path().toLocal8Bit());
        SetTypicalLimits(machine);
        machine.SetId(4);
        machine.SetDescription(QStringLiteral("Lab mixer"));
        machine.SetListKind(MachineList::Cycles);
        auto cycle = std::make_unique<Sequence>(&machine);
        cycle->SetId(1);
        AddPhase(*cycle, 100, 500);
        machine.AppendCycle(std::move(cycle));
        window.setWindowTitle(QStringLiteral("List of cycles"));
    }
    void TearDown() override { qunsetenv("LOCALDIR"); }

    // Answers the next box with button and notes what it said and whether
    // the wait cursor was still on.
    void Answer(QMessageBox::StandardButton button)
    {
        UiTest::OnNextModal([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen.push_back({box->windowTitle(), box->text()});
            if (QApplication::overrideCursor())
                cursorOverABox = true;
            box->button(button)->click();
        });
    }

    QTemporaryDir folder;
    Machine machine;
    QDialog window;
    std::vector<UiTest::MessageSeen> seen;
    bool cursorOverABox = false;
};

TEST_F(DatabaseSave, SaveReportsOverTheListWindow)
{
    Answer(QMessageBox::Ok);
    Answer(QMessageBox::Ok);
    EXPECT_TRUE(SaveSelectedToDatabase(&window, machine, {1}));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "List of cycles");
    EXPECT_EQ(seen[0].text, "Machine data successfully saved");
    EXPECT_EQ(seen[1].title, "List of cycles");
    EXPECT_EQ(seen[1].text, "Cycle data successfully saved");
    EXPECT_FALSE(cursorOverABox);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DatabaseSave, ANoToTheOverwriteQuestionStopsTheSave)
{
    Answer(QMessageBox::Ok);
    Answer(QMessageBox::Ok);
    ASSERT_TRUE(SaveSelectedToDatabase(&window, machine, {1}));
    seen.clear();
    machine.SetDescription(QStringLiteral("Shop mixer"));

    Answer(QMessageBox::No);
    EXPECT_FALSE(SaveSelectedToDatabase(&window, machine, {1}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "List of cycles");
    EXPECT_EQ(seen[0].text, "Overwrite machine data?");
    EXPECT_FALSE(cursorOverABox);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The saver was bound to the window for that call only.
    LogCounter log;
    EXPECT_FALSE(machine.SaveSelected({1}));
    EXPECT_EQ(log.Records(), 1);
}

TEST_F(DatabaseSave, AListThatDoesNotSaveShowsNothing)
{
    LogCounter log;
    machine.SetListKind(MachineList::CycleGroups);
    EXPECT_FALSE(SaveSelectedToDatabase(&window, machine, {1}));
    Sequence& phases = *machine.FindCycle(1);
    EXPECT_FALSE(SaveSelectedToDatabase(&window, phases, {1}));
    EXPECT_EQ(log.Records(), 2);
}

} // namespace
