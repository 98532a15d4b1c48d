#pragma once

#include <QCoreApplication>

// Every program message is translated in the one context "StringTable", so
// that a single translation covers the texts of all windows. Forms keep the
// context of their own class. Use StringTable::tr("...") for texts in code and
// QT_TRANSLATE_NOOP("StringTable", "...") for texts kept in tables.
class StringTable
{
    Q_DECLARE_TR_FUNCTIONS(StringTable)
};
