/*
 * Holds a project's machines and machine key functions, and serves them to a list window through
 * one set of calls that depends on m_listKind. The generic calls (Create, CreateCopy, Delete,
 * Edit, RowCells and the id helpers) dispatch by kind to the machine path or the key function
 * path; with no known kind they log and refuse. Edits work on a copy, which is written back only
 * when it differs from the listed element, and then Modified is emitted. Changes to the current
 * machine emit CurrentMachineChanged with its display name. Key functions below code 2 are rebuilt
 * on construction and on Clear, and they cannot be deleted.
 */
#include "machinecontainer.h"

#include "defmachinekeyfunction.h"
#include "defmachinekeygroup.h"
#include "idlist.h"
#include "modellog.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Limits for one kind of list: the title text, the inclusive range of ids, and the number of
// digits shown for an id.
struct ListRules
{
    const char* title;
    quint32 lowest;
    quint32 highest;
    int digits;
};

// Machine ids run from 1 up to one below the largest quint32, which has ten digits.
constexpr ListRules MachineRules{QT_TRANSLATE_NOOP("StringTable", "List of machines"), 1, 4294967294u, 10};
// Codes 0 and 1 belong to the built-in "No function" and group function.
constexpr ListRules KeyFunctionRules{QT_TRANSLATE_NOOP("StringTable", "List of machine keys functions"), 2, 255, 3};

// Returns null for None, and every caller treats that as a list of no known kind.
const ListRules* RulesOf(ContainerList kind)
{
    switch (kind) {
    case ContainerList::Machines:
        return &MachineRules;
    case ContainerList::KeyFunctions:
        return &KeyFunctionRules;
    case ContainerList::None:
        break;
    }
    return nullptr;
}

// The key functions every new project starts with, from code 2 on.
const char* const DefaultFunctionNames[] = {
    QT_TRANSLATE_NOOP("StringTable", "Start"),        QT_TRANSLATE_NOOP("StringTable", "Stop"),
    QT_TRANSLATE_NOOP("StringTable", "Plates opening"), QT_TRANSLATE_NOOP("StringTable", "Start/Stop"),
    QT_TRANSLATE_NOOP("StringTable", "Increase"),     QT_TRANSLATE_NOOP("StringTable", "Decrease"),
    QT_TRANSLATE_NOOP("StringTable", "Confirmation"), QT_TRANSLATE_NOOP("StringTable", "Selection"),
    QT_TRANSLATE_NOOP("StringTable", "Mode"),
};

// Unsigned decimal text of the id, for example 42 gives "42".
QString CellNumber(quint32 id)
{
    return QString::asprintf("%lu", static_cast<unsigned long>(id));
}

} // namespace

// The built-in and default key functions exist from construction on.
MachineContainer::MachineContainer(QObject* parent)
    : QObject(parent)
{
    CreateDefaultKeyFunctions();
}

MachineContainer::~MachineContainer() = default;

Machine* MachineContainer::FindMachine(quint32 id) const
{
    return IdList::Find(m_machines, id);
}

DefMachineKey* MachineContainer::FindKeyFunction(quint32 code) const
{
    return IdList::Find(m_keyFunctions, code);
}

// Takes ownership and points the machine back at this container. The pointer it returns stays
// valid while the machine stays in the list.
Machine* MachineContainer::AppendMachine(std::unique_ptr<Machine> machine)
{
    machine->SetContainer(this);
    m_machines.push_back(std::move(machine));
    return m_machines.back().get();
}

// Takes ownership without any check of the code; callers check validity and freedom beforehand.
DefMachineKey* MachineContainer::AppendKeyFunction(std::unique_ptr<DefMachineKey> function)
{
    m_keyFunctions.push_back(std::move(function));
    return m_keyFunctions.back().get();
}

// The function with code 0 and no name and the group function come first. The default names follow
// with codes from 2 upward, so "Start" gets 2 and "Mode" gets 10. Names are translated once, here.
void MachineContainer::CreateDefaultKeyFunctions()
{
    AppendKeyFunction(std::make_unique<DefMachineKeyFunction>(0, QString(), true, 1));
    AppendKeyFunction(std::make_unique<DefMachineKeyGroup>());
    quint8 code = 2;
    for (const char* name : DefaultFunctionNames)
        AppendKeyFunction(std::make_unique<DefMachineKeyFunction>(
            code++, QCoreApplication::translate("StringTable", name), false, 0));
}

// Drops all machines and functions, rebuilds the defaults and reports that no machine is current.
// Modified is not emitted.
void MachineContainer::Clear()
{
    m_machines.clear();
    m_keyFunctions.clear();
    CreateDefaultKeyFunctions();
    m_currentMachineId = NoMachine;
    ReportCurrentMachine();
}

// Returns a copy, so the caller cannot change the listed machine through it. It is null when no
// machine is current or the current id is no longer listed.
std::unique_ptr<Machine> MachineContainer::CurrentMachine() const
{
    const Machine* current = FindMachine(m_currentMachineId);
    return current ? std::make_unique<Machine>(*current) : nullptr;
}

// With select, an existing id becomes current and is reported, even if it was already current.
// Without select, the current machine is cleared only when id is the current one. The result says
// whether the call took effect.
bool MachineContainer::SetCurrentMachine(quint32 id, bool select)
{
    if (select) {
        if (!FindMachine(id)) {
            MODEL_LOG("no machine with that id to make current");
            return false;
        }
        m_currentMachineId = id;
        ReportCurrentMachine();
        return true;
    }
    if (id != m_currentMachineId || m_currentMachineId == NoMachine)
        return false;
    m_currentMachineId = NoMachine;
    ReportCurrentMachine();
    return true;
}

QString MachineContainer::CurrentMachineName() const
{
    const Machine* current = FindMachine(m_currentMachineId);
    return current ? current->DisplayName() : QCoreApplication::translate("StringTable", "[ No machine ]");
}

void MachineContainer::ReportCurrentMachine()
{
    emit CurrentMachineChanged(CurrentMachineName());
}

void MachineContainer::NotifyModified()
{
    emit Modified();
}

// The edited machine is given the listed id, container and list kind, so only the edited data
// takes part in the equality check. Returns true only when the listed machine changed.
bool MachineContainer::ReplaceMachine(quint32 id, const Machine& edited)
{
    Machine* listed = FindMachine(id);
    if (!listed) {
        MODEL_LOG("no machine with that id to replace");
        return false;
    }
    Machine updated(edited);
    updated.SetId(id);
    updated.SetContainer(this);
    updated.SetListKind(listed->ListKind());
    if (updated == *listed) {
        // The configuration code is never saved, so it does not make the
        // project modified, but an edited code must not be lost.
        listed->SetConfigurationCode(updated.ConfigurationCode());
        return false;
    }
    *listed = updated;
    NotifyModified();
    if (id == m_currentMachineId)
        ReportCurrentMachine();
    return true;
}

// Refuses a function of another kind than the listed one. A function with data takes the listed
// code before the comparison, and an equal function returns false without signalling.
bool MachineContainer::ReplaceKeyFunction(quint32 code, const DefMachineKey& edited)
{
    const auto listed = std::find_if(m_keyFunctions.begin(), m_keyFunctions.end(),
                                     [code](const auto& function) { return function->Code() == code; });
    if (listed == m_keyFunctions.end() || (*listed)->KindOf() != edited.KindOf()) {
        MODEL_LOG("no key function of that code and kind to replace");
        return false;
    }
    std::unique_ptr<DefMachineKey> updated = edited.Clone();
    if (auto* function = dynamic_cast<DefMachineKeyFunction*>(updated.get()))
        function->SetCode(static_cast<quint8>(code));
    if (*updated == **listed)
        return false;
    *listed = std::move(updated);
    NotifyModified();
    return true;
}

// Returns false only for an unknown id. The editor works on a copy, so a cancelled edit leaves the
// list as it was; changed reports whether the replace altered anything.
bool MachineContainer::EditMachine(quint32 id, ElementEditor& editor, bool& changed)
{
    changed = false;
    const Machine* listed = FindMachine(id);
    if (!listed) {
        MODEL_LOG("no machine with that id to edit");
        return false;
    }
    Machine copy(*listed);
    if (editor.EditMachine(copy))
        changed = ReplaceMachine(id, copy);
    return true;
}

bool MachineContainer::EditKeyFunction(quint32 code, ElementEditor& editor, bool& changed)
{
    changed = false;
    const DefMachineKey* listed = FindKeyFunction(code);
    if (!listed) {
        MODEL_LOG("no key function of that code to edit");
        return false;
    }
    // A function with no properties dialog counts as edited with no change.
    if (!listed->HasPropertiesDialog())
        return true;
    const std::unique_ptr<DefMachineKey> copy = listed->Clone();
    if (editor.EditKeyFunction(*copy))
        changed = ReplaceKeyFunction(code, *copy);
    return true;
}

// Removing the current machine clears the current id and reports it; Modified is not emitted here.
bool MachineContainer::DeleteMachine(quint32 id)
{
    if (!IdList::Remove(m_machines, id)) {
        MODEL_LOG("no machine with that id to delete");
        return false;
    }
    if (id == m_currentMachineId) {
        m_currentMachineId = NoMachine;
        ReportCurrentMachine();
    }
    return true;
}

// True when any key of any machine uses the code.
bool MachineContainer::IsKeyFunctionUsed(quint32 code) const
{
    return std::any_of(m_machines.begin(), m_machines.end(), [code](const auto& machine) {
        const auto& keys = machine->MachineKeys();
        return std::any_of(keys.begin(), keys.end(), [code](const auto& key) { return key->FunctionCode() == code; });
    });
}

// error is set only when the function is in use; the other refusals only log.
bool MachineContainer::DeleteKeyFunction(quint32 code, QString& error)
{
    // The two built-in functions stay: keys fall back on "No function" and
    // the group keys need theirs.
    if (code < KeyFunctionRules.lowest || !FindKeyFunction(code)) {
        MODEL_LOG("key function cannot be deleted: built in or missing");
        return false;
    }
    if (IsKeyFunctionUsed(code)) {
        error = QCoreApplication::translate(
            "StringTable", "The function is already used by one or more machine keys. Impossible to continue!");
        return false;
    }
    IdList::Remove(m_keyFunctions, code);
    NotifyModified();
    return true;
}

bool MachineContainer::CheckListKind() const
{
    if (RulesOf(m_listKind))
        return true;
    MODEL_LOG("machine list of no known kind");
    return false;
}

QString MachineContainer::ListTitle() const
{
    const ListRules* rules = RulesOf(m_listKind);
    return rules ? QCoreApplication::translate("StringTable", rules->title) : QString();
}

// The lowest id in the kind's range that no element uses, found by IdList::LowestFree. It returns
// 0 for an unknown kind, and 0 lies outside both ranges.
quint32 MachineContainer::NextFreeId() const
{
    switch (m_listKind) {
    case ContainerList::Machines:
        return IdList::LowestFree(m_machines, MachineRules.lowest, MachineRules.highest);
    case ContainerList::KeyFunctions:
        return IdList::LowestFree(m_keyFunctions, KeyFunctionRules.lowest, KeyFunctionRules.highest);
    case ContainerList::None:
        break;
    }
    MODEL_LOG("machine list of no known kind");
    return 0;
}

int MachineContainer::IdDigits() const
{
    const ListRules* rules = RulesOf(m_listKind);
    return rules ? rules->digits : 0;
}

// For example, for key functions 1 is invalid and 255 valid. With no known kind, no id is valid.
bool MachineContainer::IsIdValid(quint32 id) const
{
    const ListRules* rules = RulesOf(m_listKind);
    return rules && id >= rules->lowest && id <= rules->highest;
}

bool MachineContainer::IsIdFree(quint32 id) const
{
    switch (m_listKind) {
    case ContainerList::Machines:
        return !FindMachine(id);
    case ContainerList::KeyFunctions:
        return !FindKeyFunction(id);
    case ContainerList::None:
        break;
    }
    MODEL_LOG("machine list of no known kind");
    return false;
}

QList<quint32> MachineContainer::ElementIds() const
{
    switch (m_listKind) {
    case ContainerList::Machines:
        return IdList::Ids(m_machines);
    case ContainerList::KeyFunctions:
        return IdList::Ids(m_keyFunctions);
    case ContainerList::None:
        break;
    }
    MODEL_LOG("machine list of no known kind");
    return {};
}

// The id must be valid and free. For key functions, IsIdValid keeps the id within 255, so the
// quint8 cast keeps its value.
bool MachineContainer::Create(quint32 id, QString&)
{
    if (!CheckListKind())
        return false;
    if (!IsIdValid(id) || !IsIdFree(id)) {
        MODEL_LOG("new element id invalid or taken");
        return false;
    }
    if (m_listKind == ContainerList::Machines) {
        auto machine = std::make_unique<Machine>(this);
        machine->SetId(id);
        AppendMachine(std::move(machine));
    } else {
        AppendKeyFunction(std::make_unique<DefMachineKeyFunction>(static_cast<quint8>(id)));
    }
    return true;
}

// newId is checked before the source is looked up. The same range check keeps the quint8 code cast
// exact.
bool MachineContainer::CreateCopy(quint32 sourceId, quint32 newId, QString&)
{
    if (!CheckListKind())
        return false;
    if (!IsIdValid(newId) || !IsIdFree(newId)) {
        MODEL_LOG("copy id invalid or taken");
        return false;
    }
    if (m_listKind == ContainerList::Machines) {
        const Machine* source = FindMachine(sourceId);
        if (!source) {
            MODEL_LOG("no machine with that id to copy");
            return false;
        }
        auto copy = std::make_unique<Machine>(*source);
        copy->SetId(newId);
        AppendMachine(std::move(copy));
        return true;
    }
    // Only functions with data can be copied: the group function exists
    // once, under its fixed code.
    const DefMachineKey* source = FindKeyFunction(sourceId);
    if (!source || source->KindOf() != DefMachineKey::Kind::FunctionWithData) {
        MODEL_LOG("key function cannot be copied: missing or without data");
        return false;
    }
    // The static cast relies on the kind check just above.
    auto copy = std::make_unique<DefMachineKeyFunction>(static_cast<const DefMachineKeyFunction&>(*source));
    copy->SetCode(static_cast<quint8>(newId));
    AppendKeyFunction(std::move(copy));
    return true;
}

// The columns match the cells that RowCells gives for the same kind.
QStringList MachineContainer::ColumnTitles() const
{
    const QString id = QCoreApplication::translate("StringTable", "ID");
    const QString description = QCoreApplication::translate("StringTable", "Description");
    if (m_listKind == ContainerList::Machines)
        return {id, description, QCoreApplication::translate("StringTable", "Machine address"),
                QCoreApplication::translate("StringTable", "Communication port")};
    if (m_listKind == ContainerList::KeyFunctions)
        return {id, description};
    return {};
}

// Empty for an unknown id or kind. The port is shown as "COM" followed by its number.
QStringList MachineContainer::RowCells(quint32 id) const
{
    if (m_listKind == ContainerList::Machines) {
        if (const Machine* machine = FindMachine(id))
            return {CellNumber(id), machine->Description(), QString::number(machine->UnitAddress()),
                    QString::asprintf("COM%d", machine->PortNumber())};
    } else if (m_listKind == ContainerList::KeyFunctions) {
        if (const DefMachineKey* function = FindKeyFunction(id))
            return {CellNumber(id), function->Name()};
    }
    return {};
}

// Dispatches by list kind; only the key function path can set error.
bool MachineContainer::Delete(quint32 id, QString& error)
{
    if (!CheckListKind())
        return false;
    if (m_listKind == ContainerList::Machines)
        return DeleteMachine(id);
    return DeleteKeyFunction(id, error);
}

bool MachineContainer::Edit(quint32 id, ElementEditor& editor, bool& changed)
{
    changed = false;
    if (!CheckListKind())
        return false;
    if (m_listKind == ContainerList::Machines)
        return EditMachine(id, editor, changed);
    return EditKeyFunction(id, editor, changed);
}

// Only emits Modified.
void MachineContainer::ListChanged()
{
    NotifyModified();
}

// Works only on machine lists. With on true the machine becomes current; with false it is cleared
// if it is current. changed carries the result of SetCurrentMachine.
bool MachineContainer::SetCurrent(quint32 id, bool& changed, bool on)
{
    changed = false;
    if (m_listKind != ContainerList::Machines || !FindMachine(id)) {
        MODEL_LOG("no machine with that id to make current");
        return false;
    }
    changed = SetCurrentMachine(id, on);
    return true;
}
