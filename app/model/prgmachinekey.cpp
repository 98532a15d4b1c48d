/*
 * Gives a programmed machine key its defaults and display texts. The key stores only its function
 * code and cycle group id; FunctionText resolves both each time through the owner machine and its
 * container.
 */
#include "prgmachinekey.h"

#include "defmachinekey.h"
#include "idlist.h"
#include "machine.h"
#include "machinecontainer.h"
#include "sequencegroup.h"

#include <QCoreApplication>

namespace {
constexpr int MaxTitle = 50;
}

PrgMachineKey::PrgMachineKey(Machine* owner, quint32 id)
    : m_functionCode(0)
    , m_id(id)
    , m_cycleGroupId(IdList::NoId)
    , m_description(QCoreApplication::translate("StringTable", "No description"))
    , m_ownerMachine(owner)
{
}

bool PrgMachineKey::HasCycleGroup() const
{
    return m_cycleGroupId != IdList::NoId;
}

QString PrgMachineKey::Title() const
{
    // The id is printed through long, then the title is cut to 50 characters.
    return (QCoreApplication::translate("StringTable", "Machine key") + QString::asprintf(" %ld", static_cast<long>(m_id)))
        .left(MaxTitle);
}

QString PrgMachineKey::FunctionText() const
{
    const MachineContainer* container = m_ownerMachine ? m_ownerMachine->Container() : nullptr;
    const DefMachineKey* function = container ? container->FindKeyFunction(m_functionCode) : nullptr;
    // Without an owner machine, a container or a known function code, the text is empty.
    if (!function)
        return {};
    if (!function->NeedsCycleGroup())
        return function->Name();
    // A group that is unset or no longer found shows "No group of cycles" after the function name.
    const SequenceGroup* group = HasCycleGroup() ? m_ownerMachine->FindCycleGroup(m_cycleGroupId) : nullptr;
    return function->Name() + QStringLiteral(" - ")
        + (group ? group->Description() : QCoreApplication::translate("StringTable", "No group of cycles"));
}

bool PrgMachineKey::operator==(const PrgMachineKey& other) const
{
    return m_functionCode == other.m_functionCode && m_id == other.m_id && m_cycleGroupId == other.m_cycleGroupId
        && m_description == other.m_description;
}
