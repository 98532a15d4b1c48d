/*
 * Binds the phase table's columns to CProgramTable's fields and maps each public call onto the
 * CDorselTable steps. A phase is keyed by three ids, MIX_ID, SEQ_ID and PROG_ID, which are also
 * the columns used for counting and bulk deletion.
 */
#include "CWMDB.h"

#include "RecordExchange.h"

CProgramTable::CProgramTable(CWMDB* holder) : CDorselTable(holder, WMSPEC_PROGRAM)
{
}

CProgramTable::~CProgramTable() = default;

void CProgramTable::Exchange(RecordExchange& io)
{
    io.Long("MIX_ID", m_MixID);
    io.Long("SEQ_ID", m_SeqID);
    io.Long("PROG_ID", m_ProgID);
    io.Bool("VALID", m_Valid);
    io.Float("VEL", m_Vel);
    io.Bool("VEL_TYPE", m_VelType);
    io.Bool("VEL_PROP", m_VelProp);
    io.Float("AGI_TIME", m_AgiTime);
    io.Bool("AGI_TYPE", m_AgiType);
    io.Bool("DIR", m_Direction);
    io.Bool("CHANGE", m_Change);
    io.Bool("JUMPER", m_Jumper);
}

bool CProgramTable::ReadProgram()
{
    Clear();
    return read_data();
}

bool CProgramTable::ReadProgram(int position)
{
    Clear();
    return GotoExisting(position) && read_data();
}

bool CProgramTable::ReadProgramByID(long mixId, long seqId, long progId)
{
    Clear();
    // For example, (1, 2, 3) seeks "    1    2    3".
    return SeekKey(MakeKey(mixId, seqId, progId)) && read_data();
}

bool CProgramTable::WriteProgram(int position)
{
    return GotoPositive(position) && write_data();
}

bool CProgramTable::WriteProgramByID(long mixId, long seqId, long progId)
{
    // A non-positive id is refused before the seek; a key that is not there fails at SeekKey and
    // adds no record.
    return mixId > 0 && seqId > 0 && progId > 0 && SeekKey(MakeKey(mixId, seqId, progId)) && write_data();
}

bool CProgramTable::DeleteProgram(int position)
{
    return DeleteAt(position);
}

bool CProgramTable::DeleteProgramByID(long mixId, long seqId, long progId)
{
    // Only when both are zero; seqId 0 with progId 3 still seeks the single key "    1    0    3"
    // for mixId 1.
    if (seqId == 0 && progId == 0)
        return DeleteMatching("MIX_ID", mixId);
    return SeekKey(MakeKey(mixId, seqId, progId)) && DeleteCurrentAndPack();
}

bool CProgramTable::AppendProgram()
{
    // write_data stores the fields into the record that AppendBlankRecord adds.
    return AppendBlankRecord() && write_data();
}

int CProgramTable::GetNumOfProg() const
{
    return CountRecords();
}

int CProgramTable::GetNumOfProg(long mixId, long seqId)
{
    // Walks the whole table and leaves the cursor past the last record.
    return CountMatching("MIX_ID", mixId, "SEQ_ID", seqId);
}
