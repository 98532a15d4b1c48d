#ifndef DORSEL_SQLITESUPPORT_H
#define DORSEL_SQLITESUPPORT_H

#include <sqlite3.h>

#include <memory>
#include <string>

// Owning handles for SQLite connections and statements, and the few calls the
// record database makes with them.
namespace sqlitesupport {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Opens an existing file (create false) or creates it. Null on failure.
Connection OpenFile(const std::string& path, bool create);
// Kept statements are prepared once per open table and reused.
Statement Prepare(sqlite3* db, const std::string& sql);
// Runs statements that return no rows.
bool Execute(sqlite3* db, const std::string& sql);
// First column of the first row as text; false when there is no row or the
// statement fails.
bool QueryText(sqlite3* db, const std::string& sql, std::string& result);
bool QueryInteger(sqlite3* db, const std::string& sql, long long& result);
// SQL identifier in double quotes, embedded quotes doubled.
std::string Quoted(const std::string& identifier);

// Resets a kept statement when a call is done with it, so that no read
// transaction stays open between calls: another process's committed writes
// are then seen by the next query.
class StatementUse
{
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementUse()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement;
};

// A write transaction that rolls back unless committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(sqlite3* db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool Started() const { return m_open; }
    bool Commit();

private:
    sqlite3* m_db;
    bool m_open;
};

} // namespace sqlitesupport

#endif
