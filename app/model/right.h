#ifndef RIGHT_H
#define RIGHT_H

#include <QtGlobal>

// What a user may do with one protected window.
class Right
{
public:
    Right(quint32 window, bool read, bool write) : Window(window), Read(read), Write(write) {}

    quint32 GetWindow() const { return Window; }
    bool CanRead() const { return Read; }
    bool CanWrite() const { return Write; }

private:
    quint32 Window = 0;
    bool Read = false;
    bool Write = false;
};

#endif // RIGHT_H
