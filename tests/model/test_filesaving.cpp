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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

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

namespace {

struct NodeKind
{
    bool isLink;
    mode_t type;
};

NodeKind KindOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    const bool isLink = S_ISLNK(info.st_mode);
    if (isLink) {
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    }
    return NodeKind{isLink, static_cast<mode_t>(info.st_mode & S_IFMT)};
}

bool operator==(const NodeKind& a, const NodeKind& b)
{
    return a.isLink == b.isLink && a.type == b.type;
}

} // namespace

// Renaming a new file over a link to a device would put a regular file in
// the device's place (as root, /dev/null itself). The device here is a node
// of the test's own with the numbers of /dev/null, so that a regression
// cannot damage the machine's.
TEST(FileSaving, WhatIsNotARegularFileIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QStringList targets{pipe, dir.path() + "/folder"};
    ASSERT_TRUE(QDir().mkdir(targets.last()));
    const QString device = dir.filePath("null");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets << device;
    for (const QString& target : QStringList(targets)) {
        const QString link = target + "-link";
        ASSERT_TRUE(QFile::link(target, link));
        targets << link;
    }

    for (const Writer& writer : Writers) {
        for (const QString& target : targets) {
            SCOPED_TRACE(std::string(writer.name) + " to " + target.toStdString());
            const NodeKind before = KindOf(target);
            QString errorText;
            QString reason;
            EXPECT_FALSE(writer.save(target, errorText, reason));
            EXPECT_EQ(errorText, "Error in opening file!");
            EXPECT_EQ(reason, QFileInfo(target).canonicalFilePath() + " is not a regular file");
            EXPECT_TRUE(KindOf(target) == before) << "the target was replaced";
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^(pipe|null)\\.")),
              QStringList()) << "a temporary file stays behind";
}

TEST(FileSaving, ALinkToARegularFileIsSavedThroughAndStaysALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.file");
    WriteAll(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const QString link = dir.filePath("link.file");
    ASSERT_TRUE(QFile::link("real.file", link));

    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        QString errorText;
        QString reason;
        ASSERT_TRUE(writer.save(link, errorText, reason)) << errorText.toStdString() << reason.toStdString();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_NE(ReadAll(target), "old");
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"link.file", "real.file"}));
}
