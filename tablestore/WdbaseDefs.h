#ifndef DORSEL_WDBASEDEFS_H
#define DORSEL_WDBASEDEFS_H

// A column as handed to Wdbase::CreateDb; a list of them ends with an entry
// whose name is null or empty.
struct WDBASE_FIELD
{
    const char* name;
    char type;      // 'C' character, 'N' numeric, 'L' logical
    int width;      // in characters (bytes)
    int decimals;
};

// A table as bound to a handle by Wdbase::SetFiles. The data file is
// "<dataFile>.db" and holds a record table of the same name; the key index
// lives inside it under indexName. The key expression joins column names
// with '+': the key of a record is those columns' texts, concatenated.
struct DB_DEF
{
    const char* dataFile;
    const char* indexName;
    const char* keyExpression;
    const WDBASE_FIELD* fields;   // what an existing file must hold
};

#endif
