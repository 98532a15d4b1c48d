#ifndef DORSEL_RECORDEXCHANGE_H
#define DORSEL_RECORDEXCHANGE_H

#include <cstddef>

class Wdbase;

// Pairs each field of a table record with its column. A table lists its
// pairs once; the implementations read them from the current record, write
// them into it, or clear them.
class RecordExchange
{
public:
    virtual ~RecordExchange() = default;

    virtual void Long(const char* column, long& field) = 0;
    virtual void Int(const char* column, int& field) = 0;
    virtual void Float(const char* column, float& field) = 0;
    virtual void Char(const char* column, char& field) = 0;
    virtual void Bool(const char* column, bool& field) = 0;
    virtual void Text(const char* column, char* field, size_t capacity) = 0;

    // False once any column failed.
    bool Ok() const { return m_ok; }

protected:
    void Check(bool done) { m_ok = m_ok && done; }

private:
    bool m_ok = true;
};

#endif
