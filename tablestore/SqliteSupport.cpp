/*
 * Wraps raw SQLite calls in owning handles, so connections and statements are released on every
 * return path. Kept statements carry a persistence hint. One-off queries go through QueryFirst,
 * which looks only at the first row. WriteTransaction begins in its constructor and rolls back in
 * its destructor unless Commit succeeded.
 */
#include "SqliteSupport.h"

namespace sqlitesupport {

Connection OpenFile(const std::string& path, bool create)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE;
    // Without this flag a missing file makes the open fail.
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // SQLite may hand back a connection even when the open fails, so it is owned first and closed
    // when null is returned.
    Connection db(raw);
    if (rc != SQLITE_OK)
        return nullptr;
    return db;
}

Statement Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    // The length includes the terminating zero, which lets SQLite use the text in place.
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size() + 1), SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK)
        return nullptr;
    return Statement(raw);
}

bool Execute(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

namespace {

// Runs a one-row query and hands the statement positioned on that row.
template <class Take>
bool QueryFirst(sqlite3* db, const std::string& sql, Take take)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        // Finalizing a null statement does nothing, so this is harmless when nothing was prepared.
        sqlite3_finalize(raw);
        return false;
    }
    Statement statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return false;
    take(raw);
    return true;
}

} // namespace

bool QueryText(sqlite3* db, const std::string& sql, std::string& result)
{
    return QueryFirst(db, sql, [&](sqlite3_stmt* row) {
        const auto* text = sqlite3_column_text(row, 0);
        // A NULL column yields no text and reads as empty. The byte count is asked after the text,
        // so embedded zeros are kept.
        result.assign(text ? reinterpret_cast<const char*>(text) : "",
                      static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    });
}

bool QueryInteger(sqlite3* db, const std::string& sql, long long& result)
{
    return QueryFirst(db, sql, [&](sqlite3_stmt* row) { result = sqlite3_column_int64(row, 0); });
}

std::string Quoted(const std::string& identifier)
{
    // For example, a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : identifier) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

WriteTransaction::WriteTransaction(sqlite3* db)
    // IMMEDIATE takes the write lock at once, waiting through the busy time-out;
    // a deferred transaction that reads first could fail later without waiting.
    : m_db(db), m_open(Execute(db, "BEGIN IMMEDIATE"))
{
}

WriteTransaction::~WriteTransaction()
{
    if (m_open)
        Execute(m_db, "ROLLBACK");
}

bool WriteTransaction::Commit()
{
    if (!m_open)
        return false;
    // A failed COMMIT leaves m_open set, so the destructor still rolls back.
    if (!Execute(m_db, "COMMIT"))
        return false;
    m_open = false;
    return true;
}

} // namespace sqlitesupport
