/*
 * Binds the sequence table's columns to CSequenceTable's fields and maps each public call onto the
 * CDorselTable steps. A sequence is keyed by MIX_ID and SEQ_ID, and MIX_ID alone selects the
 * records for counting and bulk deletion. Reads clear the fields first, while writes and appends
 * store what the setters left in them.
 */
#include "CWMDB.h"

#include "RecordExchange.h"
#include "TextCut.h"

CSequenceTable::CSequenceTable(CWMDB* holder) : CDorselTable(holder, WMSPEC_SEQUENCE)
{
}

CSequenceTable::~CSequenceTable() = default;

void CSequenceTable::Exchange(RecordExchange& io)
{
    io.Long("MIX_ID", m_MixID);
    io.Long("SEQ_ID", m_SeqID);
    io.Bool("VALID", m_Valid);
    io.Text("MSG1", m_Msg1, sizeof m_Msg1);
    io.Text("MSG2", m_Msg2, sizeof m_Msg2);
    io.Float("SPEED", m_Speed);
    io.Float("ACC_TIME", m_AccTime);
    io.Bool("ACC_TYPE", m_AccType);
    io.Float("AGI_TIME", m_AgiTime);
    io.Bool("AGI_TYPE", m_AgiType);
    io.Bool("AGI_PROP", m_AgiProp);
    io.Int("CLF", m_CloseForce);
    io.Bool("CLF_TYPE", m_CloseForceType);
    io.Bool("MULTISEQ", m_MultiSeq);
}

void CSequenceTable::SetMsg1(const char* message)
{
    // Goes through CopyCut with the 25-byte size of m_Msg1, the same path SetDescr takes for the
    // machine table.
    CopyCut(m_Msg1, sizeof m_Msg1, message);
}

void CSequenceTable::SetMsg2(const char* message)
{
    CopyCut(m_Msg2, sizeof m_Msg2, message);
}

bool CSequenceTable::ReadSequence()
{
    Clear();
    return read_data();
}

bool CSequenceTable::ReadSequence(int position)
{
    Clear();
    return GotoExisting(position) && read_data();
}

bool CSequenceTable::ReadSequenceByID(long mixId, long seqId)
{
    Clear();
    // For example, (4, 12) seeks "    4   12".
    return SeekKey(MakeKey(mixId, seqId)) && read_data();
}

bool CSequenceTable::WriteSequence(int position)
{
    return GotoPositive(position) && write_data();
}

bool CSequenceTable::WriteSequenceByID(long mixId, long seqId)
{
    // A non-positive id is refused before the seek; a missing key fails at SeekKey and adds no
    // record.
    return mixId > 0 && seqId > 0 && SeekKey(MakeKey(mixId, seqId)) && write_data();
}

bool CSequenceTable::DeleteSequence(int position)
{
    return DeleteAt(position);
}

bool CSequenceTable::DeleteSequenceByID(long mixId, long seqId)
{
    // seqId 0 deletes every sequence of machine mixId in this table only, packing once; false when
    // the machine had none.
    if (seqId == 0)
        return DeleteMatching("MIX_ID", mixId);
    return SeekKey(MakeKey(mixId, seqId)) && DeleteCurrentAndPack();
}

bool CSequenceTable::AppendSequence()
{
    // write_data stores the fields into the record that AppendBlankRecord adds.
    return AppendBlankRecord() && write_data();
}

int CSequenceTable::GetNumOfSeq() const
{
    return CountRecords();
}

int CSequenceTable::GetNumOfSeq(long mixId)
{
    // Walks the whole table, so the cursor ends past the last record.
    return CountMatching("MIX_ID", mixId);
}
