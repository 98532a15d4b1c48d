// The three table classes: records, positions, keys, deletion, copies.
#include "CWMDB.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using tabletest::ScratchFolder;

namespace {

// Each test gets its own tables folder through SetDataDir.
class TablesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.SetDataDir(m_scratch.Sub("tables").c_str())); }

    // Appends a phase whose speed tells it apart.
    static void AddPhase(CProgramTable& phases, long mix, long seq, long prog, float vel = 0)
    {
        // Only the ids and speed are set; the other fields keep whatever an earlier setter or read
        // left.
        phases.SetMixID(mix);
        phases.SetSeqID(seq);
        phases.SetProgID(prog);
        phases.SetVel(vel);
        // An ASSERT in a void helper returns only from the helper, so the calling test goes on.
        ASSERT_TRUE(phases.AppendProgram());
    }

    static void AddCycle(CSequenceTable& cycles, long mix, long seq, const char* msg1)
    {
        cycles.SetMixID(mix);
        cycles.SetSeqID(seq);
        cycles.SetMsg1(msg1);
        ASSERT_TRUE(cycles.AppendSequence());
    }

    // (MIX_ID, SEQ_ID, PROG_ID) of every phase in file order.
    static std::vector<std::tuple<long, long, long>> PhaseIds(CProgramTable& phases)
    {
        // Reads each record from Top until Eof, so the order follows the last SortByID choice.
        std::vector<std::tuple<long, long, long>> ids;
        for (phases.Top(); !phases.Eof(); phases.Next()) {
            EXPECT_TRUE(phases.ReadProgram());
            ids.emplace_back(phases.GetMixID(), phases.GetSeqID(), phases.GetProgID());
        }
        return ids;
    }

    ScratchFolder m_scratch;
    CWMDB m_db;
};

// The record is read once by position 1 and once by key 42; both must give the same fields.
TEST_F(TablesTest, MixerRecordRoundTrip)
{
    CMixerTable mixers(&m_db);
    mixers.SetID(42);
    mixers.SetUnit(7);
    mixers.SetDescr("Line 3 mixer");
    mixers.SetPort(12);
    mixers.SetBaud(115200);
    mixers.SetParity('E');
    mixers.SetStopB(2);
    mixers.SetDataB(8);
    mixers.SetFlowCtr(true);
    ASSERT_TRUE(mixers.AppendMixerData());

    CMixerTable read(&m_db);
    for (bool byKey : {false, true}) {
        ASSERT_TRUE(byKey ? read.ReadMixerDataByID(42) : read.ReadMixerData(1));
        EXPECT_EQ(read.GetID(), 42);
        EXPECT_EQ(read.GetUnit(), 7);
        EXPECT_STREQ(read.GetDescr(), "Line 3 mixer");
        EXPECT_EQ(read.GetPort(), 12);
        EXPECT_EQ(read.GetBaud(), 115200);
        EXPECT_EQ(read.GetParity(), 'E');
        EXPECT_EQ(read.GetStopB(), 2);
        EXPECT_EQ(read.GetDataB(), 8);
        EXPECT_TRUE(read.GetFlowCtr());
    }
    EXPECT_EQ(read.GetNumOfMixer(), 1);
}

TEST_F(TablesTest, SequenceRecordRoundTrip)
{
    CSequenceTable cycles(&m_db);
    cycles.SetMixID(3);
    cycles.SetSeqID(17);
    cycles.SetValid(true);
    cycles.SetMsg1("  WHITE BASE  ");
    cycles.SetMsg2("Second line");
    // 123.456 fits the three decimals of SPEED, so it comes back as set.
    cycles.SetSpeed(123.456f);
    cycles.SetAccTime(2.5f);
    cycles.SetAccType(true);
    cycles.SetAgiTime(3000);
    cycles.SetAgiType(false);
    cycles.SetAgiProp(true);
    cycles.SetCloseForce(250);
    cycles.SetCloseForceType(true);
    cycles.SetMultiSeq(true);
    ASSERT_TRUE(cycles.AppendSequence());

    CSequenceTable read(&m_db);
    ASSERT_TRUE(read.ReadSequenceByID(3, 17));
    EXPECT_EQ(read.GetMixID(), 3);
    EXPECT_EQ(read.GetSeqID(), 17);
    EXPECT_TRUE(read.GetValid());
    // Leading blanks are kept (machine messages are laid out with them);
    // trailing ones go, as in any fixed-width record.
    EXPECT_STREQ(read.GetMsg1(), "  WHITE BASE");
    EXPECT_STREQ(read.GetMsg2(), "Second line");
    EXPECT_FLOAT_EQ(read.GetSpeed(), 123.456f);
    EXPECT_FLOAT_EQ(read.GetAccTime(), 2.5f);
    EXPECT_TRUE(read.GetAccType());
    EXPECT_FLOAT_EQ(read.GetAgiTime(), 3000.0f);
    EXPECT_FALSE(read.GetAgiType());
    EXPECT_TRUE(read.GetAgiProp());
    EXPECT_EQ(read.GetCloseForce(), 250);
    EXPECT_TRUE(read.GetCloseForceType());
    EXPECT_TRUE(read.GetMultiSeq());
}

TEST_F(TablesTest, ProgramRecordRoundTrip)
{
    CProgramTable phases(&m_db);
    phases.SetMixID(3);
    phases.SetSeqID(17);
    phases.SetProgID(4);
    phases.SetValid(true);
    phases.SetVel(180);
    phases.SetVelType(true);
    phases.SetVelProp(false);
    phases.SetAgiTime(12.75f);
    phases.SetAgiType(true);
    phases.SetDirection(true);
    phases.SetChange(false);
    phases.SetJumper(true);
    ASSERT_TRUE(phases.AppendProgram());

    CProgramTable read(&m_db);
    ASSERT_TRUE(read.ReadProgramByID(3, 17, 4));
    EXPECT_EQ(read.GetMixID(), 3);
    EXPECT_EQ(read.GetSeqID(), 17);
    EXPECT_EQ(read.GetProgID(), 4);
    EXPECT_TRUE(read.GetValid());
    EXPECT_FLOAT_EQ(read.GetVel(), 180.0f);
    EXPECT_TRUE(read.GetVelType());
    EXPECT_FALSE(read.GetVelProp());
    EXPECT_FLOAT_EQ(read.GetAgiTime(), 12.75f);
    EXPECT_TRUE(read.GetAgiType());
    EXPECT_TRUE(read.GetDirection());
    EXPECT_FALSE(read.GetChange());
    EXPECT_TRUE(read.GetJumper());
}

TEST_F(TablesTest, KeySearchWithSeveralRecordsPerMachine)
{
    CSequenceTable cycles(&m_db);
    // (1, 23) and (12, 3) would run together without the five-place ids.
    const std::vector<std::tuple<long, long, const char*>> stored = {
        {2, 1, "m2c1"}, {1, 23, "m1c23"}, {12, 3, "m12c3"}, {1, 2, "m1c2"}, {2, 5, "m2c5"}, {1, 5, "m1c5"}};
    // Padded keys differ: (1, 23) gives "    1   23" and (12, 3) gives "   12    3", where bare
    // digits would both read "123".
    for (const auto& [mix, seq, msg] : stored)
        AddCycle(cycles, mix, seq, msg);

    CSequenceTable read(&m_db);
    for (const auto& [mix, seq, msg] : stored) {
        ASSERT_TRUE(read.ReadSequenceByID(mix, seq)) << mix << "/" << seq;
        EXPECT_STREQ(read.GetMsg1(), msg);
    }
    // Machine 1 has cycles 23, 2 and 5, so three; an unknown machine counts zero.
    EXPECT_EQ(read.GetNumOfSeq(1), 3);
    EXPECT_EQ(read.GetNumOfSeq(12), 1);
    EXPECT_EQ(read.GetNumOfSeq(99), 0);

    CProgramTable phases(&m_db);
    for (long prog : {3, 1, 2})
        AddPhase(phases, 1, 5, prog);
    AddPhase(phases, 1, 6, 1);
    AddPhase(phases, 2, 5, 1);
    // With two ids, GetNumOfProg counts one machine's phases in one cycle: three for (1, 5),
    // though added out of order, and none for (2, 6).
    EXPECT_EQ(phases.GetNumOfProg(1, 5), 3);
    EXPECT_EQ(phases.GetNumOfProg(1, 6), 1);
    EXPECT_EQ(phases.GetNumOfProg(2, 6), 0);
}

// A failed read clears the whole record, including fields set just before it.
TEST_F(TablesTest, MissingKeyGivesAClearedRecord)
{
    CSequenceTable cycles(&m_db);
    AddCycle(cycles, 1, 1, "there");
    cycles.SetSpeed(5);
    cycles.SetValid(true);
    EXPECT_FALSE(cycles.ReadSequenceByID(1, 2));
    EXPECT_EQ(cycles.GetMixID(), 0);
    EXPECT_EQ(cycles.GetSeqID(), 0);
    EXPECT_STREQ(cycles.GetMsg1(), "");
    EXPECT_FLOAT_EQ(cycles.GetSpeed(), 0);
    EXPECT_FALSE(cycles.GetValid());
    // The same for positions outside the table.
    cycles.SetMixID(9);
    EXPECT_FALSE(cycles.ReadSequence(0));
    // With one record, positions 0 and 2 both lie outside.
    EXPECT_FALSE(cycles.ReadSequence(2));
    EXPECT_EQ(cycles.GetMixID(), 0);

    CMixerTable mixers(&m_db);
    mixers.SetDescr("kept?");
    EXPECT_FALSE(mixers.ReadMixerDataByID(5));
    EXPECT_STREQ(mixers.GetDescr(), "");
}

// Four phases, the last two sharing key (1, 2, 1) and told apart by speed 0 and 99.
TEST_F(TablesTest, WalksInFileOrderOrKeyOrder)
{
    CProgramTable phases(&m_db);
    AddPhase(phases, 2, 1, 1);
    AddPhase(phases, 1, 5, 1);
    AddPhase(phases, 1, 2, 1);
    AddPhase(phases, 1, 2, 1, 99); // a second record with the same key

    using Ids = std::vector<std::tuple<long, long, long>>;
    // SortByID(false) walks in file order.
    ASSERT_TRUE(phases.SortByID(false));
    EXPECT_EQ(PhaseIds(phases), (Ids{{2, 1, 1}, {1, 5, 1}, {1, 2, 1}, {1, 2, 1}}));

    ASSERT_TRUE(phases.SortByID(true));
    std::vector<std::pair<long, float>> byKey;
    for (phases.Top(); !phases.Eof(); phases.Next()) {
        ASSERT_TRUE(phases.ReadProgram());
        // mix * 100 + seq folds the key into one number, such as 102 for machine 1, cycle 2.
        byKey.emplace_back(phases.GetMixID() * 100 + phases.GetSeqID(), phases.GetVel());
    }
    // Same keys keep file order.
    EXPECT_EQ(byKey, (std::vector<std::pair<long, float>>{{102, 0}, {102, 99}, {105, 0}, {201, 0}}));

    // Backwards from the end, in key order, until before the first record.
    std::vector<long> backwards;
    // Bottom goes to the last key, and Previous steps back until Bof.
    for (phases.Bottom(); !phases.Bof(); phases.Previous()) {
        ASSERT_TRUE(phases.ReadProgram());
        backwards.push_back(phases.GetMixID() * 100 + phases.GetSeqID());
    }
    EXPECT_EQ(backwards, (std::vector<long>{201, 105, 102, 102}));
    // At the start the first record stays current.
    ASSERT_TRUE(phases.ReadProgram());
    // Previous from the first record leaves it current, with its speed 0.
    EXPECT_FLOAT_EQ(phases.GetVel(), 0);

    // Past the end, Previous comes back to the last record.
    phases.SortByID(false);
    phases.Bottom();
    // Next from the last record fails and leaves Eof with no current record.
    EXPECT_FALSE(phases.Next());
    EXPECT_TRUE(phases.Eof());
    EXPECT_FALSE(phases.ReadProgram());
    EXPECT_TRUE(phases.Previous());
    ASSERT_TRUE(phases.ReadProgram());
    // Previous from past the end returns to the last record in file order, the duplicate with
    // speed 99.
    EXPECT_FLOAT_EQ(phases.GetVel(), 99);
}

TEST_F(TablesTest, EmptyTableIsAtBothEnds)
{
    CProgramTable phases(&m_db);
    // With no record, Top fails and the cursor is at Eof and Bof at once.
    EXPECT_FALSE(phases.Top());
    EXPECT_TRUE(phases.Eof());
    EXPECT_TRUE(phases.Bof());
    EXPECT_FALSE(phases.ReadProgram());
    // Deleting all of a machine's records fails when there are none.
    EXPECT_FALSE(phases.DeleteProgramByID(1, 0, 0));
}

TEST_F(TablesTest, WriteByPositionAndByKey)
{
    CProgramTable phases(&m_db);
    AddPhase(phases, 1, 1, 1, 10);
    AddPhase(phases, 1, 1, 2, 20);
    AddPhase(phases, 1, 1, 3, 30);

    phases.SetMixID(1);
    phases.SetSeqID(1);
    phases.SetProgID(2);
    phases.SetVel(21);
    // WriteProgram overwrites the record at a position, and WriteProgramByID the record with that
    // key.
    ASSERT_TRUE(phases.WriteProgram(2));
    phases.SetProgID(3);
    phases.SetVel(31);
    ASSERT_TRUE(phases.WriteProgramByID(1, 1, 3));
    // With three records, only positions 1 to 3 can be written.
    for (int outside : {0, -1, 4})
        EXPECT_FALSE(phases.WriteProgram(outside)) << outside;
    // A missing key is refused, not appended.
    EXPECT_FALSE(phases.WriteProgramByID(1, 1, 9));

    std::vector<float> speeds;
    for (int position = 1; position <= phases.GetNumOfProg(); ++position) {
        ASSERT_TRUE(phases.ReadProgram(position));
        speeds.push_back(phases.GetVel());
    }
    EXPECT_EQ(speeds, (std::vector<float>{10, 21, 31}));
}

// WriteProgramByID refuses ids of zero or less even when a record has that key; each record keeps
// its own speed, 1 to 4.
TEST_F(TablesTest, WriteByIdRefusesIdsUpToZero)
{
    CProgramTable phases(&m_db);
    // Records whose keys such ids would find, were they searched.
    AddPhase(phases, 0, 1, 1, 1);
    AddPhase(phases, 1, 0, 1, 2);
    AddPhase(phases, 1, 1, 0, 3);
    AddPhase(phases, -1, 1, 1, 4);

    phases.SetVel(77);
    for (const auto& [mix, seq, prog] :
         std::vector<std::tuple<long, long, long>>{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {-1, 1, 1}})
        EXPECT_FALSE(phases.WriteProgramByID(mix, seq, prog)) << mix << "/" << seq << "/" << prog;
    for (int position = 1; position <= 4; ++position) {
        ASSERT_TRUE(phases.ReadProgram(position));
        EXPECT_FLOAT_EQ(phases.GetVel(), static_cast<float>(position));
    }

    CSequenceTable cycles(&m_db);
    AddCycle(cycles, 0, 1, "zero");
    EXPECT_FALSE(cycles.WriteSequenceByID(0, 1));
}

TEST_F(TablesTest, DeleteByPositionPacksTheTable)
{
    CProgramTable phases(&m_db);
    for (long prog = 1; prog <= 5; ++prog)
        AddPhase(phases, 1, 1, prog);
    ASSERT_TRUE(phases.DeleteProgram(2));
    EXPECT_EQ(phases.GetNumOfProg(), 4);
    // The pack closed the gap, so only four positions remain and 5 is outside.
    EXPECT_FALSE(phases.DeleteProgram(5));
    EXPECT_FALSE(phases.DeleteProgram(0));
    // Position 4 now holds phase 5; removing it leaves phases 1, 3 and 4.
    ASSERT_TRUE(phases.DeleteProgram(4));

    using Ids = std::vector<std::tuple<long, long, long>>;
    EXPECT_EQ(PhaseIds(phases), (Ids{{1, 1, 1}, {1, 1, 3}, {1, 1, 4}}));
    ASSERT_TRUE(phases.ReadProgram(2));
    // Phase 3 moved up to position 2.
    EXPECT_EQ(phases.GetProgID(), 3);
    EXPECT_FALSE(phases.ReadProgramByID(1, 1, 2));
    // Appending after a pack continues the positions without a gap.
    AddPhase(phases, 1, 1, 6);
    // The sixth phase lands at position 4, right after the pack.
    ASSERT_TRUE(phases.ReadProgram(4));
    EXPECT_EQ(phases.GetProgID(), 6);
}

TEST_F(TablesTest, DeleteByIdRemovesOneRecordOrAllOfAMachine)
{
    CProgramTable phases(&m_db);
    for (long mix : {1, 2, 3})
        for (long seq : {1, 2})
            for (long prog : {1, 2})
                AddPhase(phases, mix, seq, prog);
    // Seq and phase 0 select every record of machine 2, four of the twelve; the repeat finds none
    // and fails.
    ASSERT_TRUE(phases.DeleteProgramByID(2, 0, 0));
    EXPECT_FALSE(phases.DeleteProgramByID(2, 0, 0));
    // A full key removes a single record, leaving seven.
    ASSERT_TRUE(phases.DeleteProgramByID(3, 2, 1));
    EXPECT_FALSE(phases.DeleteProgramByID(3, 2, 1));
    // seqId 0 with a phase id is an ordinary (missing) key.
    EXPECT_FALSE(phases.DeleteProgramByID(1, 0, 1));

    using Ids = std::vector<std::tuple<long, long, long>>;
    EXPECT_EQ(PhaseIds(phases), (Ids{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {3, 1, 1}, {3, 1, 2}, {3, 2, 2}}));

    CSequenceTable cycles(&m_db);
    // Cycle ids follow the running count: (4, 1), (5, 2), then (4, 3).
    for (long mix : {4, 5, 4})
        AddCycle(cycles, mix, cycles.GetNumOfSeq() + 1, "");
    // Seq 0 removes both cycles of machine 4, leaving one.
    ASSERT_TRUE(cycles.DeleteSequenceByID(4, 0));
    EXPECT_EQ(cycles.GetNumOfSeq(), 1);
    ASSERT_TRUE(cycles.DeleteSequenceByID(5, 2));
    EXPECT_EQ(cycles.GetNumOfSeq(), 0);

    CMixerTable mixers(&m_db);
    for (int id : {8, 9}) {
        mixers.SetID(id);
        ASSERT_TRUE(mixers.AppendMixerData());
    }
    ASSERT_TRUE(mixers.DeleteMixerDataByID(8));
    EXPECT_FALSE(mixers.ReadMixerDataByID(8));
    EXPECT_TRUE(mixers.ReadMixerDataByID(9));
}

// Copies share the handle and cursor, so moving the copy moves the original, and destroying the
// copy closes the handle for both.
TEST_F(TablesTest, DestroyedCopyClosesTheSharedHandle)
{
    CProgramTable phases(&m_db);
    AddPhase(phases, 1, 1, 1);
    {
        CProgramTable copy(phases);
        EXPECT_TRUE(copy.ReadProgram(1));
        // A copy shares the cursor as well.
        copy.Bottom();
        copy.Next();
        EXPECT_TRUE(phases.Eof());
    }
    // Until the handle reopens, every call on the original fails or reports an empty table.
    EXPECT_FALSE(phases.ReadProgram(1));
    EXPECT_FALSE(phases.Top());
    EXPECT_FALSE(phases.AppendProgram());
    EXPECT_EQ(phases.GetNumOfProg(), 0);
    EXPECT_TRUE(phases.Eof());

    // Constructing another table on the holder opens the handle again, and the original works
    // through it.
    CProgramTable again(&m_db);
    EXPECT_TRUE(phases.ReadProgram(1));
    EXPECT_EQ(phases.GetNumOfProg(), 1);

    // Assignment shares the same way.
    CProgramTable assigned(nullptr);
    // A table built without a holder fails until assignment gives it the shared handle.
    EXPECT_FALSE(assigned.ReadProgram(1));
    assigned = phases;
    EXPECT_TRUE(assigned.ReadProgram(1));
}

TEST_F(TablesTest, TableWithoutHolderDoesNothing)
{
    // With no holder, every call fails, counts are zero and the cursor sits at both ends.
    CSequenceTable cycles(nullptr);
    EXPECT_FALSE(cycles.Top());
    EXPECT_TRUE(cycles.Eof());
    EXPECT_TRUE(cycles.Bof());
    EXPECT_FALSE(cycles.AppendSequence());
    EXPECT_FALSE(cycles.ReadSequenceByID(1, 1));
    EXPECT_EQ(cycles.GetNumOfSeq(), 0);
    EXPECT_EQ(cycles.GetNumOfSeq(1), 0);
    EXPECT_FALSE(cycles.SortByID(true));
}

TEST_F(TablesTest, TextsAreCutToTheirColumns)
{
    CMixerTable mixers(&m_db);
    // SetDescr cuts 60 bytes to DESCR's width of 50, and null gives an empty text.
    const std::string sixty(60, 'd');
    mixers.SetDescr(sixty.c_str());
    EXPECT_EQ(std::string(mixers.GetDescr()), sixty.substr(0, 50));
    mixers.SetDescr(nullptr);
    EXPECT_STREQ(mixers.GetDescr(), "");

    CSequenceTable cycles(&m_db);
    // 23 ASCII bytes and a two-byte character: the character does not fit
    // in 24 bytes and is dropped whole.
    const std::string utf8 = std::string(23, 'm') + "\xC3\xA9";
    cycles.SetMsg1(utf8.c_str());
    EXPECT_EQ(std::string(cycles.GetMsg1()), std::string(23, 'm'));
    // 8-bit text is cut at the width.
    const std::string latin1 = std::string(23, 'm') + "\xE9\xE9";
    cycles.SetMsg2(latin1.c_str());
    EXPECT_EQ(std::string(cycles.GetMsg2()), latin1.substr(0, 24));
    cycles.SetMixID(1);
    cycles.SetSeqID(1);
    ASSERT_TRUE(cycles.AppendSequence());
    ASSERT_TRUE(cycles.ReadSequence(1));
    // The cut text survives storage byte for byte.
    EXPECT_EQ(std::string(cycles.GetMsg2()), latin1.substr(0, 24));
}

TEST_F(TablesTest, NumbersKeepTheirDecimalsAndAreNeverCut)
{
    CSequenceTable cycles(&m_db);
    cycles.SetMixID(123456); // more places than the five of MIX_ID
    cycles.SetSeqID(1);
    cycles.SetSpeed(1.23456f);
    cycles.SetAgiTime(65535); // more places than N(8,3) holds
    cycles.SetCloseForce(99999);
    ASSERT_TRUE(cycles.AppendSequence());

    CSequenceTable read(&m_db);
    ASSERT_TRUE(read.ReadSequenceByID(123456, 1));
    EXPECT_EQ(read.GetMixID(), 123456);
    // SPEED keeps three decimals, so 1.23456 comes back rounded to 1.235.
    EXPECT_FLOAT_EQ(read.GetSpeed(), 1.235f);
    // The value is stored in full despite the column width.
    EXPECT_FLOAT_EQ(read.GetAgiTime(), 65535.0f);
    EXPECT_EQ(read.GetCloseForce(), 99999);
}

TEST_F(TablesTest, ReadersAndWritersShareOneRecordThroughTheHolder)
{
    // The database gateway's way: a record read by key, changed and written
    // back; a second holder on the same folder sees the change at once.
    CMixerTable mixers(&m_db);
    mixers.SetID(5);
    mixers.SetDescr("old");
    ASSERT_TRUE(mixers.AppendMixerData());
    ASSERT_TRUE(mixers.ReadMixerDataByID(5));
    mixers.SetDescr("new");
    // Written back by the key it was read with, not appended.
    ASSERT_TRUE(mixers.WriteMixerDataByID(5));

    CWMDB second;
    ASSERT_TRUE(second.SetDataDir(m_scratch.Sub("tables").c_str()));
    CMixerTable other(&second);
    // The second holder opens its own handles on the same files and finds the new text.
    ASSERT_TRUE(other.ReadMixerDataByID(5));
    EXPECT_STREQ(other.GetDescr(), "new");
    EXPECT_EQ(other.GetNumOfMixer(), 1);
}

} // namespace
