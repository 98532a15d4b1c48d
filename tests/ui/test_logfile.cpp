/*
 * Checks that the application writes its log into the state folder given to SetPaths. It also
 * checks that the model's log macro reaches the same file only while the application exists. Each
 * test uses a fresh temporary folder, so the file holds a header line and then one CR LF line per
 * record. Each record carries a timestamp, the quoted source file and the line of the call.
 */
#include "modellog.h"
#include "project.h"
#include "uifixture.h"
#include "userscontainer.h"

#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing log compares as empty rather
// than failing.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using LogFileTest = UiTest::Fixture;

TEST_F(LogFileTest, TheApplicationLogsIntoItsStateFolder)
{
    QTemporaryDir state;
    app->SetPaths(QStringLiteral("/opt/varenmix/bin/VarenMix"), state.path());
    EXPECT_EQ(app->LogFilePath(), state.filePath(QStringLiteral("varenmix.log")));
    EXPECT_EQ(app->ProgramDirectory(), QStringLiteral("/opt/varenmix/bin"));

    // The record carries the line of the macro call, which is the next line.
    const int line = __LINE__ + 1;
    VARENMIX_LOG();
    // Splitting on LF leaves each line's CR at its end, as the expected texts show.
    const QList<QByteArray> lines = ReadAll(app->LogFilePath()).split('\n');
    ASSERT_EQ(lines.size(), 3); // header, record, and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QByteArray("VarenMIX 3.4.0 Log File\r"));
    EXPECT_TRUE(lines[1].endsWith(" \"./test_logfile.cpp\" " + QByteArray::number(line) + "\r"))
        << lines[1].toStdString();
    // The first 19 characters are the timestamp, day first.
    EXPECT_TRUE(
        QDateTime::fromString(QString::fromLatin1(lines[1].left(19)), QStringLiteral("dd/MM/yyyy hh:mm:ss")).isValid());
}

TEST_F(LogFileTest, TheModelsInternalFaultsGoToTheProgramLog)
{
    QTemporaryDir state;
    app->SetPaths(QStringLiteral("/opt/varenmix/bin/VarenMix"), state.path());
    const QString path = app->LogFilePath();
    const int line = __LINE__ + 1;
    MODEL_LOG("what was found");
    // The program's record, with the model's text after it.
    EXPECT_TRUE(ReadAll(path).contains("\"./test_logfile.cpp\" " + QByteArray::number(line) + " what was found\r\n"));

    // Without the application the records no longer reach a file.
    main.reset();
    // Once both are gone, MODEL_LOG must still be callable and leave the file as it was.
    app.reset();
    const QByteArray before = ReadAll(path);
    MODEL_LOG("not written");
    EXPECT_EQ(ReadAll(path), before);
}

} // namespace
