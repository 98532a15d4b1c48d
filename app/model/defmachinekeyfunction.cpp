/*
 * Implements the key function that carries its own code and description. The constructors set the
 * fields, Name() shows "No function" for the marked entry, and Clone() and Equals() copy and
 * compare all four stored fields.
 */
#include "defmachinekeyfunction.h"

#include <QCoreApplication>

DefMachineKeyFunction::DefMachineKeyFunction(quint8 code)
    : m_code(code)
    , m_description(QCoreApplication::translate("StringTable", "No description"))
{
}

DefMachineKeyFunction::DefMachineKeyFunction(quint8 code, const QString& description, bool fixed,
                                             quint32 noFunction)
    : m_fixedFlag(fixed)
    , m_code(code)
    , m_description(description)
    , m_noFunction(noFunction)
{
}

QString DefMachineKeyFunction::Name() const
{
    // Only the value 1 shows the translated "No function". Any other value, including 0, shows the
    // stored description.
    if (m_noFunction == 1)
        return QCoreApplication::translate("StringTable", "No function");
    return m_description;
}

std::unique_ptr<DefMachineKey> DefMachineKeyFunction::Clone() const
{
    return std::make_unique<DefMachineKeyFunction>(*this);
}

bool DefMachineKeyFunction::Equals(const DefMachineKey& other) const
{
    if (other.KindOf() != KindOf())
        return false;
    // Reached only when both objects report the same kind.
    const auto& function = static_cast<const DefMachineKeyFunction&>(other);
    return m_fixedFlag == function.m_fixedFlag && m_code == function.m_code
        && m_description == function.m_description && m_noFunction == function.m_noFunction;
}
