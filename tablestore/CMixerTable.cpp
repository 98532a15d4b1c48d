/*
 * Binds the machine table's columns to CMixerTable's fields and maps each public read, write,
 * delete and append onto the CDorselTable steps, with keys built from MIX_ID alone.
 */
#include "CWMDB.h"

#include "RecordExchange.h"
#include "TextCut.h"

CMixerTable::CMixerTable(CWMDB* holder) : CDorselTable(holder, WMSPEC_MIXER)
{
}

CMixerTable::~CMixerTable() = default;

void CMixerTable::Exchange(RecordExchange& io)
{
    io.Int("MIX_ID", m_ID);
    io.Int("UNIT", m_Unit);
    io.Text("DESCR", m_Descr, sizeof m_Descr);
    io.Int("PORT", m_Port);
    io.Int("BAUD", m_Baud);
    io.Char("PARITY", m_Parity);
    io.Int("STOPB", m_StopB);
    io.Int("DATAB", m_DataB);
    io.Bool("FLOWCTR", m_FlowCtr);
}

void CMixerTable::SetDescr(const char* descr)
{
    CopyCut(m_Descr, sizeof m_Descr, descr);
}

bool CMixerTable::ReadMixerData()
{
    // Clear runs first so that a failed read leaves cleared fields, not those of an earlier
    // record.
    Clear();
    return read_data();
}

bool CMixerTable::ReadMixerData(int position)
{
    Clear();
    return GotoExisting(position) && read_data();
}

bool CMixerTable::ReadMixerDataByID(int mixId)
{
    Clear();
    return SeekKey(MakeKey(mixId)) && read_data();
}

bool CMixerTable::WriteMixerData(int position)
{
    // Unlike ReadMixerData(position), no upper bound is checked here; Goto and write_data's end
    // check decide.
    return GotoPositive(position) && write_data();
}

bool CMixerTable::WriteMixerDataByID(int mixId)
{
    // Unlike the other tables' by-id writes, the id is not checked to be positive; an unknown id
    // fails at SeekKey, and nothing is appended.
    return SeekKey(MakeKey(mixId)) && write_data();
}

bool CMixerTable::DeleteMixerData(int position)
{
    return DeleteAt(position);
}

bool CMixerTable::DeleteMixerDataByID(int mixId)
{
    return SeekKey(MakeKey(mixId)) && DeleteCurrentAndPack();
}

bool CMixerTable::AppendMixerData()
{
    return AppendBlankRecord() && write_data();
}

int CMixerTable::GetNumOfMixer() const
{
    return CountRecords();
}
