/*
 * Builds the text a cycle group shows and compares two groups. The title joins a translated
 * caption with the id, the members are listed in their stored order, and equality ignores the
 * owning machine.
 */
#include "sequencegroup.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {
// Title() cuts the translated caption plus the id to this many characters, so a long translation
// can lose the id at its end.
constexpr int MaxTitle = 50;
}

SequenceGroup::SequenceGroup(Machine* owner, quint32 id)
    : m_id(id)
    , m_description(QCoreApplication::translate("StringTable", "No description"))
    , m_ownerMachine(owner)
{
}

bool SequenceGroup::ContainsMachineCycle(quint32 machineCycleId) const
{
    return std::find(m_machineCycleIds.begin(), m_machineCycleIds.end(), machineCycleId)
        != m_machineCycleIds.end();
}

QString SequenceGroup::Title() const
{
    return (QCoreApplication::translate("StringTable", "Group of cycles")
            + QString::asprintf(" %ld", static_cast<long>(m_id)))
        .left(MaxTitle);
}

QString SequenceGroup::MembersText() const
{
    QStringList members;
    for (quint32 id : m_machineCycleIds)
        members.append(QString::asprintf("%ld", static_cast<long>(id)));
    return members.join(QStringLiteral(", "));
}

bool SequenceGroup::operator==(const SequenceGroup& other) const
{
    return m_id == other.m_id && m_description == other.m_description
        && m_machineCycleIds == other.m_machineCycleIds;
}
