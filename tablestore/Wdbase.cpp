/*
 * Gives one handle access to one SQLite table file through a single buffered current record. Moves
 * run prepared queries and load the row into m_row. Writes change m_row and set m_dirty. Flush
 * stores the buffer as one INSERT or UPDATE, and every move, delete and close runs it first.
 * Records carry a position _recno; Delete only marks them and Pack removes the marks and renumbers
 * the rest densely. Index 0 walks by position and index 1 by key text, then position. SetFiles and
 * SetPath must come before CreateDb or Open.
 */
#include "Wdbase.h"

#include "TextCut.h"
#include "WdbaseFiles.h"

#include <climits>
#include <cstring>
#include <unistd.h>

using sqlitesupport::Quoted;
using sqlitesupport::Statement;
using sqlitesupport::StatementUse;

// The queries of an open table, prepared once. Each move is one indexed
// lookup from the current record, never a scan from the start, so a walk
// over the table stays linear.
struct Wdbase::Statements
{
    Statement byPosition, first, last, after, before;
    Statement firstByKey, lastByKey, afterByKey, beforeByKey, seek;
    Statement count, insert, update, mark;
    Statement firstMarked, removeMarked, survivorsFrom, renumber;

    // Any statement that fails to prepare makes this false. Open then drops the whole set along
    // with the connection.
    bool Prepare(sqlite3* db, const WdbaseSchema& schema)
    {
        const std::string& key = schema.KeySql();
        const std::string table = Quoted(schema.TableName());
        // The row queries share SelectRows' result layout, which FetchInto relies on: position in
        // column 0, fields from kRowColumnOffset, key text at KeyColumn.
        const auto rows = [&](const std::string& tail) { return sqlitesupport::Prepare(db, schema.SelectRows(tail)); };
        byPosition = rows("WHERE _recno = ?1");
        first = rows("ORDER BY _recno LIMIT 1");
        last = rows("ORDER BY _recno DESC LIMIT 1");
        after = rows("WHERE _recno > ?1 ORDER BY _recno LIMIT 1");
        before = rows("WHERE _recno < ?1 ORDER BY _recno DESC LIMIT 1");
        // Equal keys are ordered by position, so they keep file order.
        firstByKey = rows("ORDER BY " + key + ", _recno LIMIT 1");
        lastByKey = rows("ORDER BY " + key + " DESC, _recno DESC LIMIT 1");
        // Written so that SQLite starts the index search at the current key;
        // the equivalent row-value comparison would scan the whole index.
        afterByKey = rows("WHERE " + key + " >= ?1 AND (" + key + " > ?1 OR _recno > ?2) ORDER BY " + key +
                          ", _recno LIMIT 1");
        beforeByKey = rows("WHERE " + key + " <= ?1 AND (" + key + " < ?1 OR _recno < ?2) ORDER BY " + key +
                           " DESC, _recno DESC LIMIT 1");
        // Among records with equal keys, this finds the earliest in the file.
        seek = rows("WHERE " + key + " = ?1 ORDER BY _recno LIMIT 1");
        // Counts by the highest position, so marked records still count. After a Pack the
        // positions run 1..n and this equals the number of rows; an empty table gives 0.
        count = sqlitesupport::Prepare(db, "SELECT coalesce(max(_recno), 0) FROM " + table);
        insert = sqlitesupport::Prepare(db, schema.InsertRow());
        update = sqlitesupport::Prepare(db, schema.UpdateRow());
        mark = sqlitesupport::Prepare(db, "UPDATE " + table + " SET _deleted = 1 WHERE _recno = ?1");
        // min() yields NULL when nothing is marked, which RemoveMarked treats as nothing to do.
        firstMarked = sqlitesupport::Prepare(db, "SELECT min(_recno) FROM " + table + " WHERE _deleted <> 0");
        removeMarked = sqlitesupport::Prepare(db, "DELETE FROM " + table + " WHERE _deleted <> 0");
        // Ascending order lets each survivor move down into a slot that has already been freed.
        survivorsFrom = sqlitesupport::Prepare(db, "SELECT _recno FROM " + table + " WHERE _recno > ?1 ORDER BY _recno");
        renumber = sqlitesupport::Prepare(db, "UPDATE " + table + " SET _recno = ?1 WHERE _recno = ?2");
        for (const Statement* s : {&byPosition, &first, &last, &after, &before, &firstByKey, &lastByKey, &afterByKey,
                                   &beforeByKey, &seek, &count, &insert, &update, &mark,
                                   &firstMarked, &removeMarked, &survivorsFrom, &renumber})
            if (!*s)
                return false;
        return true;
    }
};

namespace {

// Only SQLITE_DONE counts, so a statement that still returns a row is treated as a failure.
bool StepDone(sqlite3_stmt* statement)
{
    return sqlite3_step(statement) == SQLITE_DONE;
}

} // namespace

Wdbase::Wdbase() = default;

Wdbase::~Wdbase()
{
    Close();
}

void Wdbase::SetFiles(const DB_DEF* def)
{
    // Closing first keeps an open connection from outliving its settings. The reset makes the next
    // successful Open pass true to Verify again.
    Close();
    m_def = def;
    m_pagesChecked = false;
}

void Wdbase::SetPath(const char* directory)
{
    Close();
    m_directory = directory ? directory : "";
    m_pagesChecked = false;
}

// For example, a dataFile of "mixer" names mixer.db inside m_directory. The path is empty until
// both settings are given.
std::string Wdbase::DataPath() const
{
    if (!m_def || !m_def->dataFile)
        return {};
    return wdbasefiles::Join(m_directory, std::string(m_def->dataFile) + ".db");
}

bool Wdbase::CreateDb(const WDBASE_FIELD* fields)
{
    if (!m_def || m_directory.empty())
        return false;
    // The file is built from the fields passed in, while Open later verifies it against
    // m_def->fields.
    const auto schema = WdbaseSchema::FromDefinition(*m_def, fields);
    const std::string finalPath = DataPath();
    if (!schema || wdbasefiles::Exists(finalPath))
        return false;

    // The file is built under a temporary name and only then given its own,
    // so that a half-made table never shows up and an existing file, whatever
    // it holds, is never overwritten.
    const std::string temporary = wdbasefiles::CreateTemporaryBeside(finalPath);
    if (temporary.empty())
        return false;
    bool built = false;
    {
        // Opened without create, because CreateTemporaryBeside has already made the file.
        auto db = sqlitesupport::OpenFile(temporary, false);
        if (db) {
            sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
            // WAL: readers and one writer from other processes work at once.
            std::string mode;
            built = sqlitesupport::QueryText(db.get(), "PRAGMA journal_mode = WAL", mode) && mode == "wal";
            sqlitesupport::WriteTransaction transaction(db.get());
            built = built && transaction.Started();
            // Once built is false, short-circuiting skips every later step, and the transaction's
            // destructor rolls back at the end of the block.
            for (const std::string& statement : schema->CreateStatements())
                built = built && sqlitesupport::Execute(db.get(), statement);
            built = built && schema->WriteDefinition(db.get()) && transaction.Commit();
        }
    }
    // The inner block has closed the connection by this point, so the file is removed or renamed
    // only after it is released.
    if (!built) {
        wdbasefiles::RemoveDatabaseFile(temporary);
        return false;
    }
    return wdbasefiles::PublishWithoutReplacing(temporary, finalPath);
}

bool Wdbase::Access(int mode) const
{
    const std::string path = DataPath();
    if (path.empty())
        return false;
    // Mode 0 only checks existence. Other modes go to access(2), for example R_OK or W_OK.
    return mode == 0 ? wdbasefiles::Exists(path) : ::access(path.c_str(), mode) == 0;
}

bool Wdbase::Open()
{
    Close();
    if (!m_def || m_directory.empty())
        return false;
    auto schema = WdbaseSchema::FromDefinition(*m_def, m_def->fields);
    if (!schema)
        return false;
    // A missing file fails here instead of being created.
    auto db = sqlitesupport::OpenFile(DataPath(), false);
    if (!db)
        return false;
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // Everything up to here only reads, so a file that is refused is left
    // exactly as it was.
    if (!schema->Verify(db.get(), !m_pagesChecked))
        return false;
    // Later Opens pass false until SetFiles, SetPath or Unlink reset the flag.
    m_pagesChecked = true;

    std::string mode;
    if (!sqlitesupport::QueryText(db.get(), "PRAGMA journal_mode", mode))
        return false;
    // A file in another journal mode is switched to WAL once, and it is refused if the switch does
    // not take effect.
    if (mode != "wal" && !(sqlitesupport::QueryText(db.get(), "PRAGMA journal_mode = WAL", mode) && mode == "wal"))
        return false;
    // In WAL mode NORMAL keeps the file sound after any crash; a commit may
    // be lost only to a power failure before the next checkpoint, and the
    // last close of a file checkpoints it.
    if (!sqlitesupport::Execute(db.get(), "PRAGMA synchronous = NORMAL"))
        return false;

    // The statements are prepared before any member is set, so every failure leaves the handle
    // closed.
    auto statements = std::make_unique<Statements>();
    if (!statements->Prepare(db.get(), *schema))
        return false;
    m_schema = std::move(schema);
    m_statements = std::move(statements);
    m_db = std::move(db);
    // A fresh open walks in position order. The buffer is blanked to the new schema's columns
    // before Top.
    m_index = 0;
    LeaveRecord(true, true);
    Top();
    return true;
}

void Wdbase::Close()
{
    if (!m_db)
        return;
    // A failed store is discarded by Flush and does not stop the close. Statements are released
    // before the connection they belong to.
    Flush();
    m_statements.reset();
    m_db.reset();
    m_schema.reset();
    LeaveRecord(true, true);
}

// The file number is ignored, since a handle has one file.
bool Wdbase::IsOpen(int) const
{
    return m_db != nullptr;
}

bool Wdbase::Unlink(int file)
{
    // Only file 0 exists. Closing first ensures the file is not removed while this handle holds
    // it.
    if (file != 0)
        return false;
    Close();
    m_pagesChecked = false;
    const std::string path = DataPath();
    return !path.empty() && wdbasefiles::RemoveDatabaseFile(path);
}

bool Wdbase::SelectIdx(int index)
{
    if (!IsOpen() || index < 0 || index > 1)
        return false;
    // The current record stays as it is, and the next move follows the new order.
    m_index = index;
    return true;
}

bool Wdbase::HasCurrent() const
{
    // A blank appended record has position 0 but still counts as current.
    return IsOpen() && !m_eof && (m_recno > 0 || m_appending);
}

// atEnd and atStart become Eof and Bof. The buffer gets a blank value for every column, so writes
// after AppendBlank have a full row to bind.
void Wdbase::LeaveRecord(bool atEnd, bool atStart)
{
    m_recno = 0;
    m_key.clear();
    m_row.clear();
    if (m_schema)
        for (const WdbaseColumn& column : m_schema->Columns())
            m_row.push_back(column.Blank());
    m_eof = atEnd;
    m_bof = atStart;
    m_dirty = false;
    m_appending = false;
}

// On None or Error the buffer is left as it was, and the caller decides where the handle ends up.
Wdbase::Fetched Wdbase::FetchInto(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE)
        return Fetched::None;
    if (rc != SQLITE_ROW)
        return Fetched::Error;
    const int columns = static_cast<int>(m_schema->Columns().size());
    m_recno = static_cast<long>(sqlite3_column_int64(statement, 0));
    m_row.clear();
    for (int i = 0; i < columns; ++i)
        m_row.push_back(WdbaseValue::FromRow(statement, WdbaseSchema::kRowColumnOffset + i));
    m_key = WdbaseValue::FromRow(statement, m_schema->KeyColumn()).AsText(0);
    m_eof = false;
    m_bof = false;
    m_dirty = false;
    m_appending = false;
    return Fetched::Row;
}

Wdbase::Fetched Wdbase::FetchStep(Step step)
{
    Statements& s = *m_statements;
    const bool byKey = m_index == 1;
    // Stepping back from the end lands on the last record.
    if (step == Step::Backward && m_eof)
        step = Step::Last;

    sqlite3_stmt* query = nullptr;
    switch (step) {
    case Step::First:
        query = (byKey ? s.firstByKey : s.first).get();
        break;
    case Step::Last:
        query = (byKey ? s.lastByKey : s.last).get();
        break;
    case Step::Forward:
    case Step::Backward: {
        const bool forward = step == Step::Forward;
        // For example, from key "A" at position 5, forward finds the next "A" after position 5, or
        // else the first record with a key above "A".
        if (byKey) {
            // Key order, records with the same key in file order.
            StatementUse next((forward ? s.afterByKey : s.beforeByKey).get());
            // SQLITE_TRANSIENT makes SQLite copy the key, because m_key is replaced by the fetch
            // itself.
            sqlite3_bind_text(next.get(), 1, m_key.data(), static_cast<int>(m_key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(next.get(), 2, m_recno);
            return FetchInto(next.get());
        }
        StatementUse next((forward ? s.after : s.before).get());
        sqlite3_bind_int64(next.get(), 1, m_recno);
        return FetchInto(next.get());
    }
    }
    // First and Last bind nothing.
    StatementUse use(query);
    return FetchInto(use.get());
}

bool Wdbase::Move(Step step)
{
    // A pending change that cannot be stored blocks the move.
    if (!IsOpen() || !Flush())
        return false;
    // Forward at the end returns false and changes nothing.
    if (step == Step::Forward && m_eof)
        return false;
    const bool wasAtEnd = m_eof;
    if (FetchStep(step) == Fetched::Row)
        return true;
    // Nothing there (or the file failed us, which a walk must also survive):
    // past the end going forward; before the start going back, staying on
    // the first record as the old libraries do.
    switch (step) {
    case Step::Forward:
        LeaveRecord(true, false);
        break;
    case Step::Backward:
        // With no current record the handle leaves at both ends. Otherwise it stays where it was
        // with Bof set. For example, Previous on the first record keeps that record and returns
        // false.
        if (wasAtEnd || m_recno == 0)
            LeaveRecord(true, true);
        else
            m_bof = true;
        break;
    default:
        // First or Last finding nothing means the table is empty (or failed), so both ends are
        // set.
        LeaveRecord(true, true);
        break;
    }
    return false;
}

bool Wdbase::Top()
{
    return Move(Step::First);
}

bool Wdbase::Bottom()
{
    return Move(Step::Last);
}

bool Wdbase::Next()
{
    return Move(Step::Forward);
}

bool Wdbase::Previous()
{
    return Move(Step::Backward);
}

bool Wdbase::Eof() const
{
    // A closed handle reports both ends.
    return !IsOpen() || m_eof;
}

bool Wdbase::Bof() const
{
    return !IsOpen() || m_bof;
}

bool Wdbase::Goto(long position)
{
    if (!IsOpen() || !Flush())
        return false;
    StatementUse use(m_statements->byPosition.get());
    sqlite3_bind_int64(use.get(), 1, position);
    // Positions of 0 or below are never fetched. A missing position leaves Eof set and Bof clear.
    if (position > 0 && FetchInto(use.get()) == Fetched::Row)
        return true;
    LeaveRecord(true, false);
    return false;
}

int Wdbase::Seek(const char* key)
{
    // Returns 1 when found, 0 when not found and -1 on error. Seeking needs key order.
    if (!IsOpen() || m_index != 1 || !key || !Flush())
        return -1;
    StatementUse use(m_statements->seek.get());
    sqlite3_bind_text(use.get(), 1, key, -1, SQLITE_TRANSIENT);
    const Fetched found = FetchInto(use.get());
    if (found == Fetched::Row)
        return 1;
    LeaveRecord(true, false);
    return found == Fetched::None ? 0 : -1;
}

long Wdbase::RecCount() const
{
    if (!IsOpen())
        return 0;
    StatementUse use(m_statements->count.get());
    // A failed step reads as an empty table.
    if (sqlite3_step(use.get()) != SQLITE_ROW)
        return 0;
    return static_cast<long>(sqlite3_column_int64(use.get(), 0));
}

bool Wdbase::AppendBlank()
{
    if (!IsOpen() || !Flush())
        return false;
    // The blank buffer sits at neither end.
    LeaveRecord(false, false);
    m_appending = true;
    // Stored at the next Flush even when nothing is written into it.
    m_dirty = true;
    return true;
}

bool Wdbase::ReloadCurrent()
{
    // Requires an open handle. Every caller has already checked this.
    StatementUse use(m_statements->byPosition.get());
    sqlite3_bind_int64(use.get(), 1, m_recno);
    return FetchInto(use.get()) == Fetched::Row;
}

void Wdbase::DiscardChanges()
{
    if (!IsOpen() || !m_dirty)
        return;
    // A failed store must not stay pending: it would make every later move
    // fail as well. The buffer goes back to what the file holds.
    if (m_appending || !ReloadCurrent())
        LeaveRecord(true, false);
}

bool Wdbase::Flush()
{
    if (!m_dirty)
        return true;
    if (!IsOpen())
        return false;
    Statements& s = *m_statements;
    // The insert binds every column. The update binds them, then the position as its last
    // parameter. The order must match the placeholders of InsertRow and UpdateRow.
    sqlite3_stmt* statement = (m_appending ? s.insert : s.update).get();
    bool stored = false;
    {
        StatementUse use(statement);
        int parameter = 1;
        bool bound = true;
        for (const WdbaseValue& value : m_row)
            bound = bound && value.Bind(statement, parameter++);
        if (!m_appending)
            bound = bound && sqlite3_bind_int64(statement, parameter, m_recno) == SQLITE_OK;
        // A single statement commits on its own: the record is in the file,
        // and visible to everyone, when this returns.
        stored = bound && StepDone(statement) && sqlite3_changes(m_db.get()) == 1;
    }
    if (!stored) {
        DiscardChanges();
        return false;
    }
    if (m_appending) {
        // The new row's rowid is taken as its position.
        m_recno = static_cast<long>(sqlite3_last_insert_rowid(m_db.get()));
        m_appending = false;
        // Fetch the stored record back for its key text (used by key moves).
        if (!ReloadCurrent()) {
            LeaveRecord(true, false);
            return true;
        }
    }
    m_dirty = false;
    return true;
}

bool Wdbase::Delete()
{
    if (!HasCurrent() || !Flush())
        return false;
    // Only marks the record, which stays readable and counted until Pack. The buffer is unchanged.
    StatementUse use(m_statements->mark.get());
    sqlite3_bind_int64(use.get(), 1, m_recno);
    return StepDone(use.get()) && sqlite3_changes(m_db.get()) == 1;
}

bool Wdbase::RemoveMarked()
{
    // Callers must run this inside a write transaction, as Pack does, so that a failure partway
    // rolls back.
    Statements& s = *m_statements;
    long long from = 0;
    {
        StatementUse use(s.firstMarked.get());
        if (sqlite3_step(use.get()) != SQLITE_ROW)
            return false;
        if (sqlite3_column_type(use.get(), 0) == SQLITE_NULL)
            return true;
        from = sqlite3_column_int64(use.get(), 0);
    }
    {
        StatementUse use(s.removeMarked.get());
        if (!StepDone(use.get()))
            return false;
    }
    // Close the gaps: the records after the first removed one move down, in
    // order, each into a position that is free by then.
    std::vector<long long> survivors;
    {
        StatementUse use(s.survivorsFrom.get());
        sqlite3_bind_int64(use.get(), 1, from);
        int rc;
        while ((rc = sqlite3_step(use.get())) == SQLITE_ROW)
            survivors.push_back(sqlite3_column_int64(use.get(), 0));
        if (rc != SQLITE_DONE)
            return false;
    }
    // For example, with positions 1..5 and 2 and 4 marked, from is 2 and the survivors 3 and 5
    // become 2 and 3. Each target is free by then.
    long long position = from;
    for (long long old : survivors) {
        StatementUse use(s.renumber.get());
        sqlite3_bind_int64(use.get(), 1, position++);
        sqlite3_bind_int64(use.get(), 2, old);
        if (!StepDone(use.get()))
            return false;
    }
    return true;
}

bool Wdbase::Pack()
{
    if (!IsOpen() || !Flush())
        return false;
    bool packed = false;
    {
        sqlitesupport::WriteTransaction transaction(m_db.get());
        packed = transaction.Started() && RemoveMarked() && transaction.Commit();
    }
    // Positions may have changed, so the handle restarts at the top even when the pack failed.
    Top();
    return packed;
}

const WdbaseValue* Wdbase::CurrentValue(const char* column, const WdbaseColumn*& definition) const
{
    if (!HasCurrent() || !column)
        return nullptr;
    const int index = m_schema->ColumnIndex(column);
    if (index < 0)
        return nullptr;
    // definition is set only when a value is returned.
    definition = &m_schema->Columns()[static_cast<size_t>(index)];
    return &m_row[static_cast<size_t>(index)];
}

bool Wdbase::Store(const char* column, const std::optional<WdbaseValue>& value)
{
    if (!HasCurrent() || !column || !value)
        return false;
    const int index = m_schema->ColumnIndex(column);
    if (index < 0)
        return false;
    // Buffered only; the file gets it at the next Flush.
    m_row[static_cast<size_t>(index)] = *value;
    m_dirty = true;
    return true;
}

bool Wdbase::ReadLong(const char* column, long& value) const
{
    const WdbaseColumn* definition = nullptr;
    const WdbaseValue* stored = CurrentValue(column, definition);
    const auto number = stored ? definition->ToInteger(*stored) : std::nullopt;
    // A value that does not convert, or that falls outside long, fails and leaves value unchanged.
    if (!number || *number < LONG_MIN || *number > LONG_MAX)
        return false;
    value = static_cast<long>(*number);
    return true;
}

bool Wdbase::ReadInt(const char* column, int& value) const
{
    long wide = 0;
    if (!ReadLong(column, wide) || wide < INT_MIN || wide > INT_MAX)
        return false;
    value = static_cast<int>(wide);
    return true;
}

bool Wdbase::ReadFloat(const char* column, double& value) const
{
    const WdbaseColumn* definition = nullptr;
    const WdbaseValue* stored = CurrentValue(column, definition);
    const auto number = stored ? definition->ToReal(*stored) : std::nullopt;
    if (!number)
        return false;
    value = *number;
    return true;
}

bool Wdbase::ReadChar(const char* column, char& value) const
{
    const WdbaseColumn* definition = nullptr;
    const WdbaseValue* stored = CurrentValue(column, definition);
    if (!stored || definition->type != 'C')
        return false;
    const std::string text = definition->ToText(*stored);
    // Only the first byte is read, and empty text gives '\0'.
    value = text.empty() ? '\0' : text[0];
    return true;
}

bool Wdbase::ReadBool(const char* column, bool& value) const
{
    const WdbaseColumn* definition = nullptr;
    const WdbaseValue* stored = CurrentValue(column, definition);
    const auto flag = stored ? definition->ToBool(*stored) : std::nullopt;
    if (!flag)
        return false;
    value = *flag;
    return true;
}

bool Wdbase::ReadString(const char* column, char* buffer, size_t capacity, bool trimTrailing, bool cutToFit) const
{
    const WdbaseColumn* definition = nullptr;
    const WdbaseValue* stored = CurrentValue(column, definition);
    if (!stored || !buffer || capacity == 0)
        return false;
    std::string text = definition->ToText(*stored);
    // All-space text has no non-space byte, so npos + 1 wraps to 0 and everything is erased.
    if (trimTrailing)
        text.erase(text.find_last_not_of(' ') + 1);
    // Without cutToFit an oversized text fails. For example, capacity 6 accepts at most 5 bytes.
    if (text.size() >= capacity && !cutToFit)
        return false;
    const std::string_view fitting = CutText(text, capacity - 1);
    std::memcpy(buffer, fitting.data(), fitting.size());
    buffer[fitting.size()] = '\0';
    return true;
}

namespace {

// Yields nothing for a closed handle, a null column or an unknown name, and Store then fails.
template <class Convert>
std::optional<WdbaseValue> Converted(const std::optional<WdbaseSchema>& schema, const char* column, Convert convert)
{
    if (!schema || !column)
        return std::nullopt;
    const int index = schema->ColumnIndex(column);
    if (index < 0)
        return std::nullopt;
    return convert(schema->Columns()[static_cast<size_t>(index)]);
}

} // namespace

bool Wdbase::WriteLong(const char* column, long value)
{
    return Store(column, Converted(m_schema, column, [&](const WdbaseColumn& c) { return c.FromInteger(value); }));
}

bool Wdbase::WriteInt(const char* column, int value)
{
    // Widened to long and stored through the same integer conversion.
    return WriteLong(column, value);
}

bool Wdbase::WriteFloat(const char* column, double value)
{
    return Store(column, Converted(m_schema, column, [&](const WdbaseColumn& c) { return c.FromReal(value); }));
}

bool Wdbase::WriteChar(const char* column, char value)
{
    // A '\0' character is written as empty text.
    const std::string text = value ? std::string(1, value) : std::string();
    return Store(column, Converted(m_schema, column, [&](const WdbaseColumn& c) { return c.FromText(text); }));
}

bool Wdbase::WriteString(const char* column, const char* value)
{
    // A null text is rejected here.
    if (!value)
        return false;
    return Store(column, Converted(m_schema, column, [&](const WdbaseColumn& c) { return c.FromText(value); }));
}
