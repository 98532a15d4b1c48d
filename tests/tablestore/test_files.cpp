// The table files themselves: readable by the sqlite3 command, shared with
// other processes.
#include "CWMDB.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

using tabletest::ScratchFolder;
using tabletest::Sqlite;

namespace {

// Every check reads the files through the sqlite3 command, so a test is skipped when that command
// cannot run; otherwise it gets a fresh scratch folder whose tables subfolder SetDataDir creates.
class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!tabletest::HaveSqliteCommand())
            GTEST_SKIP() << "the sqlite3 command is not installed";
        m_dir = m_scratch.Sub("tables");
        ASSERT_TRUE(m_db.SetDataDir(m_dir.c_str()));
    }

    // Full path of one table file in this test's folder.
    std::string File(const char* name) const { return m_dir + "/" + name; }

    ScratchFolder m_scratch;
    CWMDB m_db;
    std::string m_dir;
};

TEST_F(FilesTest, ColumnsWithTypeWidthAndDecimalsAreInEachFile)
{
    // Each file holds a wdbase_fields table listing its columns in pos order, with type letter,
    // width and decimals, so the layout can be read back without the library.
    EXPECT_EQ(Sqlite(File("mixer.db"), "SELECT name, type, width, decimals FROM wdbase_fields ORDER BY pos"),
              "MIX_ID|C|5|0\nUNIT|C|5|0\nDESCR|C|50|0\nPORT|N|2|0\nBAUD|N|6|0\nPARITY|C|1|0\n"
              "STOPB|N|1|0\nDATAB|N|1|0\nFLOWCTR|L|1|0\n");
    EXPECT_EQ(Sqlite(File("sequence.db"), "SELECT name, type, width, decimals FROM wdbase_fields ORDER BY pos"),
              "MIX_ID|C|5|0\nSEQ_ID|C|5|0\nVALID|L|1|0\nMSG1|C|24|0\nMSG2|C|24|0\nSPEED|N|8|3\n"
              "ACC_TIME|N|8|3\nACC_TYPE|N|1|0\nAGI_TIME|N|8|3\nAGI_TYPE|N|1|0\nAGI_PROP|L|1|0\nCLF|N|5|0\n"
              "CLF_TYPE|L|1|0\nMULTISEQ|L|1|0\n");
    EXPECT_EQ(Sqlite(File("program.db"), "SELECT name, type, width, decimals FROM wdbase_fields ORDER BY pos"),
              "MIX_ID|C|5|0\nSEQ_ID|C|5|0\nPROG_ID|C|5|0\nVALID|L|1|0\nVEL|N|8|3\nVEL_TYPE|L|1|0\n"
              "VEL_PROP|L|1|0\nAGI_TIME|N|8|3\nAGI_TYPE|L|1|0\nDIR|L|1|0\nCHANGE|L|1|0\nJUMPER|L|1|0\n");
    // The declared types say the same to anyone reading the schema.
    EXPECT_EQ(Sqlite(File("sequence.db"), "SELECT type FROM pragma_table_info('sequence') WHERE name = 'SPEED'"),
              "NUMERIC(8,3)\n");
    // The key index is in the file and serves key searches.
    EXPECT_EQ(Sqlite(File("program.db"), "SELECT expression FROM wdbase_index"), "MIX_ID+SEQ_ID+PROG_ID\n");
    // The key joins the three ids as five-character, right-aligned texts, so the literal holds
    // three padded 1s. The plan must name program_key to show the index serves such a search.
    const std::string plan = Sqlite(File("program.db"), "EXPLAIN QUERY PLAN SELECT * FROM program WHERE "
                                                        "\"MIX_ID\"||\"SEQ_ID\"||\"PROG_ID\" = '    1    1    1'");
    EXPECT_NE(plan.find("USING INDEX program_key"), std::string::npos) << plan;
}

TEST_F(FilesTest, RecordsAreReadableWithTheSqliteCommand)
{
    CSequenceTable cycles(&m_db);
    cycles.SetMixID(1);
    cycles.SetSeqID(20);
    cycles.SetMsg1("Hello");
    cycles.SetSpeed(12.5f);
    cycles.SetValid(true);
    ASSERT_TRUE(cycles.AppendSequence());
    // Setters keep their values between appends, so this second record repeats MSG1, SPEED and
    // VALID and differs only in SEQ_ID.
    cycles.SetSeqID(21);
    ASSERT_TRUE(cycles.AppendSequence());
    // Position 1 is SEQ_ID 20; the remaining record moves up to _recno 1.
    ASSERT_TRUE(cycles.DeleteSequence(1));

    // Ids right-aligned in five characters, positions from 1, the deleted
    // record gone.
    EXPECT_EQ(Sqlite(File("sequence.db"), "SELECT _recno, MIX_ID, SEQ_ID, MSG1, SPEED, VALID FROM sequence"),
              "1|    1|   21|Hello|12.5|1\n");
    EXPECT_EQ(Sqlite(File("sequence.db"), "PRAGMA integrity_check"), "ok\n");
}

// A committed append is visible to a separate sqlite3 process at once, and an outside insert shows
// up in GetNumOfProg and key reads without reopening.
TEST_F(FilesTest, CommittedWritesAreSeenByOtherProcesses)
{
    CProgramTable phases(&m_db);
    phases.SetMixID(1);
    phases.SetSeqID(1);
    phases.SetProgID(1);
    ASSERT_TRUE(phases.AppendProgram());
    // While this handle is still open.
    EXPECT_EQ(Sqlite(File("program.db"), "SELECT count(*) FROM program"), "1\n");

    // And the other way round: a record added from outside is there at the
    // next move.
    Sqlite(File("program.db"), "INSERT INTO program(MIX_ID, SEQ_ID, PROG_ID, VEL) VALUES('    1', '    1', '    2', 50)");
    EXPECT_EQ(phases.GetNumOfProg(), 2);
    ASSERT_TRUE(phases.ReadProgramByID(1, 1, 2));
    EXPECT_FLOAT_EQ(phases.GetVel(), 50);
}

TEST_F(FilesTest, TwoProcessesWritingAtOnce)
{
    // Each child appends kPerProcess phases under its own machine id, and at every 50th also
    // appends and deletes one extra, so each ends with exactly 300 and the parent expects 600.
    constexpr int kPerProcess = 300;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            int failures = 0;
            {
                CWMDB db;
                // Exit code 100 marks a child whose holder could not start, kept apart from the
                // failure counts 0 to 99.
                if (!db.SetDataDir(m_dir.c_str()) || !db.CreateDB())
                    ::_exit(100);
                CProgramTable phases(&db);
                for (int i = 1; i <= kPerProcess; ++i) {
                    phases.SetMixID(child + 1);
                    phases.SetSeqID(1);
                    phases.SetProgID(i);
                    failures += phases.AppendProgram() ? 0 : 1;
                    if (i % 50 == 0) {
                        // Deleting packs the table under the other writer.
                        phases.SetProgID(kPerProcess + i);
                        failures += phases.AppendProgram() ? 0 : 1;
                        failures += phases.DeleteProgramByID(child + 1, 1, kPerProcess + i) ? 0 : 1;
                    }
                }
            }
            ::_exit(failures > 99 ? 99 : failures);
        }
    }
    // Each child must end normally with no failed append or delete.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    CProgramTable phases(&m_db);
    EXPECT_EQ(phases.GetNumOfProg(), 2 * kPerProcess);
    EXPECT_EQ(phases.GetNumOfProg(1, 1), kPerProcess);
    EXPECT_EQ(phases.GetNumOfProg(2, 1), kPerProcess);
    // Every position from 1 to 600 must read, so the concurrent packs left no gap.
    for (int position = 1; position <= 2 * kPerProcess; ++position)
        ASSERT_TRUE(phases.ReadProgram(position)) << position;
    EXPECT_EQ(Sqlite(File("program.db"), "PRAGMA integrity_check"), "ok\n");
}

} // namespace
