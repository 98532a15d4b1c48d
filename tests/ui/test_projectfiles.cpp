/*
 * Drives the main window's New, Open, Save and Save as actions against a temporary folder and
 * checks the window title, the project model, the files on disk and the questions asked. The
 * fixture replaces the machine list window with a plain dialog whose factory counts its builds, so
 * the automatic opening after New and Open can be counted. A modal dialog runs before trigger() or
 * close() returns, so each one is answered by a handler registered before the action: ChooseFile
 * answers file dialogs and AnswerNextMessage answers message boxes. WriteProjectFile saves through
 * a separate Project, so files on disk come from the model and not from the window under test.
 */
#include "machine.h"
#include "project.h"
#include "uifixture.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "common/dialogex.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Id = VarenMix::ActionId;

class ProjectFilesTest : public UiTest::Fixture
{
protected:
    // The base setup runs first so that app exists before its machine-list factory is replaced;
    // every later build of the machine list goes through this lambda and increments
    // machineListsBuilt.
    void SetUp() override
    {
        UiTest::Fixture::SetUp();
        // A stand-in machine list, so that its automatic opening shows.
        app->SetWindowFactory(MachineWindow::MachineList, [this](CThreadComm*, QWidget* parent) {
            ++machineListsBuilt;
            return std::make_unique<CDialogEx>(parent);
        });
    }

    // Marks the project modified so that the title gains a star and New and close ask whether to
    // save.
    void AddModifiedMachine(quint32 id, const QString& description)
    {
        AddMachine(id, description);
        project.SetModified(true);
    }

    // Answers the next file dialog with path (or cancels it when empty) and
    // records its title.
    void ChooseFile(const QString& path, QString* title = nullptr)
    {
        // The lambda captures the path and the title pointer by value, so the caller's title
        // string must still exist when the dialog appears. ASSERT_NE returns from this lambda
        // only, not from the test.
        UiTest::OnNextModal([path, title](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            if (title)
                *title = dialog->windowTitle();
            // Every file dialog shown by these actions is expected to offer just the project
            // filter.
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Project file (*.vmp)")});
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            UiTest::SelectFileAndAccept(dialog, path);
        });
    }

    // A project file with one machine, written by the model.
    QString WriteProjectFile(const QString& name, const QString& machineDescription)
    {
        // A separate Project leaves the window's project untouched; the machine gets this
        // project's container as its constructor argument before it is appended.
        Project other;
        auto machine = std::make_unique<Machine>(&other.Machines());
        machine->SetDescription(machineDescription);
        other.Machines().AppendMachine(std::move(machine));
        QString error;
        // EXPECT rather than ASSERT because this helper returns a value; the path is returned even
        // after a failed save, so a later check fails instead.
        EXPECT_TRUE(other.SaveAs(PathOf(name), error)) << error.toStdString();
        return PathOf(name);
    }

    // Counts calls to the machine-list factory set in SetUp; it starts at 0 in each test.
    int machineListsBuilt = 0;
};

TEST_F(ProjectFilesTest, TheTitleFollowsNewOpenAndSaveAs)
{
    EXPECT_EQ(ShownTitle(), QStringLiteral("No title - VarenMIX"));

    const QString path = WriteProjectFile(QStringLiteral("plant.vmp"), QStringLiteral("Line 4 mixer"));
    QString dialogTitle;
    ChooseFile(path, &dialogTitle);
    // Open reads the chosen file, names the title after it and leaves the project unmodified.
    main->Action(Id::Open)->trigger();
    EXPECT_EQ(dialogTitle, QStringLiteral("Open"));
    EXPECT_EQ(ShownTitle(), QStringLiteral("plant.vmp - VarenMIX"));
    ASSERT_EQ(project.Machines().Machines().size(), 1u);
    EXPECT_EQ(project.Machines().Machines()[0]->Description(), QStringLiteral("Line 4 mixer"));
    EXPECT_FALSE(project.IsModified());

    // The name is typed without an extension; the title shows copy.vmp because Save as adds it.
    ChooseFile(PathOf(QStringLiteral("copy")), &dialogTitle);
    main->Action(Id::SaveAs)->trigger();
    EXPECT_EQ(dialogTitle, QStringLiteral("Save as"));
    EXPECT_EQ(ShownTitle(), QStringLiteral("copy.vmp - VarenMIX"));

    // New drops the file name and empties the machine list; the project is unmodified here, so no
    // question is asked.
    main->Action(Id::New)->trigger();
    EXPECT_EQ(ShownTitle(), QStringLiteral("No title - VarenMIX"));
    EXPECT_TRUE(project.Machines().Machines().empty());
}

// The title reads "<project> - VarenMIX"; while the project has unsaved
// changes a star follows the project's name.
TEST_F(ProjectFilesTest, TheTitleMarksUnsavedChanges)
{
    EXPECT_EQ(ShownTitle(), QStringLiteral("No title - VarenMIX"));
    AddModifiedMachine(1, QStringLiteral("Mixer"));
    // The star is attached to the project's name, here "No title", not to the program's name.
    EXPECT_EQ(ShownTitle(), QStringLiteral("No title* - VarenMIX"));

    // A name that holds the marker itself is shown as it is.
    ChooseFile(PathOf(QStringLiteral("odd[*]")));
    main->Action(Id::SaveAs)->trigger();
    // "[*]" is the placeholder Qt replaces with the modified mark in a window title; here it must
    // stay literal, and the real star comes after the .vmp suffix.
    EXPECT_EQ(ShownTitle(), QStringLiteral("odd[*].vmp - VarenMIX"));
    AddModifiedMachine(2, QStringLiteral("Second"));
    EXPECT_EQ(ShownTitle(), QStringLiteral("odd[*].vmp* - VarenMIX"));
}

TEST_F(ProjectFilesTest, SaveAsAddsTheProjectExtension)
{
    // Pairs each name typed in the dialog with the file that must appear. The suffix is added
    // unless the name already ends in .vmp in any letter case: "second." becomes second.vmp,
    // "third.VMP" stays, and "fourth.vmp.txt", whose last suffix is txt, gains .vmp.
    const struct
    {
        const char* typed;
        const char* stored;
    } names[] = {
        {"first", "first.vmp"},
        {"second.", "second.vmp"},
        {"third.VMP", "third.VMP"},
        {"fourth.vmp.txt", "fourth.vmp.txt.vmp"},
    };
    // The same project is saved under each name in turn; each Save as moves FileName to the newest
    // file.
    AddModifiedMachine(1, QStringLiteral("Mixer"));
    for (const auto& name : names) {
        ChooseFile(PathOf(QLatin1String(name.typed)));
        main->Action(Id::SaveAs)->trigger();
        EXPECT_TRUE(QFile::exists(PathOf(QLatin1String(name.stored)))) << name.typed;
        EXPECT_EQ(project.FileName(), PathOf(QLatin1String(name.stored)));
    }
}

TEST_F(ProjectFilesTest, SaveAsOverAnExistingFileAsksFirst)
{
    const QString path = WriteProjectFile(QStringLiteral("existing.vmp"), QStringLiteral("Old"));
    // The file's bytes before the refused overwrite, compared afterwards.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    AddModifiedMachine(9, QStringLiteral("New one"));

    UiTest::MessageSeen seen;
    ChooseFile(PathOf(QStringLiteral("existing")));
    // Registered after ChooseFile because the replace question appears once the file dialog
    // closes. No must keep the old bytes, leave the project unnamed and keep its changes.
    UiTest::AnswerNextMessage(QMessageBox::No, &seen);
    main->Action(Id::SaveAs)->trigger();
    EXPECT_EQ(seen.text, QStringLiteral("File already exists. Do you want to replace it?"));
    QFile unchanged(path);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), before);
    EXPECT_EQ(project.FileName(), QString());
    EXPECT_TRUE(project.IsModified());

    ChooseFile(PathOf(QStringLiteral("existing")));
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    main->Action(Id::SaveAs)->trigger();
    EXPECT_EQ(project.FileName(), path);
    EXPECT_FALSE(project.IsModified());
    // Reads the file back through a fresh Project to show that the new machine, not the old one,
    // was written.
    Project reread;
    ASSERT_TRUE(reread.Open(path).ok);
    ASSERT_EQ(reread.Machines().Machines().size(), 1u);
    EXPECT_EQ(reread.Machines().Machines()[0]->Description(), QStringLiteral("New one"));
}

TEST_F(ProjectFilesTest, AFileThatCannotBeReadIsReportedAndLeavesAnEmptyProject)
{
    QFile garbage(PathOf(QStringLiteral("notes.vmp")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is not a project file at all, just some words");
    garbage.close();
    AddModifiedMachine(1, QStringLiteral("Mixer"));
    // Clearing the flag keeps Open from asking to save first, so the only message is the read
    // error.
    project.SetModified(false);

    UiTest::MessageSeen seen;
    ChooseFile(garbage.fileName());
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    main->Action(Id::Open)->trigger();
    EXPECT_EQ(seen.title, QStringLiteral("Open project"));
    EXPECT_EQ(seen.text, QStringLiteral("Invalid file type!"));
    // The failed read leaves an empty, unnamed project, although a machine was loaded before.
    EXPECT_TRUE(project.Machines().Machines().empty());
    EXPECT_EQ(ShownTitle(), QStringLiteral("No title - VarenMIX"));
    // The file was chosen: the machine list opens even after the failure.
    EXPECT_EQ(machineListsBuilt, 1);
}

TEST_F(ProjectFilesTest, AFailedSaveKeepsTheNameAndTheChanges)
{
    const QString path = WriteProjectFile(QStringLiteral("kept.vmp"), QStringLiteral("Old"));
    ChooseFile(path);
    main->Action(Id::Open)->trigger();
    AddModifiedMachine(5, QStringLiteral("Added"));

    // A folder where the file should be: no file can replace it.
    QDir(folder.path()).mkdir(QStringLiteral("taken.vmp"));
    UiTest::MessageSeen seen;
    // Two messages in order: Yes to replacing, then Ok to the write error, whose text must be
    // nonempty but whose wording is left open.
    ChooseFile(PathOf(QStringLiteral("taken")));
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    main->Action(Id::SaveAs)->trigger();
    EXPECT_EQ(seen.title, QStringLiteral("Save project"));
    EXPECT_FALSE(seen.text.isEmpty());
    // The failed save renames nothing: the name and the star stay those of kept.vmp.
    EXPECT_EQ(project.FileName(), path);
    EXPECT_EQ(ShownTitle(), QStringLiteral("kept.vmp* - VarenMIX"));
    EXPECT_TRUE(project.IsModified());
}

TEST_F(ProjectFilesTest, TheMachineListOpensAfterNewAndOpenWhenTheSettingSaysSo)
{
    // With the setting at its default, New opens the machine list.
    main->Action(Id::New)->trigger();
    EXPECT_NE(app->Window(MachineWindow::MachineList), nullptr);
    EXPECT_EQ(machineListsBuilt, 1);

    UiTest::WriteSetting(QStringLiteral("Settings/AutomaticMachineList"), false);
    // With the setting off, New closes the open list and neither New nor Open builds another, so
    // the count stays at 1.
    main->Action(Id::New)->trigger();
    EXPECT_EQ(app->Window(MachineWindow::MachineList), nullptr);
    ChooseFile(WriteProjectFile(QStringLiteral("a.vmp"), QStringLiteral("A")));
    main->Action(Id::Open)->trigger();
    EXPECT_EQ(app->Window(MachineWindow::MachineList), nullptr);
    EXPECT_EQ(machineListsBuilt, 1);

    // A cancelled Open changes nothing and opens nothing.
    UiTest::WriteSetting(QStringLiteral("Settings/AutomaticMachineList"), true);
    // An empty path makes ChooseFile reject the dialog.
    ChooseFile(QString());
    main->Action(Id::Open)->trigger();
    EXPECT_EQ(machineListsBuilt, 1);
    EXPECT_EQ(ShownTitle(), QStringLiteral("a.vmp - VarenMIX"));
}

TEST_F(ProjectFilesTest, CancellingTheSaveQuestionKeepsTheProgramRunningWithItsWindowsClosed)
{
    AddModifiedMachine(1, QStringLiteral("Mixer"));
    // Opened by hand so the test can watch it close while the close itself is refused.
    app->ShowWindow(MachineWindow::MachineList, true);
    QPointer<CDialogEx> list = app->Window(MachineWindow::MachineList);
    ASSERT_TRUE(list);

    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Cancel, &seen);
    // Cancel makes close() return false; the list window is closed anyway, while the main window
    // stays visible and signals stay enabled.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(seen.title, QStringLiteral("VarenMIX"));
    EXPECT_EQ(seen.text, QStringLiteral("Save changes to current project?"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(app->SignalsEnabled());
    EXPECT_TRUE(project.IsModified());

    // No discards the changes and lets the close go through, after which signals are disabled.
    UiTest::AnswerNextMessage(QMessageBox::No);
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(app->SignalsEnabled());
}

TEST_F(ProjectFilesTest, SavingAtTheQuestionAsksForANameAndACancelledNameKeepsTheProgram)
{
    AddModifiedMachine(1, QStringLiteral("Mixer"));

    // "Yes", then no name: the changes would be lost, so nothing closes.
    UiTest::AnswerNextMessage(QMessageBox::Yes);
    // Yes at the question opens the Save as dialog; it is registered second because it appears
    // after the question. It is then cancelled.
    ChooseFile(QString());
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(project.IsModified());

    UiTest::AnswerNextMessage(QMessageBox::Yes);
    // Typed without an extension; the file is stored as kept.vmp and the close goes through.
    ChooseFile(PathOf(QStringLiteral("kept")));
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("kept.vmp"))));
    EXPECT_FALSE(project.IsModified());
}

TEST_F(ProjectFilesTest, NewOnAModifiedProjectAsksAndCancelKeepsIt)
{
    AddModifiedMachine(1, QStringLiteral("Mixer"));
    // Cancel keeps the machine, and no machine list is built.
    UiTest::AnswerNextMessage(QMessageBox::Cancel);
    main->Action(Id::New)->trigger();
    EXPECT_EQ(project.Machines().Machines().size(), 1u);
    EXPECT_EQ(machineListsBuilt, 0);

    UiTest::AnswerNextMessage(QMessageBox::No);
    main->Action(Id::New)->trigger();
    EXPECT_TRUE(project.Machines().Machines().empty());
    EXPECT_FALSE(project.IsModified());
}

TEST_F(ProjectFilesTest, SaveWritesTheOpenFileWithoutAskingForAName)
{
    const QString path = WriteProjectFile(QStringLiteral("direct.vmp"), QStringLiteral("Before"));
    ChooseFile(path);
    main->Action(Id::Open)->trigger();
    AddModifiedMachine(2, QStringLiteral("Second"));
    // No file dialog handler is registered here: Save writes straight to the opened path.
    main->Action(Id::Save)->trigger();
    EXPECT_FALSE(project.IsModified());
    Project reread;
    ASSERT_TRUE(reread.Open(path).ok);
    // Two machines: the one from the file plus the one added.
    EXPECT_EQ(reread.Machines().Machines().size(), 2u);
}

} // namespace
