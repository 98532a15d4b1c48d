#ifndef DORSEL_RECORDWRITER_H
#define DORSEL_RECORDWRITER_H

#include "RecordExchange.h"

// Writes the fields into the current record of a handle; flags go in as
// integers, as the record database expects for logical columns.
class RecordWriter : public RecordExchange
{
public:
    explicit RecordWriter(Wdbase& db) : m_db(db) {}

    void Long(const char* column, long& field) override;
    void Int(const char* column, int& field) override;
    void Float(const char* column, float& field) override;
    void Char(const char* column, char& field) override;
    void Bool(const char* column, bool& field) override;
    void Text(const char* column, char* field, size_t capacity) override;

private:
    Wdbase& m_db;
};

#endif
