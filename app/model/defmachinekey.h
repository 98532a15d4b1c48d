#ifndef DEFMACHINEKEY_H
#define DEFMACHINEKEY_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// A key function: what a programmed machine key does. Two kinds exist: a
// function with its own code and description, and the built-in group
// function (code 1), which starts a cycle group. The project keeps one list
// of them for all machines.
class DefMachineKey
{
public:
    enum class Kind : quint8 {
        FunctionWithData = 1,
        GroupFunction = 2,
    };

    // The code of the group function; code 0 is "No function".
    static constexpr quint8 GroupCode = 1;

    virtual ~DefMachineKey() = default;

    virtual quint8 Code() const = 0;
    // The code is the function's id in the list.
    quint8 Id() const { return Code(); }
    virtual Kind KindOf() const = 0;
    virtual QString Name() const = 0;
    virtual std::unique_ptr<DefMachineKey> Clone() const = 0;
    virtual bool Editable() const { return true; }
    // Whether a key with this function names a cycle group.
    virtual bool NeedsCycleGroup() const = 0;
    virtual bool FixedFlag() const = 0;
    // Functions with data are edited in their properties dialog; the group
    // function has nothing to edit.
    virtual bool HasPropertiesDialog() const = 0;
    // Its block of the printed report.
    virtual QStringList ReportLines() const;

    // Equality of kind and stored fields.
    virtual bool Equals(const DefMachineKey& other) const = 0;
    bool operator==(const DefMachineKey& other) const { return Equals(other); }
    bool operator!=(const DefMachineKey& other) const { return !Equals(other); }

protected:
    DefMachineKey() = default;
    DefMachineKey(const DefMachineKey&) = default;
    DefMachineKey& operator=(const DefMachineKey&) = default;
};

#endif // DEFMACHINEKEY_H
