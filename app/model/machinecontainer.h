#ifndef MACHINECONTAINER_H
#define MACHINECONTAINER_H

#include "defmachinekey.h"
#include "elementinterface.h"
#include "machine.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// Which list the container serves through the element interface.
enum class ContainerList : quint32 {
    None = 0,
    Machines = 1,
    KeyFunctions = 2,
};

// The machines of the project, the key functions they share, and the
// current machine (the one the communication windows work on). Windows never
// keep a machine: they ask for a fresh copy with CurrentMachine() and write
// changes back through ReplaceMachine().
class MachineContainer : public QObject, public ElementInterface
{
    Q_OBJECT

public:
    // "None" wherever an id refers to a machine.
    static constexpr quint32 NoMachine = 4294967295u;

    // A new project: no machine, the default key functions.
    explicit MachineContainer(QObject* parent = nullptr);
    ~MachineContainer() override;

    const std::vector<std::unique_ptr<Machine>>& Machines() const { return m_machines; }
    const std::vector<std::unique_ptr<DefMachineKey>>& KeyFunctions() const { return m_keyFunctions; }
    Machine* FindMachine(quint32 id) const;
    DefMachineKey* FindKeyFunction(quint32 code) const;

    // Append as read from a file or received; the container becomes the
    // machine's owner.
    Machine* AppendMachine(std::unique_ptr<Machine> machine);
    DefMachineKey* AppendKeyFunction(std::unique_ptr<DefMachineKey> function);
    void ClearKeyFunctions() { m_keyFunctions.clear(); }

    // No function, the group function, Start, Stop, Plates opening,
    // Start/Stop, Increase, Decrease, Confirmation, Selection, Mode; added to
    // the list as it is.
    void CreateDefaultKeyFunctions();
    // Deletes every machine and key function, then creates the defaults;
    // none is current.
    void Clear();

    quint32 CurrentMachineId() const { return m_currentMachineId; }
    // A copy of the current machine that the caller owns, or none.
    std::unique_ptr<Machine> CurrentMachine() const;
    // Selecting makes `id` current; deselecting the current machine leaves
    // none. Every change is reported with CurrentMachineChanged().
    bool SetCurrentMachine(quint32 id, bool select);
    // "[ name ]" of the current machine, or "[ No machine ]".
    QString CurrentMachineName() const;

    // After an accepted edit: the listed machine (or key function) takes the
    // copy's values, keeping its id (code). Returns whether anything
    // differed; a change marks the project modified.
    bool ReplaceMachine(quint32 id, const Machine& edited);
    bool ReplaceKeyFunction(quint32 code, const DefMachineKey& edited);
    bool EditMachine(quint32 id, ElementEditor& editor, bool& changed);
    bool EditKeyFunction(quint32 code, ElementEditor& editor, bool& changed);

    // Deletes a machine with everything it owns.
    bool DeleteMachine(quint32 id);
    // Refused while a machine key of any machine uses the function.
    bool DeleteKeyFunction(quint32 code, QString& error);
    bool IsKeyFunctionUsed(quint32 code) const;

    ContainerList ListKind() const { return m_listKind; }
    void SetListKind(ContainerList kind) { m_listKind = kind; }

    // Reports a change anywhere in the machines (the project becomes
    // modified).
    void NotifyModified();

    // Element interface: machines or key functions, by ListKind().
    QString ListTitle() const override;
    quint32 NextFreeId() const override;
    int IdDigits() const override;
    bool IsIdValid(quint32 id) const override;
    bool IsIdFree(quint32 id) const override;
    bool Create(quint32 id, QString& error) override;
    bool CreateCopy(quint32 sourceId, quint32 newId, QString& error) override;
    QStringList RowCells(quint32 id) const override;
    bool Delete(quint32 id, QString& error) override;
    bool Edit(quint32 id, ElementEditor& editor, bool& changed) override;
    QStringList ColumnTitles() const override;
    QList<quint32> ElementIds() const override;
    void ListChanged() override;
    bool HasCurrentElement() const override { return m_listKind == ContainerList::Machines; }
    bool SetCurrent(quint32 id, bool& changed, bool on) override;

signals:
    // The current machine changed (or its name did): "[ name ]" or
    // "[ No machine ]".
    void CurrentMachineChanged(const QString& name);
    // Something in the machines or key functions changed.
    void Modified();

private:
    void ReportCurrentMachine();
    bool CheckListKind() const;

    quint32 m_currentMachineId = NoMachine;
    std::vector<std::unique_ptr<Machine>> m_machines;
    std::vector<std::unique_ptr<DefMachineKey>> m_keyFunctions;
    ContainerList m_listKind = ContainerList::None;
};

#endif // MACHINECONTAINER_H
