#ifndef DEFMACHINEKEYFUNCTION_H
#define DEFMACHINEKEYFUNCTION_H

#include "defmachinekey.h"

// A key function with its own code (2..255 for those the user adds) and
// description. The built-in "No function" (code 0) is one of them with the
// no-function mark set.
class DefMachineKeyFunction : public DefMachineKey
{
public:
    explicit DefMachineKeyFunction(quint8 code = 2);
    DefMachineKeyFunction(quint8 code, const QString& description, bool fixed, quint32 noFunction);

    quint8 Code() const override { return m_code; }
    Kind KindOf() const override { return Kind::FunctionWithData; }
    // The description, or "No function" for the no-function entry.
    QString Name() const override;
    std::unique_ptr<DefMachineKey> Clone() const override;
    bool NeedsCycleGroup() const override { return false; }
    bool FixedFlag() const override { return m_fixedFlag; }
    bool HasPropertiesDialog() const override { return true; }
    bool Equals(const DefMachineKey& other) const override;

    QString Description() const { return m_description; }
    // 0 or 1; 1 marks the "No function" entry.
    quint32 NoFunction() const { return m_noFunction; }
    void SetCode(quint8 code) { m_code = code; }
    void SetDescription(const QString& text) { m_description = text; }
    void SetFixedFlag(bool on) { m_fixedFlag = on; }
    void SetNoFunction(quint32 value) { m_noFunction = value; }

private:
    bool m_fixedFlag = false;
    quint8 m_code;
    QString m_description;
    quint32 m_noFunction = 0;
};

#endif // DEFMACHINEKEYFUNCTION_H
