/*
 * Implements the shared base of the three table classes, where each object keeps the holder's
 * shared Wdbase handle and works on its current record. Reading, writing and clearing all run the
 * subclass's Exchange with a RecordReader, RecordWriter or RecordClearer, so the column list is
 * stated once. Lookups by id build a key with MakeKey and seek it on index 1, which SortByID
 * treats as key order; DeleteMatching walks index 0, file order.
 */
#include "CWMDB.h"

#include "RecordClearer.h"
#include "RecordReader.h"
#include "RecordWriter.h"
#include "Wdbase.h"

#include <cstdio>

// With a null holder m_pDb stays empty, so IsOpen is false and the methods that check it fail,
// count zero or report the end.
CDorselTable::CDorselTable(CWMDB* holder, WMSPEC table) : m_pHolder(holder)
{
    if (!m_pHolder)
        return;
    m_pDb = m_pHolder->SharedHandle(table);
    m_pHolder->Open(m_pDb.get());
}

CDorselTable::CDorselTable(const CDorselTable& other) = default;
CDorselTable& CDorselTable::operator=(const CDorselTable& other) = default;

CDorselTable::~CDorselTable()
{
    // Copies share the handle, so this also closes it for the object this
    // one was copied from, until a new table object opens it again.
    if (m_pHolder && IsOpen())
        m_pDb->Close();
}

bool CDorselTable::IsOpen() const
{
    return m_pDb && m_pDb->IsOpen(0);
}

bool CDorselTable::Top()
{
    return IsOpen() && m_pDb->Top();
}

bool CDorselTable::Bottom()
{
    return IsOpen() && m_pDb->Bottom();
}

bool CDorselTable::Next()
{
    return IsOpen() && m_pDb->Next();
}

bool CDorselTable::Previous()
{
    return IsOpen() && m_pDb->Previous();
}

bool CDorselTable::Eof() const
{
    return !IsOpen() || m_pDb->Eof();
}

bool CDorselTable::Bof() const
{
    return !IsOpen() || m_pDb->Bof();
}

bool CDorselTable::SortByID(bool byId)
{
    // Index 1 is key order and 0 file order; Top after the switch puts the cursor on the first
    // record of the new order.
    return IsOpen() && m_pDb->SelectIdx(byId ? 1 : 0) && m_pDb->Top();
}

int CDorselTable::CountRecords() const
{
    return IsOpen() ? static_cast<int>(m_pDb->RecCount()) : 0;
}

namespace {

// A null column matches every record, which is how the one-column form works; a failed read counts
// as no match.
bool Matches(const Wdbase& db, const char* column, long value)
{
    long stored = 0;
    return !column || (db.ReadLong(column, stored) && stored == value);
}

} // namespace

// The count moves the shared cursor and leaves it past the last record, so a caller that walks on
// must go back to Top.
int CDorselTable::CountMatching(const char* column1, long value1, const char* column2, long value2)
{
    int count = 0;
    if (!IsOpen())
        return 0;
    for (m_pDb->Top(); !m_pDb->Eof(); m_pDb->Next())
        if (Matches(*m_pDb, column1, value1) && Matches(*m_pDb, column2, value2))
            ++count;
    return count;
}

// For reads: with 4 records, position 5 fails before Goto is called.
bool CDorselTable::GotoExisting(int position)
{
    return IsOpen() && position >= 1 && position <= m_pDb->RecCount() && m_pDb->Goto(position);
}

// Only positivity is checked here; the upper bound is left to Goto and to write_data's end check.
bool CDorselTable::GotoPositive(int position)
{
    return IsOpen() && position > 0 && m_pDb->Goto(position);
}

bool CDorselTable::SeekKey(const std::string& key)
{
    // The key index stays selected afterwards, and only a Seek result of 1 counts as found.
    return IsOpen() && m_pDb->SelectIdx(1) && m_pDb->Seek(key.c_str()) == 1;
}

bool CDorselTable::DeleteCurrentAndPack()
{
    return m_pDb->Delete() && m_pDb->Pack();
}

bool CDorselTable::DeleteAt(int position)
{
    return IsOpen() && m_pDb->Goto(position) && DeleteCurrentAndPack();
}

bool CDorselTable::DeleteMatching(const char* column1, long value1, const char* column2, long value2)
{
    if (!IsOpen() || !m_pDb->SelectIdx(0) || !m_pDb->Top())
        return false;
    bool readFailed = false;
    bool marked = false;
    // A failed read or delete stops the walk, and the call then returns false even when some
    // records were marked.
    for (; !m_pDb->Eof(); m_pDb->Next()) {
        long stored1 = 0;
        long stored2 = 0;
        if (!m_pDb->ReadLong(column1, stored1) || (column2 && !m_pDb->ReadLong(column2, stored2))) {
            readFailed = true;
            break;
        }
        if (stored1 == value1 && (!column2 || stored2 == value2)) {
            if (!m_pDb->Delete()) {
                readFailed = true;
                break;
            }
            marked = true;
        }
    }
    // Records marked before a failure are packed as well, so that none stays
    // half deleted.
    const bool packed = !marked || m_pDb->Pack();
    // For example, two matches deleted and packed give true, and no match gives false with no pack
    // at all.
    return marked && packed && !readFailed;
}

bool CDorselTable::AppendBlankRecord()
{
    return IsOpen() && m_pDb->AppendBlank();
}

bool CDorselTable::read_data()
{
    if (!IsOpen() || m_pDb->Eof())
        return false;
    RecordReader reader(*m_pDb);
    Exchange(reader);
    return reader.Ok();
}

// Writes only over an existing current record; a new record needs AppendBlankRecord first.
bool CDorselTable::write_data()
{
    if (!IsOpen() || m_pDb->Eof())
        return false;
    RecordWriter writer(*m_pDb);
    Exchange(writer);
    // Every column must have taken its value before the record is stored;
    // otherwise the half-written buffer is thrown away.
    if (!writer.Ok()) {
        m_pDb->DiscardChanges();
        return false;
    }
    return m_pDb->Flush();
}

void CDorselTable::Clear()
{
    RecordClearer clearer;
    Exchange(clearer);
}

// "%5ld" pads to at least five characters, so 42 gives "   42"; a wider id is not cut, so its key
// is longer.
std::string CDorselTable::MakeKey(long id1)
{
    char key[32];
    std::snprintf(key, sizeof key, "%5ld", id1);
    return key;
}

// For example, (3, 7) gives "    3    7", ten characters.
std::string CDorselTable::MakeKey(long id1, long id2)
{
    return MakeKey(id1) + MakeKey(id2);
}

std::string CDorselTable::MakeKey(long id1, long id2, long id3)
{
    return MakeKey(id1) + MakeKey(id2) + MakeKey(id3);
}
