/*
 * Builds the default report block of a key function: a heading line, the code as ID, Name() as
 * description, then an empty line.
 */
#include "defmachinekey.h"

#include <QCoreApplication>

QStringList DefMachineKey::ReportLines() const
{
    return {QCoreApplication::translate("StringTable", "Machine keys settings:"),
            QCoreApplication::translate("StringTable", "ID") + QStringLiteral(" = ") + QString::number(Code()),
            QCoreApplication::translate("StringTable", "Description") + QStringLiteral(" = ") + Name(), QString()};
}
