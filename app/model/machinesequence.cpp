/*
 * Gives a machine cycle slot its defaults and display texts, and maps positions of the
 * cycle-number selection to numbers. The bound cycle is looked up through the owner machine each
 * time it is shown; NumberChoices and NumberForChoice must keep the same order.
 */
#include "machinesequence.h"

#include "idlist.h"
#include "machine.h"
#include "sequence.h"

#include <QCoreApplication>

namespace {
constexpr int MaxTitle = 50;
}

MachineSequence::MachineSequence(Machine* owner, quint8 id)
    : m_id(id)
    , m_cycleId(IdList::NoId)
    , m_description(QCoreApplication::translate("StringTable", "No description"))
    , m_ownerMachine(owner)
{
}

bool MachineSequence::HasCycle() const
{
    return m_cycleId != IdList::NoId;
}

QString MachineSequence::Title() const
{
    // Translations may be longer, so the title is cut to 50 characters.
    return (QCoreApplication::translate("StringTable", "Machine cycle") + QString::asprintf(" %d", m_id))
        .left(MaxTitle);
}

QString MachineSequence::CycleText() const
{
    const Sequence* cycle = m_ownerMachine && HasCycle() ? m_ownerMachine->FindCycle(m_cycleId) : nullptr;
    return cycle ? cycle->Label() : QCoreApplication::translate("StringTable", "No cycle");
}

bool MachineSequence::operator==(const MachineSequence& other) const
{
    // The owner machine is left out, so equal slots of different machines compare equal.
    return m_id == other.m_id && m_cycleId == other.m_cycleId && m_description == other.m_description;
}

QStringList MachineSequence::NumberChoices()
{
    QStringList choices;
    for (int slot = 1; slot <= SelectableSlots; ++slot)
        choices.append(QCoreApplication::translate("StringTable", "Machine cycle") + QString::asprintf(" %d", slot));
    choices.append(QCoreApplication::translate("StringTable", "Temporary machine cycle"));
    return choices;
}

quint8 MachineSequence::NumberForChoice(int position)
{
    // Position 0 gives 1 and 21 gives 22; position 22, any later one and any negative one give
    // 255.
    if (position >= 0 && position < SelectableSlots)
        return static_cast<quint8>(position + 1);
    return TemporaryCycle;
}
