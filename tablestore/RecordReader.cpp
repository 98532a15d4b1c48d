/*
 * Copies each column of the handle's current record into its field. Each result goes through
 * Check, so one failed column makes Ok() false while the remaining columns are still read.
 */
#include "RecordReader.h"

#include "Wdbase.h"

void RecordReader::Long(const char* column, long& field)
{
    Check(m_db.ReadLong(column, field));
}

void RecordReader::Int(const char* column, int& field)
{
    Check(m_db.ReadInt(column, field));
}

void RecordReader::Float(const char* column, float& field)
{
    // A failed read leaves value at 0, so the field becomes 0.
    double value = 0;
    Check(m_db.ReadFloat(column, value));
    field = static_cast<float>(value);
}

void RecordReader::Char(const char* column, char& field)
{
    Check(m_db.ReadChar(column, field));
}

void RecordReader::Bool(const char* column, bool& field)
{
    Check(m_db.ReadBool(column, field));
}

void RecordReader::Text(const char* column, char* field, size_t capacity)
{
    Check(m_db.ReadString(column, field, capacity, true, true));
}
