#pragma once

#include <QString>

#include <cstdio>

// The tool's two output streams: results on standard output, messages for
// the technician on standard error, both as UTF-8 lines.
class Console
{
public:
    Console(std::FILE* out = stdout, std::FILE* err = stderr);

    void Print(const QString& line) const;
    // Results in bulk (reports): written without a flush of their own;
    // Flush() or the next Print() sends them.
    void Write(const QByteArray& bytes) const;
    void Flush() const;
    void Message(const QString& line) const;
    // Writes to standard error without a line end (progress redraws).
    void Raw(const QString& text) const;

    bool ErrorIsTerminal() const;

private:
    std::FILE* out;
    std::FILE* err;
};
