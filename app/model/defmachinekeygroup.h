#ifndef DEFMACHINEKEYGROUP_H
#define DEFMACHINEKEYGROUP_H

#include "defmachinekey.h"

// The built-in group function: a key with it starts the machine cycles of
// its cycle group. It always has code 1 and no data of its own.
class DefMachineKeyGroup : public DefMachineKey
{
public:
    quint8 Code() const override { return GroupCode; }
    Kind KindOf() const override { return Kind::GroupFunction; }
    // "Group of cycles".
    QString Name() const override;
    std::unique_ptr<DefMachineKey> Clone() const override;
    bool NeedsCycleGroup() const override { return true; }
    bool FixedFlag() const override { return true; }
    bool HasPropertiesDialog() const override { return false; }
    bool Equals(const DefMachineKey& other) const override { return other.KindOf() == KindOf(); }
};

#endif // DEFMACHINEKEYGROUP_H
