/*
 * Blanks every field a table lists, through the same column list used for reading and writing,
 * without touching any handle.
 */
#ifndef DORSEL_RECORDCLEARER_H
#define DORSEL_RECORDCLEARER_H

#include "RecordExchange.h"

// Clears the fields: numbers 0, texts empty, flags false.
class RecordClearer : public RecordExchange
{
public:
    void Long(const char*, long& field) override { field = 0; }
    void Int(const char*, int& field) override { field = 0; }
    void Float(const char*, float& field) override { field = 0; }
    void Char(const char*, char& field) override { field = '\0'; }
    void Bool(const char*, bool& field) override { field = false; }
    void Text(const char*, char* field, size_t capacity) override
    {
        // A zero-size buffer is left untouched.
        if (capacity > 0)
            field[0] = '\0';
    }
};

#endif
