// Reading projects and text files from disk: the archive reads the file in
// large pieces, so values that straddle two pieces, a file that loses bytes
// while it is read and the guard against damaged string counts are checked
// on real files here. The file's size is learnt once: the stat calls of a
// whole load are counted by wrapping the C library's functions, which this
// test program alone does. Texts that repeat are held once.

#include "archive.h"

#include "filetestsupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> statCalls{0};

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// Every way the C library offers to ask an open file for its size.
extern "C" {
int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* info)
{
    ++statCalls;
    static const auto next = Next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return next(folder, path, flags, mask, info);
}

int fstat(int descriptor, struct stat* info)
{
    ++statCalls;
    static const auto next = Next<int (*)(int, struct stat*)>("fstat");
    return next(descriptor, info);
}

int fstat64(int descriptor, struct stat64* info)
{
    ++statCalls;
    static const auto next = Next<int (*)(int, struct stat64*)>("fstat64");
    return next(descriptor, info);
}
}

namespace {

// Texts of every length from 0 to 96 units, so that counts and units fall
// on every offset of a piece boundary.
QStringList Texts(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString(i % 97, QChar(u'a' + i % 26)) + QString(QChar(0x20AC));
    return texts;
}

QString WriteTexts(const QTemporaryDir& dir, const QStringList& texts)
{
    const QString path = dir.filePath("texts.bin");
    Archive out(path, Archive::Write);
    for (const QString& text : texts) {
        out.WriteString(text);
        out.WriteUInt16(0xBEEF);
    }
    EXPECT_TRUE(out.Commit());
    return path;
}

} // namespace

TEST(ArchiveFile, ValuesAcrossPieceBoundariesReadBackWithOneSizeQuery)
{
    QTemporaryDir dir;
    const QStringList texts = Texts(20000); // about 2 MB
    const QString path = WriteTexts(dir, texts);

    statCalls = 0;
    Archive in(path, Archive::Read);
    int mismatches = 0;
    for (const QString& expected : texts) {
        QString text;
        quint16 marker = 0;
        ASSERT_TRUE(in.ReadString(text) && in.ReadUInt16(marker));
        mismatches += text != expected || marker != 0xBEEF;
    }
    const int calls = statCalls;
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.BytesLeft(), 0);
    // Opening looks at the file a few times; reading must not look again.
    EXPECT_LE(calls, 5) << "stat calls for " << texts.size() << " strings";
}

TEST(ArchiveFile, DamagedCountIsRefusedAgainstTheBytesLeftInTheFile)
{
    QTemporaryDir dir;
    const QString path = WriteTexts(dir, Texts(5000));
    QByteArray content = ReadAll(path);
    // A last string that claims one unit more than the file still holds.
    const QByteArray tail = QByteArray::fromHex("05000000") + QByteArray(8, 'x');
    WriteAll(path, content + tail);

    Archive in(path, Archive::Read);
    QString text;
    quint16 marker = 0;
    for (int i = 0; i < 5000; ++i)
        ASSERT_TRUE(in.ReadString(text) && in.ReadUInt16(marker));
    EXPECT_EQ(in.BytesLeft(), tail.size());
    text = "untouched";
    EXPECT_FALSE(in.ReadString(text));
    EXPECT_EQ(in.Error(), Archive::ShortRead);
    EXPECT_EQ(text, "untouched");
}

TEST(ArchiveFile, FileThatShrinksWhileReadIsAReadError)
{
    QTemporaryDir dir;
    const QStringList texts = Texts(5000);
    const QString path = WriteTexts(dir, texts);

    Archive in(path, Archive::Read);
    QString text;
    quint16 marker = 0;
    ASSERT_TRUE(in.ReadString(text));
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 1000), 0);
    bool ok = true;
    for (int i = 1; i < texts.size() && ok; ++i)
        ok = in.ReadUInt16(marker) && in.ReadString(text);
    EXPECT_FALSE(ok);
    EXPECT_EQ(in.Error(), Archive::ShortRead);
}

TEST(ArchiveFile, LinesAcrossPieceBoundaries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    QStringList written;
    {
        Archive out(path, Archive::Write);
        for (int i = 0; i < 3000; ++i) {
            written << QString(i % 300, QChar(u'0' + i % 10));
            out.WriteLine(written.last());
        }
        ASSERT_TRUE(out.Commit());
    }
    Archive in(path, Archive::Read);
    QStringList read;
    QString line;
    while (!in.AtEnd() && in.ReadLine(line))
        read << line.chopped(2);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(read, written);
}

TEST(ArchiveFile, RepeatedTextsShareOneCopy)
{
    // The phase names of a thousand cycles: the model should hold each once.
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names << QStringLiteral("Phase %1").arg(i);
    QStringList texts;
    for (int cycle = 0; cycle < 1000; ++cycle)
        texts += names;
    QTemporaryDir dir;
    const QString path = WriteTexts(dir, texts);

    Archive in(path, Archive::Read);
    QStringList read;
    QSet<const QChar*> copies;
    QString text;
    quint16 marker = 0;
    while (in.ReadString(text) && in.ReadUInt16(marker)) {
        read << text;
        copies.insert(text.constData());
    }
    EXPECT_EQ(read, texts);
    // Two names may happen to compete for one place of the table; even so
    // most reads must share.
    EXPECT_LE(copies.size(), 2 * names.size());
}
