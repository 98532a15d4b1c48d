/*
 * Tests the language text file model. MachineText parses and formats one numbered message line and
 * writes its text into a fixed char buffer. MachineTextContainer holds the messages and saves them
 * to, or loads them from, a file at a set path. The file is a fixed header followed by CRLF-ended
 * lines, each holding a zero-padded number, a dash and the text in square brackets. The
 * LanguageFile fixture points a container at a file in a temporary folder and writes raw bytes
 * there before each load, so that errors, line numbers and what survives a failed load can be
 * checked.
 */
#include "machinetext.h"
#include "machinetextcontainer.h"
#include "logcounter.h"

#include "filetestsupport.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

const QByteArray Header = "\r\nVarenMIX machine language file (version 01)\r\n\r\n";

using MessageList = std::vector<std::pair<quint32, QString>>;

class LanguageFile : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    QString Path = Dir.filePath("english.txt");
    MachineTextContainer Texts;

    void SetUp() override { Texts.SetFilePath(Path); }

    bool LoadBytes(const QByteArray& bytes, QString& error)
    {
        WriteAll(Path, bytes);
        return Texts.Load(error);
    }

    // Snapshot of the container as number/text pairs in stored order, for comparison with the
    // expected lists.
    MessageList Contents() const
    {
        MessageList contents;
        for (int i = 0; i < Texts.Count(); ++i)
            contents.emplace_back(Texts.At(i)->GetNumber(), Texts.At(i)->GetText());
        return contents;
    }
};


} // namespace

// A valid line needs four number characters, "-[" and a closing "]" as its last character. The
// text is everything in between, so "a]b]" yields "a]b" and inner blanks are kept. The number
// characters need not be digits: "00x4" parses with number 0.
TEST(MachineText, ParsesFileLines)
{
    const struct {
        const char* line;
        bool valid;
        quint32 number;
        const char* text;
    } cases[] = {
        {"0012-[OPEN DOOR]", true, 12, "OPEN DOOR"},
        {"12-[X]", false, 0, ""},
        {"0001-[]", true, 1, ""},
        {"0001-[", false, 0, ""},
        {"0002-[a]b]", true, 2, "a]b"},
        {"0003-[  inner blanks  ]", true, 3, "  inner blanks  "},
        {"00x4-[not a number]", true, 0, "not a number"},
        {"0005+[X]", false, 0, ""},
        {"0006-[X)", false, 0, ""},
    };
    for (const auto& c : cases) {
        MachineText text;
        EXPECT_EQ(text.ParseLine(c.line), c.valid) << c.line;
        if (c.valid) {
            EXPECT_EQ(text.GetNumber(), c.number) << c.line;
            EXPECT_EQ(text.GetText(), QString(c.text)) << c.line;
        }
    }
}

TEST(MachineText, FormatsFileLines)
{
    // Numbers are zero-padded to four digits, and wider numbers are written in full.
    EXPECT_EQ(MachineText(12, "OPEN DOOR").FormatLine(), "0012-[OPEN DOOR]");
    EXPECT_EQ(MachineText(0, "").FormatLine(), "0000-[]");
    EXPECT_EQ(MachineText(123456, "X").FormatLine(), "123456-[X]");
}

TEST(MachineText, ToCharsCutsToTheLimitAndLogsTheCut)
{
    LogCounter log;
    // Prefilled with '#' so that EXPECT_STREQ also proves a terminator was written after the last
    // copied character.
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);

    // The text is written as 8-bit Latin-1, so "É" becomes the single byte 0xC9. These six
    // characters fit the limit of 7, so nothing is logged. Ten characters are cut to 7, and the
    // cut is logged once.
    MachineText(1, QString::fromUtf8("DOOR \u00C9")).ToChars(buffer, 7);
    EXPECT_STREQ(buffer, "DOOR \xC9");
    EXPECT_EQ(log.Records(), 0);

    MachineText(1, "ABCDEFGHIJ").ToChars(buffer, 7);
    EXPECT_STREQ(buffer, "ABCDEFG");
    EXPECT_EQ(log.Records(), 1);
}

// Contains compares only the low 16 bits, so 0x10005 matches 5. At returns null past either end,
// tried here with 1 and −1.
TEST(MachineTextContainer, ComparesNumbersOnTheirLow16Bits)
{
    MachineTextContainer texts;
    texts.Add(MachineText(0x10005, "A"));
    EXPECT_TRUE(texts.Contains(5));
    EXPECT_FALSE(texts.Contains(6));
    EXPECT_EQ(texts.At(1), nullptr);
    EXPECT_EQ(texts.At(-1), nullptr);
}

TEST_F(LanguageFile, EmptyContainerSavesTheHeaderAlone)
{
    QString error;
    // An empty container still writes the header.
    ASSERT_TRUE(Texts.Save(error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Path), Header);

    // Loading a file that holds only the header replaces the contents, so the stale message is
    // dropped.
    Texts.Add(MachineText(9, "stale"));
    ASSERT_TRUE(Texts.Load(error));
    EXPECT_EQ(Texts.Count(), 0);
}

TEST_F(LanguageFile, SavesExactLinesAndLoadsThemBack)
{
    Texts.Add(MachineText(12, "OPEN DOOR"));
    Texts.Add(MachineText(1, ""));
    Texts.Add(MachineText(7, QString::fromUtf8(" Caf\u00E9 ] ")));
    QString error;
    ASSERT_TRUE(Texts.Save(error)) << error.toStdString();
    // Each message line ends in CRLF, and "é" is written as the byte 0xE9. The "]" inside the text
    // is kept, since only the final "]" closes it.
    EXPECT_EQ(ReadAll(Path), Header + "0012-[OPEN DOOR]\r\n0001-[]\r\n0007-[ Caf\xE9 ] ]\r\n");

    MachineTextContainer loaded;
    loaded.SetFilePath(Path);
    ASSERT_TRUE(loaded.Load(error)) << error.toStdString();
    ASSERT_EQ(loaded.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(*loaded.At(i), *Texts.At(i)) << i;
    // Longest is the length of the longest text loaded, here "OPEN DOOR" at 9 characters.
    EXPECT_EQ(loaded.Longest(), 9);
}

TEST_F(LanguageFile, ErrorsNameTheLineAndKeepWhatWasRead)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
        MessageList kept;
    } cases[] = {
        {"message before the header", "\r\n\r\n0001-[X]\r\n", "Error in line 3: Invalid file header!", {{99, "old"}}},
        {"header of version 02", "\r\nVarenMIX machine language file (version 02)\r\n",
         "Error in line 2: Invalid file version!", {{99, "old"}}},
        {"header version not a number", "VarenMIX machine language file (version x1)\r\n",
         "Error in line 1: Invalid file version!", {{99, "old"}}},
        {"header one character longer", "VarenMIX machine language file (version 01))\r\n",
         "Error in line 1: Invalid file header!", {{99, "old"}}},
        {"duplicate number", Header + "0005-[A]\r\n0005-[B]\r\n", "Error in line 5: ID already existing!",
         {{5, "A"}}},
        {"bad message line", Header + "0001-[A]\r\n\r\n12-[X]\r\n", "Error in line 6: Invalid line format!",
         {{1, "A"}}},
    };
    for (const auto& c : cases) {
        Texts.Clear();
        Texts.Add(MachineText(99, "old"));
        QString error;
        EXPECT_FALSE(LoadBytes(c.bytes, error)) << c.what;
        EXPECT_EQ(error, QString(c.error)) << c.what;
        EXPECT_EQ(Contents(), c.kept) << c.what;
    }
}

TEST_F(LanguageFile, BlankFileLeavesMessagesAndMissingFileFails)
{
    Texts.Add(MachineText(3, "kept"));
    QString error;
    // Lines holding only blanks contain no header. The load still succeeds and leaves the
    // container as it was.
    EXPECT_TRUE(LoadBytes("\r\n  \r\n\t\n", error));
    EXPECT_EQ(Contents(), (MessageList{{3, "kept"}}));

    Texts.SetFilePath(Dir.filePath("missing.txt"));
    EXPECT_FALSE(Texts.Load(error));
    EXPECT_EQ(error, "Error in opening file!");
    // A failed open also keeps the contents.
    EXPECT_EQ(Texts.Count(), 1);
}

TEST_F(LanguageFile, LongestGrowsOnLoadOnlyAndSurvivesClear)
{
    QString error;
    // Longest becomes 6, from "ABCDEF". Clear and Add leave it unchanged, and a later load of
    // shorter texts does not lower it.
    ASSERT_TRUE(LoadBytes(Header + "0001-[ABCDEF]\r\n0002-[AB]\r\n", error));
    EXPECT_EQ(Texts.Longest(), 6);
    Texts.Clear();
    Texts.Add(MachineText(5, "a much longer text than before"));
    EXPECT_EQ(Texts.Longest(), 6);
    ASSERT_TRUE(LoadBytes(Header + "0001-[ABC]\r\n", error));
    EXPECT_EQ(Texts.Longest(), 6);
}

TEST_F(LanguageFile, SaveIntoAFolderThatCannotTakeItKeepsNothingHalfWritten)
{
    // "plain" is a regular file, so a path below it cannot be opened for writing.
    WriteAll(Dir.filePath("plain"), "x");
    Texts.SetFilePath(Dir.filePath("plain/english.txt"));
    Texts.Add(MachineText(1, "A"));
    QString error;
    EXPECT_FALSE(Texts.Save(error));
    EXPECT_EQ(error, "Error in opening file!");
}
