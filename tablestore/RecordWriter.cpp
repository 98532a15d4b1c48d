/*
 * Puts each field into the matching column of the handle's buffered record. Check notes any column
 * the handle rejects, such as an unknown name or a value the column cannot take.
 */
#include "RecordWriter.h"

#include "Wdbase.h"

void RecordWriter::Long(const char* column, long& field)
{
    Check(m_db.WriteLong(column, field));
}

void RecordWriter::Int(const char* column, int& field)
{
    Check(m_db.WriteInt(column, field));
}

void RecordWriter::Float(const char* column, float& field)
{
    Check(m_db.WriteFloat(column, field));
}

void RecordWriter::Char(const char* column, char& field)
{
    Check(m_db.WriteChar(column, field));
}

void RecordWriter::Bool(const char* column, bool& field)
{
    Check(m_db.WriteInt(column, field ? 1 : 0));
}

// Capacity is unused: the field is read up to its terminator.
void RecordWriter::Text(const char* column, char* field, size_t)
{
    Check(m_db.WriteString(column, field));
}
