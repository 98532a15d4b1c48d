/*
 * The read side of the column exchange: each override fetches one column of the current record of
 * the handle given at construction.
 */
#ifndef DORSEL_RECORDREADER_H
#define DORSEL_RECORDREADER_H

#include "RecordExchange.h"

// Reads the fields from the current record of a handle.
class RecordReader : public RecordExchange
{
public:
    explicit RecordReader(const Wdbase& db) : m_db(db) {}

    void Long(const char* column, long& field) override;
    void Int(const char* column, int& field) override;
    void Float(const char* column, float& field) override;
    void Char(const char* column, char& field) override;
    void Bool(const char* column, bool& field) override;
    void Text(const char* column, char* field, size_t capacity) override;

private:
    // Held by reference, so the handle must outlive the reader.
    const Wdbase& m_db;
};

#endif
