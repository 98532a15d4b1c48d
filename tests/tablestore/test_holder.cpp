// The holder: data directory, creation and refusal of table files, handles.
#include "CWMDB.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using tabletest::ReadBytes;
using tabletest::ScratchFolder;
using tabletest::WriteBytes;

namespace {

// The three files a complete data directory holds.
const char* const kTableFiles[] = {"mixer.db", "sequence.db", "program.db"};

bool HasAllTables(const std::string& dir)
{
    for (const char* file : kTableFiles)
        if (!fs::is_regular_file(dir + "/" + file))
            return false;
    return true;
}

// LOCALDIR is unset, so the default falls to XDG_DATA_HOME. The xdg folder does not exist yet, so
// merely constructing the holder must create the whole path and the tables in it.
TEST(HolderTest, DefaultFolderIsCreatedWithItsParentsAndTheThreeTables)
{
    ScratchFolder scratch;
    const ScopedEnv noLocalDir("LOCALDIR", nullptr);
    const ScopedEnv dataHome("XDG_DATA_HOME", scratch.Sub("xdg").c_str());
    CWMDB db;
    EXPECT_TRUE(HasAllTables(scratch.Sub("xdg/varenmix/mixer")));
    CMixerTable mixers(&db);
    EXPECT_TRUE(mixers.AppendMixerData());
    EXPECT_EQ(mixers.GetNumOfMixer(), 1);
}

// Directory names up to 258 bytes are accepted; 259 bytes are refused before anything is created.
TEST(HolderTest, DirectoryNameLengthLimit)
{
    ScratchFolder scratch;
    CWMDB db;
    // Two levels, since one file name component may not pass 255 bytes.
    const std::string parent = scratch.Sub(std::string(120, 'p'));
    fs::create_directory(parent);
    // The last component fills the rest of the 258 bytes: with a 144-byte parent it gets 113
    // bytes, since 144 + 1 + 113 = 258.
    const std::string longest = parent + "/" + std::string(258 - parent.size() - 1, 'd');
    ASSERT_EQ(longest.size(), 258u);
    const std::string tooLong = longest + "x";

    EXPECT_FALSE(db.SetDataDir(tooLong.c_str()));
    EXPECT_FALSE(fs::exists(tooLong));

    EXPECT_TRUE(db.SetDataDir(longest.c_str()));
    EXPECT_TRUE(HasAllTables(longest));
}

TEST(HolderTest, RefusesMissingOrUnusableDirectories)
{
    ScratchFolder scratch;
    CWMDB db;
    EXPECT_FALSE(db.SetDataDir(nullptr));
    EXPECT_FALSE(db.SetDataDir(""));
    // Only one missing level is created.
    EXPECT_FALSE(db.SetDataDir(scratch.Sub("a/b").c_str()));
    EXPECT_FALSE(fs::exists(scratch.Sub("a")));
    // A file where the directory should be.
    WriteBytes(scratch.Sub("plain"), "x");
    EXPECT_FALSE(db.SetDataDir(scratch.Sub("plain").c_str()));
    // The refused call leaves the plain file unchanged.
    EXPECT_EQ(ReadBytes(scratch.Sub("plain")), "x");
    // A directory that cannot be made, and one that cannot be written (even
    // by root).
    EXPECT_FALSE(db.SetDataDir("/proc/dorsel-test-no-such-folder"));
    // /proc/self is an existing directory, so SetDataDir accepts it, but no table file can be made
    // there, so CreateDB and appends fail.
    EXPECT_TRUE(db.SetDataDir("/proc/self"));
    EXPECT_FALSE(db.CreateDB());
    CProgramTable phases(&db);
    EXPECT_FALSE(phases.AppendProgram());
}

TEST(HolderTest, MissingDirectoryIsCreatedWithTheThreeTables)
{
    ScratchFolder scratch;
    CWMDB db;
    const std::string dir = scratch.Sub("fresh");
    ASSERT_TRUE(db.SetDataDir(dir.c_str()));
    EXPECT_TRUE(HasAllTables(dir));
    // A trailing slash names the same folder.
    EXPECT_TRUE(db.SetDataDir((dir + "/").c_str()));
    // CreateDB on a folder whose tables already exist succeeds.
    EXPECT_TRUE(db.CreateDB());
}

// The folder has only read and execute rights. SetDataDir still accepts it, while CreateDB fails
// and leaves no file behind.
TEST(HolderTest, UnwritableDirectoryFails)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any directory";
    ScratchFolder scratch;
    const std::string dir = scratch.Sub("locked");
    fs::create_directory(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    CWMDB db;
    EXPECT_TRUE(db.SetDataDir(dir.c_str()));
    EXPECT_FALSE(db.CreateDB());
    EXPECT_TRUE(fs::is_empty(dir));
}

// The inner block closes the sequence table before DeleteDB. After removal the folder is empty,
// and CreateDB starts a new, empty table.
TEST(HolderTest, DeleteDbRemovesTheFilesAndCreateDbStartsAfresh)
{
    ScratchFolder scratch;
    CWMDB db;
    const std::string dir = scratch.Sub("tables");
    ASSERT_TRUE(db.SetDataDir(dir.c_str()));
    {
        CSequenceTable cycles(&db);
        ASSERT_TRUE(cycles.AppendSequence());
    }
    EXPECT_TRUE(db.DeleteDB());
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(db.CreateDB());
    CSequenceTable cycles(&db);
    EXPECT_EQ(cycles.GetNumOfSeq(), 0);
}

// Handle gives nullptr for values outside the table kinds, as for -1 and 3 here, and a distinct
// handle per table.
TEST(HolderTest, HandlesAndOpen)
{
    ScratchFolder scratch;
    CWMDB db;
    ASSERT_TRUE(db.SetDataDir(scratch.Sub("tables").c_str()));
    EXPECT_EQ(db.Handle(static_cast<WMSPEC>(-1)), nullptr);
    EXPECT_EQ(db.Handle(static_cast<WMSPEC>(3)), nullptr);
    ASSERT_NE(db.Handle(WMSPEC_PROGRAM), nullptr);
    EXPECT_NE(db.Handle(WMSPEC_MIXER), db.Handle(WMSPEC_PROGRAM));

    CWMDB other;
    EXPECT_FALSE(db.Open(nullptr));
    // Open accepts only this holder's handles, refusing null and another holder's.
    EXPECT_FALSE(db.Open(other.Handle(WMSPEC_MIXER)));
    db.CloseAll();
    EXPECT_TRUE(db.Open(db.Handle(WMSPEC_MIXER)));
    // Open does not create missing files.
    db.DeleteDB();
    EXPECT_FALSE(db.Open(db.Handle(WMSPEC_MIXER)));
}

// Copied and assigned holders hand out the very handles of the original.
TEST(HolderTest, CopiedHoldersShareTheirHandles)
{
    ScratchFolder scratch;
    CWMDB db;
    ASSERT_TRUE(db.SetDataDir(scratch.Sub("tables").c_str()));
    {
        CWMDB copy(db);
        EXPECT_EQ(copy.Handle(WMSPEC_SEQUENCE), db.Handle(WMSPEC_SEQUENCE));
        CWMDB assigned;
        assigned = db;
        EXPECT_EQ(assigned.Handle(WMSPEC_PROGRAM), db.Handle(WMSPEC_PROGRAM));
    }
    // The copies closed the shared handles; a new table object opens again.
    CMixerTable mixers(&db);
    // A table object made after the copies are gone opens the files again and can append.
    EXPECT_TRUE(mixers.AppendMixerData());
}

// After the holder is destroyed, the table's reads and appends return false and it reports end of
// table.
TEST(HolderTest, TableOutlivingItsHolderFailsQuietly)
{
    ScratchFolder scratch;
    auto db = std::make_unique<CWMDB>();
    ASSERT_TRUE(db->SetDataDir(scratch.Sub("tables").c_str()));
    CProgramTable phases(db.get());
    ASSERT_TRUE(phases.AppendProgram());
    db.reset();
    EXPECT_FALSE(phases.ReadProgram(1));
    EXPECT_FALSE(phases.AppendProgram());
    EXPECT_TRUE(phases.Eof());
}

// Files in the folder that are not intact tables of ours: CreateDB refuses
// them and leaves them byte for byte as they were.
struct BadFileCase
{
    // Suffix of the test name.
    const char* name;
    // Which table file is damaged.
    const char* file;
    // Builds the replacement bytes from the intact file and another table's file.
    std::string (*damage)(const std::string& goodBytes, const std::string& otherTableBytes);
};

std::string Text(const std::string&, const std::string&)
{
    return "MIX_ID,UNIT\n1,2\n";
}
std::string Empty(const std::string&, const std::string&)
{
    return {};
}
std::string Truncated(const std::string& good, const std::string&)
{
    return good.substr(0, good.size() / 2);
}
// Takes pages to be 4096 bytes; every later byte gets a pattern computed from its offset, so the
// damage is the same on every run.
std::string PagesOverwritten(const std::string& good, const std::string&)
{
    // Page 1 (header and schema) stays; the table and index pages are garbage.
    std::string bad = good;
    for (size_t i = 4096; i < bad.size(); ++i)
        bad[i] = static_cast<char>((i * 7919) & 0xFF);
    return bad;
}
// The first 16 bytes hold the file's identifying header text; only those change.
std::string HeaderOverwritten(const std::string& good, const std::string&)
{
    std::string bad = good;
    bad.replace(0, 16, "NOT A DATABASE!!");
    return bad;
}
// A valid database, but one that holds the other table.
std::string OtherTable(const std::string&, const std::string& other)
{
    return other;
}

void PrintTo(const BadFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class BadFileTest : public ::testing::TestWithParam<BadFileCase>
{
};

// 300 records per table make each file span several pages, so truncation and page damage fall on
// table data.
TEST_P(BadFileTest, IsRefusedAndLeftAsItWas)
{
    ScratchFolder scratch;
    const std::string dir = scratch.Sub("tables");
    {
        CWMDB db;
        ASSERT_TRUE(db.SetDataDir(dir.c_str()));
        CMixerTable mixers(&db);
        CSequenceTable cycles(&db);
        CProgramTable phases(&db);
        for (int i = 1; i <= 300; ++i) {
            mixers.SetID(i);
            mixers.SetDescr("a machine with a long enough description to fill pages");
            ASSERT_TRUE(mixers.AppendMixerData());
            cycles.SetMixID(i);
            cycles.SetMsg1("a message to fill pages");
            ASSERT_TRUE(cycles.AppendSequence());
            phases.SetMixID(i);
            ASSERT_TRUE(phases.AppendProgram());
        }
    }
    const BadFileCase& c = GetParam();
    const std::string path = dir + "/" + c.file;
    // The other file is program.db, or sequence.db when program.db itself is the target.
    const std::string other = std::string(c.file) == "program.db" ? "sequence.db" : "program.db";
    const std::string bad = c.damage(ReadBytes(path), ReadBytes(dir + "/" + other));
    WriteBytes(path, bad);

    CWMDB db;
    EXPECT_TRUE(db.SetDataDir(dir.c_str()));
    EXPECT_FALSE(db.CreateDB());
    EXPECT_EQ(ReadBytes(path), bad);
    // A write-ahead file with content would mean CreateDB wrote into the damaged database; a
    // missing or empty one is allowed.
    EXPECT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0);
}

// Each case's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest,
                         ::testing::Values(BadFileCase{"Text", "mixer.db", Text},
                                           BadFileCase{"Empty", "sequence.db", Empty},
                                           BadFileCase{"Truncated", "program.db", Truncated},
                                           BadFileCase{"PagesOverwritten", "mixer.db", PagesOverwritten},
                                           BadFileCase{"HeaderOverwritten", "program.db", HeaderOverwritten},
                                           BadFileCase{"OtherTablesFile", "sequence.db", OtherTable}),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

} // namespace
