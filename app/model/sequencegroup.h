#ifndef SEQUENCEGROUP_H
#define SEQUENCEGROUP_H

#include <QString>
#include <QtGlobal>

#include <vector>

class Machine;

// A cycle group: a named set of the machine's machine cycles, which a
// machine key with the group function offers on the machine.
class SequenceGroup
{
public:
    explicit SequenceGroup(Machine* owner = nullptr, quint32 id = 1);

    quint32 Id() const { return m_id; }
    QString Description() const { return m_description; }
    // Member machine cycles by id, in the order of the machine's list.
    const std::vector<quint32>& MachineCycleIds() const { return m_machineCycleIds; }
    void SetId(quint32 id) { m_id = id; }
    void SetDescription(const QString& text) { m_description = text; }
    void SetMachineCycleIds(std::vector<quint32> ids) { m_machineCycleIds = std::move(ids); }
    bool ContainsMachineCycle(quint32 machineCycleId) const;

    Machine* OwnerMachine() const { return m_ownerMachine; }
    void SetOwnerMachine(Machine* machine) { m_ownerMachine = machine; }

    // "Group of cycles 2".
    QString Title() const;
    // The members as "1, 4, 7".
    QString MembersText() const;

    bool operator==(const SequenceGroup& other) const;
    bool operator!=(const SequenceGroup& other) const { return !(*this == other); }

private:
    quint32 m_id;
    QString m_description;
    std::vector<quint32> m_machineCycleIds;
    Machine* m_ownerMachine;
};

#endif // SEQUENCEGROUP_H
