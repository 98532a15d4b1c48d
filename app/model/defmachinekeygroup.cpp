/*
 * Gives the group function its fixed translated name and clones it; it has no fields to copy.
 */
#include "defmachinekeygroup.h"

#include <QCoreApplication>

QString DefMachineKeyGroup::Name() const
{
    return QCoreApplication::translate("StringTable", "Group of cycles");
}

std::unique_ptr<DefMachineKey> DefMachineKeyGroup::Clone() const
{
    return std::make_unique<DefMachineKeyGroup>(*this);
}
