#ifndef DORSEL_WDBASE_H
#define DORSEL_WDBASE_H

#include "SqliteSupport.h"
#include "WdbaseDefs.h"
#include "WdbaseSchema.h"
#include "WdbaseValue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Record database: one table in one SQLite file, worked on through a cursor
// and a buffer holding the current record, in the manner of the old
// record-database libraries.
//
// - Positions are file order from 1. Delete() only marks a record, which keeps
//   its position and stays visible until Pack() removes the marked records
//   and closes the gaps.
// - SelectIdx(0) walks in file order, SelectIdx(1) in key order (ties in file
//   order); Seek() needs the key order.
// - The typed writers change the buffer; Flush() stores it in one
//   transaction, and every move stores it first. AppendBlank() makes a new,
//   empty current record that reaches the file at that store, so a failed
//   append leaves nothing behind.
// - Each call is complete when it returns: no SQLite read or write
//   transaction stays open between calls, so other processes see the writes
//   and this handle sees theirs at its next move. Concurrent writers wait for
//   each other up to the busy time-out.
class Wdbase
{
public:
    static constexpr int kBusyTimeoutMs = 5000;

    Wdbase();
    ~Wdbase();
    Wdbase(const Wdbase&) = delete;
    Wdbase& operator=(const Wdbase&) = delete;

    void SetFiles(const DB_DEF* def);
    void SetPath(const char* directory);
    std::string DataPath() const;

    // Creates the file with the given columns (list ended by an empty name);
    // never replaces an existing file. True when the file exists afterwards.
    bool CreateDb(const WDBASE_FIELD* fields);
    // mode 0: the table's file exists.
    bool Access(int mode) const;
    // Opens an existing file; refuses, without changing it, a file that is
    // not a database, not one of ours, or not of this table's layout. The
    // first open of a file by this handle also reads every page and refuses
    // a damaged file; later reopens (a table object per call is the usual
    // way of working) skip that, so that they cost the same for any size of
    // table. Damage found later makes the operations that meet it fail.
    bool Open();
    void Close();
    bool IsOpen(int which = 0) const;

    // The key index lives inside the data file: there are no index files.
    int GetIdxCount() const { return 0; }
    // 0: the data file (with SQLite's companion files).
    bool Unlink(int file);

    bool SelectIdx(int index);
    // 1: a record with exactly this key was found and is current;
    // 0: none (the cursor is then at the end); -1: error.
    int Seek(const char* key);

    bool Goto(long position);
    bool Top();
    bool Bottom();
    bool Next();
    bool Previous();
    bool Eof() const;
    bool Bof() const;
    long RecCount() const;

    bool AppendBlank();
    bool Delete();
    bool Pack();
    bool Flush();
    // Drops what was written into the buffer and not stored: the record
    // goes back to what the file holds (a new record is dropped altogether).
    void DiscardChanges();

    bool ReadLong(const char* column, long& value) const;
    bool ReadInt(const char* column, int& value) const;
    bool ReadFloat(const char* column, double& value) const;
    bool ReadChar(const char* column, char& value) const;
    bool ReadBool(const char* column, bool& value) const;
    // Copies the text into buffer (capacity bytes with the terminating zero).
    // trimTrailing drops trailing blanks; cutToFit cuts a text too long for
    // the buffer instead of failing.
    bool ReadString(const char* column, char* buffer, size_t capacity, bool trimTrailing, bool cutToFit) const;

    bool WriteLong(const char* column, long value);
    bool WriteInt(const char* column, int value);
    bool WriteFloat(const char* column, double value);
    bool WriteChar(const char* column, char value);
    bool WriteString(const char* column, const char* value);

private:
    struct Statements;
    enum class Step { First, Last, Forward, Backward };
    enum class Fetched { Row, None, Error };

    bool HasCurrent() const;
    const WdbaseValue* CurrentValue(const char* column, const WdbaseColumn*& definition) const;
    bool Store(const char* column, const std::optional<WdbaseValue>& value);

    Fetched FetchInto(sqlite3_stmt* statement);
    Fetched FetchStep(Step step);
    bool Move(Step step);
    bool ReloadCurrent();
    void LeaveRecord(bool atEnd, bool atStart);
    bool RemoveMarked();

    const DB_DEF* m_def = nullptr;
    std::string m_directory;
    std::optional<WdbaseSchema> m_schema;   // set while open
    bool m_pagesChecked = false;            // for the current file
    sqlitesupport::Connection m_db;
    std::unique_ptr<Statements> m_statements;

    int m_index = 0;
    long m_recno = 0;              // 0: no current record in the file
    std::string m_key;
    std::vector<WdbaseValue> m_row;
    bool m_eof = true;
    bool m_bof = true;
    bool m_dirty = false;
    bool m_appending = false;
};

#endif
