#ifndef DORSEL_WDBASESCHEMA_H
#define DORSEL_WDBASESCHEMA_H

#include "WdbaseColumn.h"
#include "WdbaseDefs.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

// The layout of one table file and the SQL that works on it. Every
// identifier in the SQL comes from the fixed table definition, checked here;
// values are always bound parameters.
//
// The file holds:
//   <table>(_recno, _deleted, columns...)   records; _recno is the position
//                                           in file order, kept 1..count by
//                                           appending and packing
//   index <indexName> on the key expression
//   wdbase_fields   the columns with type letter, width and decimals
//   wdbase_index    the index name and its key expression
class WdbaseSchema
{
public:
    // Empty when the definition is unusable (bad names, types or key).
    static std::optional<WdbaseSchema> FromDefinition(const DB_DEF& def, const WDBASE_FIELD* fields);

    const std::string& TableName() const { return m_table; }
    const std::vector<WdbaseColumn>& Columns() const { return m_columns; }
    // Index of the column in Columns(), or -1.
    int ColumnIndex(std::string_view name) const;

    std::vector<std::string> CreateStatements() const;
    // Fills wdbase_fields and wdbase_index of a newly created file.
    bool WriteDefinition(sqlite3* db) const;
    // True when the open file is one of ours and laid out as this schema
    // says; with checkPages, also when every page of it is intact (this reads
    // the whole file). Reads only.
    bool Verify(sqlite3* db, bool checkPages) const;

    // Every row query selects _recno, the columns in order, then the key
    // text; kRowColumnOffset is where the columns start.
    static constexpr int kRowColumnOffset = 1;
    int KeyColumn() const { return kRowColumnOffset + static_cast<int>(m_columns.size()); }
    std::string SelectRows(const std::string& whereAndOrder) const;
    const std::string& KeySql() const { return m_keySql; }
    std::string InsertRow() const;       // binds the columns in order
    std::string UpdateRow() const;       // binds the columns, then _recno

private:
    std::string m_table;
    std::string m_indexName;
    std::string m_keyExpression;
    std::string m_keySql;
    std::vector<WdbaseColumn> m_columns;

    std::string ColumnList() const;
};

#endif
