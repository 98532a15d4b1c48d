// The program log's format, which the program and the command-line tool
// both write into the same file.
#include "logfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing log compares unequal to any
// expected text instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first Append creates the file with the header line before its record. The second only adds
// its own line below and does not repeat the header. Every line ends in CRLF.
TEST(LogFile, FirstRecordCreatesTheFileWithItsHeaderLaterOnesOnlyAppend)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("varenmix.log"));
    const QDateTime first(QDate(2024, 3, 7), QTime(9, 5, 2));
    const QDateTime second(QDate(2024, 12, 31), QTime(23, 59, 59));

    LogFile::Append(path, first, QStringLiteral("./varenmix.cpp"), 42);
    // Dates come out day/month/year with zero padding, so 7 March at 9:05:02 is written as
    // "07/03/2024 09:05:02". The source name is quoted and the line number follows it.
    EXPECT_EQ(ReadAll(path),
              QByteArray("VarenMIX 3.4.0 Log File\r\n"
                         "07/03/2024 09:05:02 \"./varenmix.cpp\" 42\r\n"));

    LogFile::Append(path, second, QStringLiteral("./users.cpp"), 7);
    EXPECT_EQ(ReadAll(path),
              QByteArray("VarenMIX 3.4.0 Log File\r\n"
                         "07/03/2024 09:05:02 \"./varenmix.cpp\" 42\r\n"
                         "31/12/2024 23:59:59 \"./users.cpp\" 7\r\n"));
}

// The model's records say what was found after the place in the source.
TEST(LogFile, ARecordWithATextCarriesItAfterTheLine)
{
    // The extra text follows the line number after one space, without quotes.
    EXPECT_EQ(LogFile::RecordLine(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)), QStringLiteral("./machine.cpp"), 12,
                                  QStringLiteral("speed factor 0 taken as 1")),
              QByteArray("07/03/2024 09:05:02 \"./machine.cpp\" 12 speed factor 0 taken as 1\r\n"));
}

TEST(LogFile, AFileThatCannotBeOpenedLosesTheRecordQuietly)
{
    QTemporaryDir dir;
    // The parent folders do not exist and Append does not create them. No error reaches the
    // caller, and no file appears.
    const QString path = dir.filePath(QStringLiteral("missing/folder/varenmix.log"));
    LogFile::Append(path, QDateTime::currentDateTime(), QStringLiteral("./a.cpp"), 1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(LogFile, CallSitesNameThemselvesWithoutTheBuildFolders)
{
    // Only the file name is kept, with "./" in front, whether or not the given path has folders.
    EXPECT_EQ(LogFile::SourceName("/home/build/app/ui/varenmixapp.cpp"), QStringLiteral("./varenmixapp.cpp"));
    EXPECT_EQ(LogFile::SourceName("dialogex.cpp"), QStringLiteral("./dialogex.cpp"));
}

} // namespace
