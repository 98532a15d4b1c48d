// The record database underneath the tables.
#include "TableTestSupport.h"
#include "Wdbase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

namespace fs = std::filesystem;
using tabletest::ReadBytes;
using tabletest::ScratchFolder;
using tabletest::WriteBytes;

namespace {

// Each entry gives a column's name, type letter, width and decimals, and the entry with a null
// name ends the list. AMOUNT is 8 wide with 3 decimals, so writing 1.23456 reads back as "1.235".
const WDBASE_FIELD kFields[] = {
    {"CODE", 'C', 5, 0}, {"NAME", 'C', 8, 0}, {"AMOUNT", 'N', 8, 3},
    {"COUNT", 'N', 4, 0}, {"FLAG", 'L', 1, 0}, {nullptr, 0, 0, 0},
};
// The data file is named from "items" (DataPath gives items.db). The key joins the CODE and NAME
// texts, so CODE 1 with NAME "x" is sought as "    1x", CODE padded to its five characters.
const DB_DEF kTable = {"items", "items_key", "CODE+NAME", kFields};

// Each test starts with a freshly created and opened table in its own empty scratch folder.
class WdbaseTest : public ::testing::Test
{
protected:
    // SetFiles and SetPath must come first, because CreateDb writes and Open reads the file they
    // locate. A failed ASSERT here skips the test body.
    void SetUp() override
    {
        m_db.SetFiles(&kTable);
        m_db.SetPath(m_scratch.Path().c_str());
        ASSERT_TRUE(m_db.CreateDb(kFields));
        ASSERT_TRUE(m_db.Open());
    }

    // Flush stores the record, so RecCount, Goto and the index see it. The other columns stay as
    // AppendBlank left them.
    void Add(long code, const char* name)
    {
        ASSERT_TRUE(m_db.AppendBlank());
        ASSERT_TRUE(m_db.WriteLong("CODE", code));
        ASSERT_TRUE(m_db.WriteString("NAME", name));
        ASSERT_TRUE(m_db.Flush());
    }

    std::string Text(const char* column)
    {
        // The buffer starts defined rather than uninitialised, so the returned string is well
        // formed even when the read fails.
        char buffer[64] = "unchanged";
        EXPECT_TRUE(m_db.ReadString(column, buffer, sizeof buffer, false, false));
        return buffer;
    }

    // NAME of every record, in the order of the selected index.
    std::string Names()
    {
        std::string names;
        // The walk runs from Top until Eof and includes records marked deleted. Each name gets a
        // trailing blank, so four records give "a b c d ".
        for (m_db.Top(); !m_db.Eof(); m_db.Next())
            names += Text("NAME") + " ";
        return names;
    }

    // m_scratch is declared before m_db, so the handle is destroyed before the folder.
    ScratchFolder m_scratch;
    Wdbase m_db;
};

TEST_F(WdbaseTest, UnknownColumnsAndMismatchedTypesFail)
{
    Add(1, "one");
    ASSERT_TRUE(m_db.Goto(1));
    long l = 0;
    int i = 0;
    double d = 0;
    char c = 0;
    bool b = false;
    char buffer[16];
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every call must fail: unknown or null names, a name with quotes and extra text, types the
    // column cannot give or take, text that is no number, NaN, and a 3-byte buffer for "one",
    // which needs 4 with its terminator when cutting is off.
    const std::function<bool()> refused[] = {
        [&] { return m_db.ReadLong("NOPE", l); },
        [&] { return m_db.ReadLong(nullptr, l); },
        [&] { return m_db.WriteInt("NOPE", 1); },
        [&] { return m_db.WriteInt("CODE\"; DROP TABLE items; --", 1); },
        [&] { return m_db.ReadChar("COUNT", c); },
        [&] { return m_db.ReadBool("NAME", b); },
        [&] { return m_db.ReadFloat("NAME", d); },   // "one" is not a number
        [&] { return m_db.WriteString("AMOUNT", "12"); },
        [&] { return m_db.WriteString("NAME", nullptr); },
        [&] { return m_db.WriteChar("FLAG", 'T'); },
        [&] { return m_db.WriteFloat("AMOUNT", nan); },
        [&] { return m_db.ReadString("NAME", buffer, 3, false, false); },  // does not fit
        [&] { return m_db.ReadString("NAME", nullptr, 3, false, true); },
    };
    // The index in the message tells which call wrongly succeeded.
    for (size_t k = 0; k < std::size(refused); ++k)
        EXPECT_FALSE(refused[k]()) << "case " << k;
    // Flush still succeeds, so the refused calls left the handle usable.
    ASSERT_TRUE(m_db.Flush());

    // Numbers in texts are read; a number beyond the reader's type is not.
    ASSERT_TRUE(m_db.WriteString("NAME", " 99999 "));
    // A text column is parsed as a number, with surrounding blanks allowed.
    ASSERT_TRUE(m_db.ReadLong("NAME", l));
    EXPECT_EQ(l, 99999);
    ASSERT_TRUE(m_db.WriteLong("COUNT", 1L << 40));
    // The stored value exceeds int, so the int read must fail rather than truncate.
    EXPECT_FALSE(m_db.ReadInt("COUNT", i));
    // This drops the unflushed NAME and COUNT writes, which is why the record reads as before
    // below.
    m_db.DiscardChanges();

    // The record and the file came through unharmed.
    ASSERT_TRUE(m_db.Goto(1));
    // Numbers are right-aligned in their width: 1 in five characters is four blanks then "1".
    EXPECT_EQ(Text("CODE"), "    1");
    EXPECT_EQ(Text("NAME"), "one");
    EXPECT_EQ(m_db.RecCount(), 1);
}

TEST_F(WdbaseTest, ValuesAreStoredInTheirColumnsForm)
{
    ASSERT_TRUE(m_db.AppendBlank());
    ASSERT_TRUE(m_db.WriteLong("CODE", 7));
    // Text is cut to NAME's 8 characters: "far too long" is stored as "far too ".
    ASSERT_TRUE(m_db.WriteString("NAME", "far too long"));
    ASSERT_TRUE(m_db.WriteFloat("AMOUNT", 1.23456));
    // COUNT has no decimals, so 2.5 is stored as 3.
    ASSERT_TRUE(m_db.WriteFloat("COUNT", 2.5));
    // A nonzero int written to the logical FLAG stores true, which reads as text "1".
    ASSERT_TRUE(m_db.WriteInt("FLAG", 5));
    ASSERT_TRUE(m_db.Flush());
    ASSERT_TRUE(m_db.Goto(1));

    EXPECT_EQ(Text("CODE"), "    7");
    EXPECT_EQ(Text("NAME"), "far too ");
    EXPECT_EQ(Text("AMOUNT"), "1.235");
    long count = 0;
    ASSERT_TRUE(m_db.ReadLong("COUNT", count));
    EXPECT_EQ(count, 3);
    bool flag = false;
    ASSERT_TRUE(m_db.ReadBool("FLAG", flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(Text("FLAG"), "1");
    // Trailing blanks can be dropped, and a text cut to the buffer.
    char buffer[5];
    // The fourth argument trims and the fifth allows cutting. Trimming "far too " gives "far too",
    // which is cut to the 4 characters a 5-byte buffer holds, so the blank after "far" remains.
    ASSERT_TRUE(m_db.ReadString("NAME", buffer, sizeof buffer, true, true));
    EXPECT_STREQ(buffer, "far ");
    char trimmed[16];
    ASSERT_TRUE(m_db.ReadString("NAME", trimmed, sizeof trimmed, true, false));
    EXPECT_STREQ(trimmed, "far too");
    long code = 0;
    // Column names are matched regardless of case.
    ASSERT_TRUE(m_db.ReadLong("code", code)); // names do not depend on case
    EXPECT_EQ(code, 7);
}

TEST_F(WdbaseTest, DeleteMarksAndPackRemoves)
{
    for (const char* name : {"a", "b", "c", "d"})
        Add(1, name);
    ASSERT_TRUE(m_db.Goto(2));
    ASSERT_TRUE(m_db.Delete());
    ASSERT_TRUE(m_db.Goto(3));
    ASSERT_TRUE(m_db.Delete());
    // Marked records keep their places until the pack.
    EXPECT_EQ(m_db.RecCount(), 4);
    EXPECT_EQ(Names(), "a b c d ");
    ASSERT_TRUE(m_db.Pack());
    EXPECT_EQ(m_db.RecCount(), 2);
    EXPECT_EQ(Names(), "a d ");
    // Pack renumbers: the old record 4, "d", is now record 2.
    ASSERT_TRUE(m_db.Goto(2));
    EXPECT_EQ(Text("NAME"), "d");
    // A position past RecCount fails and leaves Eof set, and Delete at Eof fails.
    EXPECT_FALSE(m_db.Goto(3));
    EXPECT_TRUE(m_db.Eof());
    EXPECT_FALSE(m_db.Delete());
    // Nothing marked: a pack changes nothing.
    EXPECT_TRUE(m_db.Pack());
    EXPECT_EQ(Names(), "a d ");
}

TEST_F(WdbaseTest, SeekNeedsTheKeyIndexAndFindsOnlyExactKeys)
{
    Add(2, "x");
    Add(1, "y");
    Add(1, "x");
    Add(1, "x");
    // With file order selected, Seek answers -1 whatever the key.
    EXPECT_EQ(m_db.Seek("    1x"), -1);   // file order selected
    ASSERT_TRUE(m_db.SelectIdx(1));
    EXPECT_FALSE(m_db.SelectIdx(2));
    // Index order sorts by key: "    1x", "    1x", "    1y", "    2x".
    EXPECT_EQ(Names(), "x x y x ");
    // An exact match returns 1 and stands on the first of the equal keys.
    ASSERT_EQ(m_db.Seek("    1x"), 1);
    EXPECT_TRUE(m_db.Next());              // the second "    1x", then "    1y"
    EXPECT_EQ(Text("NAME"), "x");
    EXPECT_TRUE(m_db.Next());
    EXPECT_EQ(Text("NAME"), "y");
    // No match returns 0 and leaves the handle at Eof.
    EXPECT_EQ(m_db.Seek("    1"), 0);     // a prefix is not a key
    EXPECT_TRUE(m_db.Eof());
    EXPECT_EQ(m_db.Seek("1x"), 0);
}

TEST_F(WdbaseTest, AppendedRecordReachesTheFileOnlyWhenStored)
{
    Add(1, "kept");
    ASSERT_TRUE(m_db.AppendBlank());
    ASSERT_TRUE(m_db.WriteString("NAME", "dropped"));
    // Discarding an unstored append removes the record entirely: the count stays 1 and the
    // position is Eof.
    m_db.DiscardChanges();
    EXPECT_EQ(m_db.RecCount(), 1);
    EXPECT_TRUE(m_db.Eof());

    // A blank record is stored at the next move even without writes.
    ASSERT_TRUE(m_db.AppendBlank());
    // Top is a move, so it stores the pending blank record.
    EXPECT_TRUE(m_db.Top());
    EXPECT_EQ(m_db.RecCount(), 2);

    // Changes to a stored record can be dropped too.
    ASSERT_TRUE(m_db.Goto(1));
    ASSERT_TRUE(m_db.WriteString("NAME", "changed"));
    // Discarding on a stored record restores its stored values in place.
    m_db.DiscardChanges();
    EXPECT_EQ(Text("NAME"), "kept");
    ASSERT_TRUE(m_db.Goto(1));
    EXPECT_EQ(Text("NAME"), "kept");
}

// Once closed, every move, read and write fails and the counts read empty, while the data flushed
// before Close survives a reopen.
TEST_F(WdbaseTest, ClosedHandleRefusesEverything)
{
    Add(1, "a");
    m_db.Close();
    long l = 0;
    EXPECT_FALSE(m_db.IsOpen());
    EXPECT_FALSE(m_db.Top());
    EXPECT_FALSE(m_db.Goto(1));
    EXPECT_TRUE(m_db.Eof());
    EXPECT_EQ(m_db.RecCount(), 0);
    EXPECT_FALSE(m_db.ReadLong("CODE", l));
    EXPECT_FALSE(m_db.AppendBlank());
    EXPECT_FALSE(m_db.Pack());
    EXPECT_EQ(m_db.Seek("    1a"), -1);
    m_db.DiscardChanges();
    ASSERT_TRUE(m_db.Open());
    EXPECT_EQ(m_db.RecCount(), 1);
}

TEST(WdbaseFileTest, CreateNeverReplacesAFile)
{
    ScratchFolder scratch;
    Wdbase db;
    db.SetFiles(&kTable);
    db.SetPath(scratch.Path().c_str());
    const std::string path = db.DataPath();
    EXPECT_EQ(path, scratch.Path() + "/items.db");
    // An empty file sits where the table belongs. CreateDb must not overwrite it, Open must not
    // accept it, and it stays empty.
    WriteBytes(path, "");
    EXPECT_TRUE(db.Access(0));
    EXPECT_FALSE(db.CreateDb(kFields));
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(ReadBytes(path), "");
    // Only the table's file was ever there: no temporary is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(db.Unlink(0));
    EXPECT_FALSE(db.Access(0));
    EXPECT_FALSE(db.Unlink(1));
}

TEST(WdbaseFileTest, PagesAreCheckedAtTheFirstOpenOfAHandle)
{
    ScratchFolder scratch;
    Wdbase db;
    db.SetFiles(&kTable);
    db.SetPath(scratch.Path().c_str());
    ASSERT_TRUE(db.CreateDb(kFields));
    ASSERT_TRUE(db.Open());
    // 400 records make the file longer than six 4096-byte pages, as checked below.
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(db.AppendBlank());
        ASSERT_TRUE(db.WriteLong("CODE", i));
        ASSERT_TRUE(db.WriteString("NAME", "filler"));
    }
    ASSERT_TRUE(db.Flush());
    db.Close();
    // Garbage from the sixth page on: header, definitions and the roots of
    // the table and its index stay readable.
    std::string bytes = ReadBytes(db.DataPath());
    ASSERT_GT(bytes.size(), 6 * 4096u);
    // Every byte from offset 5 * 4096, the start of the sixth page, is overwritten with a
    // position-dependent pattern.
    for (size_t i = 5 * 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919) & 0xFF);
    WriteBytes(db.DataPath(), bytes);

    Wdbase fresh;
    fresh.SetFiles(&kTable);
    fresh.SetPath(scratch.Path().c_str());
    // A new handle checks the pages at its first open and refuses the damaged file.
    EXPECT_FALSE(fresh.Open());

    // The handle that checked the file already reopens it; the damage then
    // makes the operations that meet it fail, and nothing worse.
    ASSERT_TRUE(db.Open());
    int readable = 0;
    for (long position = 1; position <= 400; ++position)
        readable += db.Goto(position) ? 1 : 0;
    EXPECT_LT(readable, 400);
    EXPECT_EQ(ReadBytes(db.DataPath()), bytes);
}

TEST(WdbaseFileTest, UnusableDefinitionsCreateNothing)
{
    const WDBASE_FIELD badName[] = {{"BAD NAME", 'C', 5, 0}, {nullptr, 0, 0, 0}};
    const WDBASE_FIELD badType[] = {{"CODE", 'X', 5, 0}, {nullptr, 0, 0, 0}};
    const WDBASE_FIELD badDecimals[] = {{"CODE", 'N', 3, 2}, {nullptr, 0, 0, 0}};
    const WDBASE_FIELD twice[] = {{"CODE", 'C', 5, 0}, {"code", 'C', 5, 0}, {nullptr, 0, 0, 0}};
    const WDBASE_FIELD noName[] = {{"CODE", 'C', 5, 0}, {nullptr, 0, 0, 0}};  // key needs NAME too
    const WDBASE_FIELD none[] = {{nullptr, 0, 0, 0}};
    // Each definition must be refused with nothing left in the folder: a name with a blank, an
    // unknown type, 2 decimals in width 3, one name twice in different case, a key column that is
    // missing, and no columns.
    for (const WDBASE_FIELD* fields : {badName, badType, badDecimals, twice, noName, none}) {
        ScratchFolder scratch;
        Wdbase db;
        db.SetFiles(&kTable);
        db.SetPath(scratch.Path().c_str());
        EXPECT_FALSE(db.CreateDb(fields)) << fields[0].name;
        EXPECT_TRUE(fs::is_empty(scratch.Path()));
    }
}

} // namespace
