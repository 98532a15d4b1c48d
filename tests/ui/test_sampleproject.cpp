/*
 * Builds the demonstration project, saves it to a temporary folder and opens it again. The test
 * checks that the reopened machine equals the built one and that the file opens without
 * conversion. It also checks that every cycle passes its own check and ends with a final phase.
 */
#include "machine.h"
#include "project.h"
#include "sampleproject.h"
#include "sequence.h"
#include "uitesthelpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demonstration project must survive the file and keep every rule the
// program checks, or the first thing a new user sees is an error.
TEST(SampleProject, IsAValidProjectThatSurvivesItsFile)
{
    Project sample;
    // Build returns an empty string on success. The 7 reappears below as the machine's port
    // number.
    ASSERT_EQ(SampleProject::Build(sample, 7), QString());
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("sample.vmp"));
    QString error;
    ASSERT_TRUE(sample.SaveAs(path, error)) << error.toStdString();

    Project reread;
    const Project::OpenResult result = reread.Open(path);
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    // The file must open with an empty conversion text.
    EXPECT_TRUE(result.convertedText.isEmpty());
    ASSERT_EQ(reread.Machines().Machines().size(), 1u);
    const Machine& machine = *reread.Machines().Machines()[0];
    // The machine's operator== compares the reread machine with the one that was built.
    EXPECT_EQ(machine == *sample.Machines().Machines()[0], true);
    EXPECT_EQ(machine.PortNumber(), 7);
    EXPECT_EQ(machine.DisplayName(), QStringLiteral("[ Sample mixer ]"));
    EXPECT_FALSE(machine.Cycles().empty());
    // There must be one machine cycle per cycle.
    EXPECT_EQ(machine.MachineCycles().size(), machine.Cycles().size());
    for (const auto& cycle : machine.Cycles()) {
        QString cycleError;
        QStringList warnings;
        // Warnings are allowed; only a non-empty error text fails the test.
        cycle->Check(cycleError, warnings);
        EXPECT_TRUE(cycleError.isEmpty()) << cycle->Description().toStdString() << ": " << cycleError.toStdString();
        EXPECT_TRUE(cycle->Phases().back()->FinalPhase());
    }
}

} // namespace
