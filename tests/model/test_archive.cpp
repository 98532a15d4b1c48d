/*
 * Checks the archive's byte format and its error handling on in-memory buffers and on files.
 * Written() runs the writes on a buffer archive, commits it and returns the bytes, so each case
 * compares exact output; the read tests then take such bytes back value by value, in write order.
 * The error tests rely on the archive keeping its first error and refusing every later read or
 * write. The file tests rely on new content reaching the path only at Commit(); the damaged-count
 * case runs in a forked child through PassesWithinAddressSpace.
 */
#include "archive.h"

#include "filetestsupport.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Values above 127, such as 0xEF, wrap to a negative char but keep the same bit pattern, so
// expected bytes can be listed in hex.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// A failed Commit() is reported against the calling test, but the bytes written so far are still
// returned for the comparison.
QByteArray Written(const std::function<void(Archive&)>& write)
{
    QByteArray buffer;
    Archive archive(&buffer, Archive::Write);
    write(archive);
    EXPECT_TRUE(archive.Commit());
    return buffer;
}

} // namespace

TEST(Archive, WritesEveryTypeLittleEndian)
{
    // Each case pairs one write with its exact bytes. For example, WriteUInt16(0x1234) gives 34
    // 12. Strings carry a uint32 count of UTF-16 units, so the character outside the BMP counts 2
    // and is stored as two units. WriteLine stores one byte per character and adds CR LF.
    const struct {
        const char* what;
        std::function<void(Archive&)> write;
        QByteArray bytes;
    } cases[] = {
        {"bool false", [](Archive& a) { a.WriteBool(false); }, Bytes({0})},
        {"bool true", [](Archive& a) { a.WriteBool(true); }, Bytes({1})},
        {"uint8", [](Archive& a) { a.WriteUInt8(0xA5); }, Bytes({0xA5})},
        {"uint16", [](Archive& a) { a.WriteUInt16(0x1234); }, Bytes({0x34, 0x12})},
        {"uint32", [](Archive& a) { a.WriteUInt32(0xDEADBEEF); }, Bytes({0xEF, 0xBE, 0xAD, 0xDE})},
        {"int32 negative", [](Archive& a) { a.WriteInt32(-2); }, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"float 1.0", [](Archive& a) { a.WriteFloat(1.0f); }, Bytes({0x00, 0x00, 0x80, 0x3F})},
        {"float -2.5", [](Archive& a) { a.WriteFloat(-2.5f); }, Bytes({0x00, 0x00, 0x20, 0xC0})},
        {"empty string", [](Archive& a) { a.WriteString(QString()); }, Bytes({0, 0, 0, 0})},
        {"string", [](Archive& a) { a.WriteString("AB"); }, Bytes({2, 0, 0, 0, 'A', 0, 'B', 0})},
        {"string beyond Latin-1", [](Archive& a) { a.WriteString(QString::fromUtf8("\u20AC")); },
         Bytes({1, 0, 0, 0, 0xAC, 0x20})},
        {"string outside the BMP counts code units",
         [](Archive& a) { a.WriteString(QString::fromUtf8("\U0001F600")); },
         Bytes({2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
        {"line", [](Archive& a) { a.WriteLine("0012-[OPEN]"); }, QByteArray("0012-[OPEN]\r\n")},
        {"line in 8 bits", [](Archive& a) { a.WriteLine(QString::fromUtf8("caf\u00E9")); },
         Bytes({'c', 'a', 'f', 0xE9, '\r', '\n'})},
    };
    // Comparing spaced hex text shows a mismatch byte by byte in the failure message, and the case
    // name says which write failed.
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.write).toHex(' '), c.bytes.toHex(' ')) << c.what;
}

TEST(Archive, ReadsBackWhatItWrote)
{
    // Each type is written at or near its range limit, and an empty string comes last, so the
    // reads cover every width in order.
    QByteArray buffer = Written([](Archive& a) {
        a.WriteBool(true);
        a.WriteUInt8(200);
        a.WriteUInt16(65535);
        a.WriteUInt32(4294967295u);
        a.WriteInt32(-123456);
        a.WriteFloat(3.25f);
        a.WriteString(QString::fromUtf8("Mixer \u00E9\U0001F600"));
        a.WriteString(QString());
    });
    Archive in(&buffer, Archive::Read);
    bool flag = false;
    quint8 u8 = 0;
    quint16 u16 = 0;
    quint32 u32 = 0;
    qint32 i32 = 0;
    float f = 0;
    // empty starts out non-empty so that the test can tell a zero count really cleared it.
    QString text, empty = "not yet";
    // The && chain stops at the first failed read. The reads must follow the write order because
    // nothing in the bytes says which type comes next.
    EXPECT_TRUE(in.ReadBool(flag) && in.ReadUInt8(u8) && in.ReadUInt16(u16) && in.ReadUInt32(u32)
                && in.ReadInt32(i32) && in.ReadFloat(f) && in.ReadString(text) && in.ReadString(empty));
    EXPECT_TRUE(flag);
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(u32, 4294967295u);
    EXPECT_EQ(i32, -123456);
    EXPECT_EQ(f, 3.25f);
    EXPECT_EQ(text, QString::fromUtf8("Mixer \u00E9\U0001F600"));
    EXPECT_TRUE(empty.isEmpty());
    // AtEnd and Ok together show that the reads used exactly the written bytes and raised no
    // error.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_TRUE(in.Ok());
}

TEST(Archive, AnyNonZeroByteReadsAsTrue)
{
    QByteArray buffer = Bytes({0x00, 0x01, 0x02, 0xFF});
    Archive in(&buffer, Archive::Read);
    const bool expected[] = {false, true, true, true};
    for (bool want : expected) {
        // value starts as the opposite of the expected result, so a read that left it untouched
        // would fail the check.
        bool value = !want;
        ASSERT_TRUE(in.ReadBool(value));
        EXPECT_EQ(value, want);
    }
}

TEST(Archive, ErrorIsStickyAndFirstCauseWins)
{
    // The 16-bit read takes two of the three bytes, which leaves one byte, too few for the 32-bit
    // read.
    QByteArray buffer = Bytes({0x01, 0x02, 0x03});
    Archive in(&buffer, Archive::Read);
    quint16 word = 0;
    quint32 dword = 0;
    EXPECT_TRUE(in.ReadUInt16(word));
    EXPECT_FALSE(in.ReadUInt32(dword)); // one byte left
    EXPECT_EQ(in.Error(), Archive::ShortRead);
    // The remaining byte is not consumed any more, and later causes never
    // replace the first.
    quint8 byte = 0;
    EXPECT_FALSE(in.ReadUInt8(byte));
    EXPECT_FALSE(in.WriteUInt8(1));
    // SetError after a failure does not replace the first cause: the code stays ShortRead and the
    // message stays that of a read error.
    in.SetError(Archive::UnknownVersion);
    EXPECT_EQ(in.Error(), Archive::ShortRead);
    EXPECT_EQ(in.ErrorMessage(), "Error in reading file!");
}

TEST(Archive, WrongDirectionIsError4)
{
    // A write archive refuses reads and a read archive refuses writes. Either refusal sets
    // WrongDirection, after which the permitted operation fails as well, and the write archive's
    // buffer stays empty.
    QByteArray buffer;
    Archive out(&buffer, Archive::Write);
    quint8 byte = 0;
    EXPECT_FALSE(out.ReadUInt8(byte));
    EXPECT_EQ(out.Error(), Archive::WrongDirection);
    EXPECT_FALSE(out.WriteUInt8(1));
    EXPECT_TRUE(buffer.isEmpty());

    QByteArray source = Bytes({1});
    Archive in(&source, Archive::Read);
    EXPECT_FALSE(in.WriteUInt8(1));
    EXPECT_EQ(in.Error(), Archive::WrongDirection);
    EXPECT_FALSE(in.ReadUInt8(byte));
}

TEST(Archive, ErrorAndConversionTexts)
{
    // These texts are indexed by error code 0 to 9. Code 0 has no text, and codes 1, 2 and 4 share
    // the same text.
    const char* const expected[] = {
        "", "Internal error!", "Internal error!", "Error in opening file!", "Internal error!",
        "Error in writing file!", "Error in reading file!", "Invalid file type!",
        "The file structure is compromised!", "Invalid file version!",
    };
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(Archive::ErrorMessageFor(code), QString(expected[code])) << code;

    QByteArray buffer;
    // The converted flag is kept apart from the error state: its message stays empty until
    // SetConverted(), even on an empty read archive.
    Archive archive(&buffer, Archive::Read);
    EXPECT_TRUE(archive.ConvertedMessage().isEmpty());
    archive.SetConverted();
    EXPECT_TRUE(archive.IsConverted());
    EXPECT_EQ(archive.ConvertedMessage(), "File has been converted from an older version. Save changes.");
}

TEST(Archive, DamagedStringCountsFailBeforeAllocation)
{
    // Each count asks for more units than the bytes after it hold. A count of 3 is followed by
    // five bytes where six are needed, and the last case cuts the count field itself to two bytes.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"count 2^30", Bytes({0x00, 0x00, 0x00, 0x40})},
        {"count 0xFFFFFFFF", Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"count just below 2^30", Bytes({0xFF, 0xFF, 0xFF, 0x3F, 'A', 0})},
        {"count beyond the remaining bytes", Bytes({0x03, 0x00, 0x00, 0x00, 'A', 0, 'B', 0, 'C'})},
        {"count cut short", Bytes({0x01, 0x00})},
    };
    // The forged counts ask for 2 to 8 GB. The kernel would grant that much
    // untouched, and the read would still fail further on with the same
    // error; with little address space to spare, an allocation made before
    // the count is checked ends the run instead.
    const auto readEveryCase = [&cases] {
        for (const auto& c : cases) {
            QByteArray buffer = c.bytes;
            Archive in(&buffer, Archive::Read);
            // The marker text shows that a failed read leaves the destination as it was.
            QString text = "untouched";
            EXPECT_FALSE(in.ReadString(text)) << c.what;
            EXPECT_EQ(in.Error(), Archive::ShortRead) << c.what;
            EXPECT_EQ(text, "untouched") << c.what;
        }
    };
    // 256u << 20 is 268435456 bytes above what the child maps already, far below the 2 GB the
    // smallest forged count would request.
    EXPECT_TRUE(PassesWithinAddressSpace(256u << 20, readEveryCase));
}

TEST(Archive, LineModeKeepsLineEndsAndSplitsLongLines)
{
    QByteArray longLine(1200, 'x');
    // The buffer holds a CR LF line, a bare LF line, a 1200-character line, and a final 0xE9 byte
    // with no line end.
    QByteArray buffer = "first\r\nsecond\nthird" + QByteArray("\r\n") + longLine + "\r\n" + Bytes({0xE9});
    Archive in(&buffer, Archive::Read);
    QStringList lines;
    QString line;
    while (!in.AtEnd()) {
        ASSERT_TRUE(in.ReadLine(line));
        lines << line;
    }
    // The long line comes back in two pieces, 999 characters and then the other 201 with its CR
    // LF, so a line with no end in sight is cut after 999. The last byte reads as U+00E9, one byte
    // per character, and counts as a line even without an end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "first\r\n");
    EXPECT_EQ(lines[1], "second\n");
    EXPECT_EQ(lines[2], "third\r\n");
    EXPECT_EQ(lines[3], QString(999, 'x'));
    EXPECT_EQ(lines[4], QString(201, 'x') + "\r\n");
    EXPECT_EQ(lines[5], QString(QChar(0xE9)));
    // Reading past the end is what an empty firmware file reports.
    EXPECT_FALSE(in.ReadLine(line));
    EXPECT_EQ(in.ErrorMessage(), "Error in reading file!");
}

TEST(Archive, FileThatCannotBeOpened)
{
    QTemporaryDir dir;
    // A missing file fails already in the constructor with OpenFailed.
    Archive missing(dir.filePath("missing.vmp"), Archive::Read);
    EXPECT_EQ(missing.Error(), Archive::OpenFailed);
    EXPECT_EQ(missing.ErrorMessage(), "Error in opening file!");

    // A folder that is really a file cannot take a new file, even for root.
    WriteAll(dir.filePath("plain"), "x");
    // The constructor fails because the parent is a file, so every later write returns false.
    Archive out(dir.filePath("plain/project.vmp"), Archive::Write);
    EXPECT_EQ(out.Error(), Archive::OpenFailed);
    EXPECT_FALSE(out.WriteUInt8(1));
}

TEST(Archive, OldFileStaysUntilCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.vmp");
    WriteAll(path, "old content");
    {
        Archive out(path, Archive::Write);
        ASSERT_TRUE(out.WriteString("new"));
        // The new string is not on disk yet; the old content stays while the archive is open.
        EXPECT_EQ(ReadAll(path), "old content");
        // Destroyed without Commit(): an interrupted save.
    }
    EXPECT_EQ(ReadAll(path), "old content");
    // Only the original file is left in the folder, so an interrupted save leaves no extra file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.vmp"});
    {
        Archive out(path, Archive::Write);
        ASSERT_TRUE(out.WriteUInt16(0x0102));
        ASSERT_TRUE(out.Commit());
    }
    // After Commit() the new bytes replace the old file whole, with 0x0102 stored as 02 01.
    EXPECT_EQ(ReadAll(path), Bytes({0x02, 0x01}));
}

TEST(Archive, AppendAddsToTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    WriteAll(path, "one\r\n");
    // Append keeps the existing line, and Commit() puts the new line with its CR LF after it.
    Archive out(path, Archive::Append);
    ASSERT_TRUE(out.WriteLine("two"));
    ASSERT_TRUE(out.Commit());
    EXPECT_EQ(ReadAll(path), "one\r\ntwo\r\n");
}

TEST(Archive, FullDiskFailsTheSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.vmp");
    const QByteArray old(100, 'o');
    WriteAll(path, old);

    bool committed = true;
    int error = 0;
    {
        // Each string takes 2004 bytes (a 4-byte count plus 1000 units), so the third string
        // passes the 4096-byte limit. The loop stops once Ok() turns false, and the error is read
        // before the archive is destroyed.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Applied());
        Archive out(path, Archive::Write);
        const QString chunk(1000, QChar('z'));
        for (int i = 0; i < 10 && out.Ok(); ++i)
            out.WriteString(chunk);
        committed = out.Commit();
        error = out.Error();
    }

    EXPECT_FALSE(committed);
    EXPECT_EQ(Archive::ErrorMessageFor(error), "Error in writing file!");
    // The 100 bytes of the old file must come through the failed save unchanged.
    EXPECT_EQ(ReadAll(path), old);
}
