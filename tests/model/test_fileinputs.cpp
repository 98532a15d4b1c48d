// The files the program reads must be regular files: a named pipe, a device
// or a folder given as a project or language file is refused at once with a
// reason, instead of blocking the open or reading for ever.
#include "filetestsupport.h"
#include "qtprinters.h"

#include "archive.h"
#include "fileaccess.h"
#include "machinetextcontainer.h"
#include "project.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome
{
    bool ok = true;
    QString errorText;
    QString reason;
};

// The three ways the model reads a file.
struct Reader
{
    const char* name;
    std::function<Outcome(const QString& path)> read;
};

const Reader Readers[] = {
    {"archive",
     [](const QString& path) {
         Archive in(path, Archive::Read);
         return Outcome{in.Ok(), in.ErrorMessage(), in.ErrorReason()};
     }},
    {"project",
     [](const QString& path) {
         Project project;
         const Project::OpenResult result = project.Open(path);
         return Outcome{result.ok, result.errorText, result.errorReason};
     }},
    {"language file",
     [](const QString& path) {
         MachineTextContainer texts;
         texts.SetFilePath(path);
         Outcome outcome;
         outcome.ok = texts.Load(outcome.errorText, &outcome.reason);
         return outcome;
     }},
};

// Runs `read` on a thread of its own and gives it a few seconds. A reader
// stuck in the open of `pipe` is freed by opening the pipe's other end, so
// that a failing test ends instead of hanging.
bool FinishesPromptly(const std::function<void()>& read, const QString& pipe)
{
    std::packaged_task<void()> task(read);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool prompt = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!prompt) {
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    worker.join();
    return prompt;
}

} // namespace

TEST(FileInputs, WhatIsNotARegularFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.vmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, dir.filePath("link-to-pipe.vmp")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("link-to-zero.vmp")));
    const QString inputs[] = {pipe, dir.filePath("link-to-pipe.vmp"), "/dev/zero", dir.filePath("link-to-zero.vmp"),
                              dir.path()};

    for (const Reader& reader : Readers) {
        for (const QString& input : inputs) {
            SCOPED_TRACE(std::string(reader.name) + " on " + input.toStdString());
            Outcome outcome;
            ASSERT_TRUE(FinishesPromptly([&] { outcome = reader.read(input); }, pipe));
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.errorText, "Error in opening file!");
            EXPECT_EQ(outcome.reason, input + " is not a regular file");
        }
    }
}

TEST(FileInputs, ALinkToARegularFileIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("english.txt");
    WriteAll(path, "\r\nVarenMIX machine language file (version 01)\r\n\r\n0012-[OPEN DOOR]\r\n");
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.txt")));
    MachineTextContainer texts;
    texts.SetFilePath(dir.filePath("link.txt"));
    QString error;
    ASSERT_TRUE(texts.Load(error)) << error.toStdString();
    ASSERT_EQ(texts.Count(), 1);
    EXPECT_EQ(texts.At(0)->GetText(), "OPEN DOOR");
}

TEST(FileInputs, AWholeFileIsReadOnlyUpToItsLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("image.hex");
    WriteAll(path, "0123456789");
    QByteArray content;
    QString reason;
    ASSERT_TRUE(FileAccess::ReadWhole(path, 10, content, reason)) << reason.toStdString();
    EXPECT_EQ(content, "0123456789");

    EXPECT_FALSE(FileAccess::ReadWhole(path, 9, content, reason));
    EXPECT_EQ(reason, "the file is larger than 9 bytes");

    // A sparse file claims 2 GiB without taking any room on the disk.
    QFile huge(dir.filePath("huge.hex"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(2) << 30));
    huge.close();
    EXPECT_FALSE(FileAccess::ReadWhole(huge.fileName(), 16 << 20, content, reason));
    EXPECT_EQ(reason, "the file is larger than 16777216 bytes");
    EXPECT_LE(content.size(), (16 << 20) + 1);

    EXPECT_FALSE(FileAccess::ReadWhole("/dev/zero", 16 << 20, content, reason));
    EXPECT_EQ(reason, "/dev/zero is not a regular file");
}
