/*
 * Builds the checked layout of one table from its DB_DEF and produces every SQL text run on its
 * file. FromDefinition validates names, columns and key, and turns the key expression into an SQL
 * concatenation. CreateStatements and WriteDefinition set up a new file, and Verify compares an
 * opened file against the same layout. SelectRows, InsertRow and UpdateRow supply the row
 * statements, and callers bind and read by the column order these fix.
 */
#include "WdbaseSchema.h"

#include "SqliteSupport.h"

#include <functional>

using sqlitesupport::Quoted;

namespace {

// Marks our files (PRAGMA application_id, "VRMX") and their layout version,
// so that any other SQLite file in the folder is refused.
constexpr long long kApplicationId = 0x56524D58;
// Written to user_version at creation; Verify refuses a file holding any other value.
constexpr long long kFormatVersion = 1;
// Table and index names may be longer than column names, up to this many characters.
constexpr size_t kMaxObjectName = 64;

std::vector<std::string> SplitKey(const std::string& expression)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        // Splits on every '+': "ID+NAME" gives {"ID", "NAME"}, while "ID++NAME" or a trailing '+'
        // yields an empty part that no column matches, so FromDefinition refuses it.
        const size_t plus = expression.find('+', start);
        // Once no '+' is left, plus is npos and substr takes the rest of the string.
        parts.push_back(expression.substr(start, plus - start));
        if (plus == std::string::npos)
            return parts;
        start = plus + 1;
    }
}

std::string ColumnText(sqlite3_stmt* row, int column)
{
    const auto* text = sqlite3_column_text(row, column);
    // A NULL column reads as empty text.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs a query with text parameters and hands over each row; false when the
// query fails (for example because the file is not a database) or `take`
// refuses a row.
bool ForEachRow(sqlite3* db, const std::string& sql, const std::vector<std::string>& parameters,
                const std::function<bool(sqlite3_stmt*)>& take)
{
    const auto statement = sqlitesupport::Prepare(db, sql);
    if (!statement)
        return false;
    for (size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(statement.get(), static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
    for (;;) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE)
            return true;
        // Any step result other than a row or done ends the walk as a failure, just like a refused
        // row.
        if (rc != SQLITE_ROW || !take(statement.get()))
            return false;
    }
}

} // namespace

std::optional<WdbaseSchema> WdbaseSchema::FromDefinition(const DB_DEF& def, const WDBASE_FIELD* fields)
{
    // Any missing pointer makes the definition unusable.
    if (!def.dataFile || !def.indexName || !def.keyExpression || !fields)
        return std::nullopt;
    WdbaseSchema schema;
    schema.m_table = def.dataFile;
    schema.m_indexName = def.indexName;
    schema.m_keyExpression = def.keyExpression;
    if (!WdbaseColumn::IsValidName(schema.m_table, kMaxObjectName) ||
        !WdbaseColumn::IsValidName(schema.m_indexName, kMaxObjectName))
        return std::nullopt;

    // The list ends at a null or empty name, and an earlier entry that fails validation rejects
    // the whole definition.
    for (const WDBASE_FIELD* field = fields; field->name && field->name[0]; ++field) {
        WdbaseColumn column{field->name, field->type, field->width, field->decimals};
        // Duplicates are compared without regard to case, so "Id" and "ID" cannot both appear.
        if (!column.IsValid() || schema.ColumnIndex(column.name) >= 0)
            return std::nullopt;
        schema.m_columns.push_back(std::move(column));
    }
    // A table needs at least one column.
    if (schema.m_columns.empty())
        return std::nullopt;

    for (const std::string& part : SplitKey(schema.m_keyExpression)) {
        const int index = schema.ColumnIndex(part);
        if (index < 0)
            return std::nullopt;
        if (!schema.m_keySql.empty())
            schema.m_keySql += "||";
        // Uses the column's own spelling rather than the key's: key "id+name" over columns ID and
        // NAME gives the quoted ID, then ||, then the quoted NAME.
        schema.m_keySql += Quoted(schema.m_columns[static_cast<size_t>(index)].name);
    }
    return schema;
}

int WdbaseSchema::ColumnIndex(std::string_view name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].NameIs(name))
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> WdbaseSchema::CreateStatements() const
{
    // _recno is the SQLite row id, and _deleted holds the deletion mark, which is 0 for live
    // records.
    std::string table = "CREATE TABLE " + Quoted(m_table) +
                        "(_recno INTEGER PRIMARY KEY, _deleted INTEGER NOT NULL DEFAULT 0";
    for (const WdbaseColumn& column : m_columns)
        table += ", " + Quoted(column.name) + " " + column.SqlType() + " NOT NULL DEFAULT " +
                 (column.type == 'C' ? "''" : "0");
    table += ")";
    // The statements run in this order: the marks, the bookkeeping tables, the record table, and
    // then the index on the key expression, which needs the table to exist.
    return {
        "PRAGMA application_id = " + std::to_string(kApplicationId),
        "PRAGMA user_version = " + std::to_string(kFormatVersion),
        "CREATE TABLE wdbase_fields(pos INTEGER PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL,"
        " width INTEGER NOT NULL, decimals INTEGER NOT NULL)",
        "CREATE TABLE wdbase_index(name TEXT NOT NULL, expression TEXT NOT NULL)",
        table,
        "CREATE INDEX " + Quoted(m_indexName) + " ON " + Quoted(m_table) + "(" + m_keySql + ")",
    };
}

bool WdbaseSchema::WriteDefinition(sqlite3* db) const
{
    const auto field = sqlitesupport::Prepare(db, "INSERT INTO wdbase_fields VALUES(?, ?, ?, ?, ?)");
    const auto index = sqlitesupport::Prepare(db, "INSERT INTO wdbase_index VALUES(?, ?)");
    if (!field || !index)
        return false;
    // pos is numbered from 1 in column order, and Verify reads the rows back ordered by it.
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const WdbaseColumn& column = m_columns[i];
        // The type letter is stored as one-character text because Verify compares it that way.
        const std::string type(1, column.type);
        sqlitesupport::StatementUse use(field.get());
        sqlite3_bind_int64(field.get(), 1, static_cast<long long>(i + 1));
        sqlite3_bind_text(field.get(), 2, column.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(field.get(), 3, type.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(field.get(), 4, column.width);
        sqlite3_bind_int(field.get(), 5, column.decimals);
        // A failed insert returns false at once, and the rows already inserted stay written.
        if (sqlite3_step(field.get()) != SQLITE_DONE)
            return false;
    }
    sqlitesupport::StatementUse use(index.get());
    sqlite3_bind_text(index.get(), 1, m_indexName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(index.get(), 2, m_keyExpression.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(index.get()) == SQLITE_DONE;
}

bool WdbaseSchema::Verify(sqlite3* db, bool checkPages) const
{
    // The first read also tells a file that is not a database at all.
    long long applicationId = 0;
    long long version = 0;
    // Both marks must match exactly, so a file from another program or another format version is
    // refused before the checks that follow.
    if (!sqlitesupport::QueryInteger(db, "PRAGMA application_id", applicationId) || applicationId != kApplicationId)
        return false;
    if (!sqlitesupport::QueryInteger(db, "PRAGMA user_version", version) || version != kFormatVersion)
        return false;

    // Reads every page: the one check that finds damage inside the records.
    std::string check;
    // quick_check returns the single text "ok" when it finds no damage; any other report fails.
    if (checkPages && (!sqlitesupport::QueryText(db, "PRAGMA quick_check", check) || check != "ok"))
        return false;

    size_t position = 0;
    const bool fieldsMatch = ForEachRow(
        db, "SELECT name, type, width, decimals FROM wdbase_fields ORDER BY pos", {}, [&](sqlite3_stmt* row) {
            // More stored columns than the schema has fail at once; fewer are caught by the count
            // check below.
            if (position >= m_columns.size())
                return false;
            const WdbaseColumn& column = m_columns[position++];
            // Names compare exactly here, with letter case, unlike NameIs.
            return ColumnText(row, 0) == column.name && ColumnText(row, 1) == std::string(1, column.type) &&
                   sqlite3_column_int64(row, 2) == column.width && sqlite3_column_int64(row, 3) == column.decimals;
        });
    if (!fieldsMatch || position != m_columns.size())
        return false;

    int indexRows = 0;
    const bool indexMatches = ForEachRow(db, "SELECT name, expression FROM wdbase_index", {}, [&](sqlite3_stmt* row) {
        ++indexRows;
        return ColumnText(row, 0) == m_indexName && ColumnText(row, 1) == m_keyExpression;
    });
    // Exactly one index row is allowed.
    if (!indexMatches || indexRows != 1)
        return false;
    long long indexCount = 0;
    // The named index must also exist in sqlite_master on this table, not just be recorded in
    // wdbase_index.
    if (!ForEachRow(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1 AND tbl_name = ?2",
                    {m_indexName, m_table}, [&](sqlite3_stmt* row) {
                        indexCount = sqlite3_column_int64(row, 0);
                        return true;
                    }) ||
        indexCount != 1)
        return false;

    // The table must have exactly these columns in this order, starting with the two bookkeeping
    // ones.
    std::vector<std::string> expected = {"_recno", "_deleted"};
    for (const WdbaseColumn& column : m_columns)
        expected.push_back(column.name);
    size_t seen = 0;
    const bool layoutMatches =
        ForEachRow(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", {m_table}, [&](sqlite3_stmt* row) {
            // seen grows only while it is in range, so an extra column fails its row and a missing
            // one fails the count.
            return seen < expected.size() && ColumnText(row, 0) == expected[seen++];
        });
    return layoutMatches && seen == expected.size();
}

std::string WdbaseSchema::ColumnList() const
{
    std::string list;
    for (const WdbaseColumn& column : m_columns)
        list += (list.empty() ? "" : ", ") + Quoted(column.name);
    return list;
}

std::string WdbaseSchema::SelectRows(const std::string& whereAndOrder) const
{
    // Column 0 is _recno, columns 1..n are the fields and column n+1 is the key text, so with 3
    // columns KeyColumn() is 4. whereAndOrder is appended as given.
    return "SELECT _recno, " + ColumnList() + ", " + m_keySql + " FROM " + Quoted(m_table) + " " +
           whereAndOrder;
}

std::string WdbaseSchema::InsertRow() const
{
    std::string parameters;
    for (size_t i = 0; i < m_columns.size(); ++i)
        parameters += (i ? ", ?" : "?");
    // _recno and _deleted are left out, so SQLite assigns the row id and _deleted takes its
    // default 0.
    return "INSERT INTO " + Quoted(m_table) + "(" + ColumnList() + ") VALUES(" + parameters + ")";
}

std::string WdbaseSchema::UpdateRow() const
{
    std::string assignments;
    for (const WdbaseColumn& column : m_columns)
        assignments += (assignments.empty() ? "" : ", ") + Quoted(column.name) + " = ?";
    // With n columns, the record number binds as parameter n+1.
    return "UPDATE " + Quoted(m_table) + " SET " + assignments + " WHERE _recno = ?";
}
