#ifndef PRGMACHINEKEY_H
#define PRGMACHINEKEY_H

#include <QString>
#include <QtGlobal>

class Machine;

// A programmed key of the machine's keyboard (1..255): it performs one key
// function and, for the group function, offers one cycle group.
class PrgMachineKey
{
public:
    explicit PrgMachineKey(Machine* owner = nullptr, quint32 id = 1);

    quint8 FunctionCode() const { return m_functionCode; }
    quint32 Id() const { return m_id; }
    quint32 CycleGroupId() const { return m_cycleGroupId; }
    QString Description() const { return m_description; }
    void SetFunctionCode(quint8 code) { m_functionCode = code; }
    void SetId(quint32 id) { m_id = id; }
    void SetCycleGroupId(quint32 groupId) { m_cycleGroupId = groupId; }
    void SetDescription(const QString& text) { m_description = text; }
    bool HasCycleGroup() const;

    Machine* OwnerMachine() const { return m_ownerMachine; }
    void SetOwnerMachine(Machine* machine) { m_ownerMachine = machine; }

    // "Machine key 4".
    QString Title() const;
    // The function's name; for the group function followed by the group's
    // description or "No group of cycles".
    QString FunctionText() const;

    bool operator==(const PrgMachineKey& other) const;
    bool operator!=(const PrgMachineKey& other) const { return !(*this == other); }

private:
    quint8 m_functionCode;
    quint32 m_id;
    quint32 m_cycleGroupId;
    QString m_description;
    Machine* m_ownerMachine;
};

#endif // PRGMACHINEKEY_H
