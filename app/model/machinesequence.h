#ifndef MACHINESEQUENCE_H
#define MACHINESEQUENCE_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Machine;

// A machine cycle: one of the numbered cycle slots of the machine (1..254),
// bound to one cycle of the same machine or to none.
class MachineSequence
{
public:
    explicit MachineSequence(Machine* owner = nullptr, quint8 id = 1);

    quint8 Id() const { return m_id; }
    quint32 CycleId() const { return m_cycleId; }
    QString Description() const { return m_description; }
    void SetId(quint8 id) { m_id = id; }
    void SetCycleId(quint32 cycleId) { m_cycleId = cycleId; }
    void SetDescription(const QString& text) { m_description = text; }
    bool HasCycle() const;

    Machine* OwnerMachine() const { return m_ownerMachine; }
    void SetOwnerMachine(Machine* machine) { m_ownerMachine = machine; }

    // "Machine cycle 3".
    QString Title() const;
    // The assigned cycle as "3-Description", or "No cycle".
    QString CycleText() const;

    bool operator==(const MachineSequence& other) const;
    bool operator!=(const MachineSequence& other) const { return !(*this == other); }

    // Where a cycle number is picked for a transfer or a start: the 22 slots
    // the selection offers, then the temporary cycle.
    static QStringList NumberChoices();
    // The machine cycle number of a position in that selection: 1..22, and
    // 255 (the temporary cycle) for the last entry or any position beyond.
    static quint8 NumberForChoice(int position);
    static constexpr quint8 TemporaryCycle = 255;
    static constexpr int SelectableSlots = 22;

private:
    quint8 m_id;
    quint32 m_cycleId;
    QString m_description;
    Machine* m_ownerMachine;
};

#endif // MACHINESEQUENCE_H
