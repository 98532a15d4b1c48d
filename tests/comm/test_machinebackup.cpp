// Backups of machines: one project file per backup, named after the machine
// and the moment, and only the newest kept of each machine.
#include "machine.h"
#include "machinebackup.h"
#include "machinecontainer.h"
#include "project.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MachineBackupTest, KeepsTheNewestOfEachMachineAndReadsBackAsAProject)
{
    QTemporaryDir folder;
    // The second argument is how many backups of each machine are kept. After four saves of
    // machine 1, only its two newest remain.
    const MachineBackup backup(folder.path(), 2);
    Machine first;
    first.SetId(1);
    // The description shows in the file name with each run of spaces and punctuation turned into
    // one hyphen: "Lab / mixer #2" becomes "Lab-mixer-2".
    first.SetDescription(QStringLiteral("Lab / mixer #2"));
    Machine other;
    other.SetId(12);
    const QDateTime start(QDate(2026, 12, 13), QTime(7, 45, 12));
    QString error;
    QStringList saved;
    // Saves at 07:45:12, 07:46:12 and 07:47:12.
    for (int minute = 0; minute < 3; ++minute)
        saved << backup.Save(first, start.addSecs(60 * minute), error);
    // A second save with the same machine and second gets "_2" before the extension, so the
    // earlier file is not overwritten.
    saved << backup.Save(first, start.addSecs(120), error); // the same second again
    const QString otherPath = backup.Save(other, start, error);
    ASSERT_EQ(error, QString());
    EXPECT_EQ(QFileInfo(saved[0]).fileName(), QStringLiteral("machine-1_Lab-mixer-2_2026-12-13_07-45-12.vmp"));
    EXPECT_EQ(QFileInfo(saved[3]).fileName(), QStringLiteral("machine-1_Lab-mixer-2_2026-12-13_07-47-12_2.vmp"));

    // Both lists are sorted by name, so the comparison does not depend on save order.
    QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    QStringList expected{QFileInfo(saved[2]).fileName(), QFileInfo(saved[3]).fileName(), QFileInfo(otherPath).fileName()};
    expected.sort();
    EXPECT_EQ(left, expected) << "the two oldest of machine 1 are gone, machine 12's stays";

    Project project;
    ASSERT_TRUE(project.Open(saved[3]).ok);
    ASSERT_EQ(project.Machines().Machines().size(), 1u);
    // The reopened backup holds exactly one machine, equal to the saved one, description included.
    EXPECT_TRUE(*project.Machines().Machines().front() == first);
}

} // namespace
