// Saving the program's files where the save cannot succeed: every writer of
// the model goes through one path, so each is run against the same failures
// and must keep the previous file byte for byte.
#include "filetestsupport.h"
#include "qtprinters.h"

#include "archive.h"
#include "machine.h"
#include "machinetextcontainer.h"
#include "project.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>

namespace {

// One writer of the model: saves its own small content to `path` and gives
// back the model's text and the system's reason of a failure.
struct Writer
{
    const char* name;
    std::function<bool(const QString& path, QString& errorText, QString& reason)> save;
};

const Writer Writers[] = {
    {"archive",
     [](const QString& path, QString& errorText, QString& reason) {
         Archive out(path, Archive::Write);
         out.WriteString(QStringLiteral("a few bytes, far less than a write buffer"));
         const bool saved = out.Commit();
         errorText = out.ErrorMessage();
         reason = out.ErrorReason();
         return saved;
     }},
    {"project",
     [](const QString& path, QString& errorText, QString& reason) {
         Project project;
         auto machine = std::make_unique<Machine>();
         machine->SetId(1);
         project.Machines().AppendMachine(std::move(machine));
         return project.SaveAs(path, errorText, &reason);
     }},
    {"language file",
     [](const QString& path, QString& errorText, QString& reason) {
         MachineTextContainer texts;
         texts.SetFilePath(path);
         texts.Add(MachineText(1, QStringLiteral("OPEN DOOR")));
         texts.Add(MachineText(2, QStringLiteral("MIXING")));
         return texts.Save(errorText, &reason);
     }},
};

} // namespace

// A small file is written in one piece when the file is closed: a failure
// there, or at the sync, must fail the save like any other write.
TEST(FileSaving, FullDiskKeepsThePreviousFileAndSaysWhy)
{
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        FullDisk disk;
        const QString path = disk.FilePath("saved.file");
        const QByteArray previous("the previous content, which must survive");
        WriteAll(path, previous);
        disk.Fill();

        QString errorText;
        QString reason;
        EXPECT_FALSE(writer.save(path, errorText, reason));
        EXPECT_EQ(errorText, "Error in writing file!");
        EXPECT_EQ(reason, qt_error_string(disk.ExpectedError()));
        EXPECT_EQ(ReadAll(path), previous);
        EXPECT_EQ(disk.Files(), QStringList{"saved.file"}) << "the temporary file stays behind";
    }
}
