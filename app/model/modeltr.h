#ifndef MODELTR_H
#define MODELTR_H

#include <QCoreApplication>
#include <QString>

// Every message of the program is translated in the one context
// "StringTable", so a single translation covers model and windows alike.
// Texts kept in tables are marked with QT_TRANSLATE_NOOP("StringTable", ...)
// and translated through this function when shown.
inline QString ModelTr(const char* text)
{
    return QCoreApplication::translate("StringTable", text);
}

#endif // MODELTR_H
