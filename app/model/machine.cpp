/*
 * Keeps one machine's settings and its four owned lists (cycles, cycle groups, machine keys,
 * machine cycles), and serves the list that m_listKind names to the generic list window. The list
 * operations resolve the kind through RulesOf(), WithList() or a switch on m_listKind, then work
 * through the IdList helpers. New, copied and edited elements pass through AppendOwned() or
 * ReplaceElement(), so each one names this machine as owner. Edits run an ElementEditor on a copy
 * and apply it only when it is accepted and differs. Deletion refuses elements that another list
 * still refers to, and ListChanged() passes the window's change notice on to the container.
 */
#include "machine.h"

#include "checksum.h"
#include "idlist.h"
#include "machinecontainer.h"
#include "modellog.h"
#include "modelmath.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

using ModelMath::FloatBits;

namespace {

// Prefix of the range messages from CheckConfigurationData(); the allowed range is appended after
// translation, e.g. "0~65535".
const char* const RangeText = QT_TRANSLATE_NOOP("StringTable", "Invalid value. Enter a value within the range ");

// The id rules of the four lists.
struct ListRules
{
    const char* title;
    quint32 lowest;
    quint32 highest;
    int digits;
};

// Cycle and group ids run up to 4294967294, one below IdList::NoId, so a valid id is never taken
// for "no cycle" or "no group". Ten digits fit the largest one.
constexpr ListRules CycleRules{QT_TRANSLATE_NOOP("StringTable", "List of cycles"), 1, 4294967294u, 10};
constexpr ListRules GroupRules{QT_TRANSLATE_NOOP("StringTable", "List of cycle groups"), 1, 4294967294u, 10};
constexpr ListRules KeyRules{QT_TRANSLATE_NOOP("StringTable", "List of machine keys"), 1, 255, 3};
// Machine cycle ids stop at 254, which keeps them within the quint8 that Create() casts them to.
constexpr ListRules MachineCycleRules{QT_TRANSLATE_NOOP("StringTable", "List of machine cycles"), 1, 254, 3};

// Returns the rules of a list kind, or null for MachineList::None. On null, callers answer an
// empty title, 0 or false.
const ListRules* RulesOf(MachineList kind)
{
    switch (kind) {
    case MachineList::Cycles:
        return &CycleRules;
    case MachineList::CycleGroups:
        return &GroupRules;
    case MachineList::MachineKeys:
        return &KeyRules;
    case MachineList::MachineCycles:
        return &MachineCycleRules;
    case MachineList::None:
        break;
    }
    return nullptr;
}

// Runs `visit` on the list the machine currently serves; a machine that
// serves none answers `fallback`.
template <class Result, class Visit>
Result WithList(const Machine& machine, Result fallback, Visit visit)
{
    // The visitor is generic, so each case instantiates it for that list's element type; every
    // instantiation must return something convertible to Result.
    switch (machine.ListKind()) {
    case MachineList::Cycles:
        return visit(machine.Cycles());
    case MachineList::CycleGroups:
        return visit(machine.CycleGroups());
    case MachineList::MachineKeys:
        return visit(machine.MachineKeys());
    case MachineList::MachineCycles:
        return visit(machine.MachineCycles());
    case MachineList::None:
        break;
    }
    MODEL_LOG("machine list of no known kind");
    return fallback;
}

// The serial settings the port takes, by stored index.
constexpr std::array<quint32, 7> BaudRates{115200, 57600, 38400, 19200, 9600, 4800, 2400};
constexpr std::array<quint32, 5> Parities{0, 1, 2, 4, 3};
constexpr std::array<quint32, 2> DataBitCounts{8, 7};
constexpr std::array<quint32, 3> StopBitValues{2, 1, 0};

// A stored index past the table falls back to `defaultIndex` and logs, instead of reading out of
// range. For example, a baud index of 9 gives BaudRates[3] = 19200.
template <std::size_t N>
quint32 Lookup(const std::array<quint32, N>& table, quint32 index, quint32 defaultIndex)
{
    if (index < N)
        return table[index];
    MODEL_LOG("serial setting index out of range: default used");
    return table[defaultIndex];
}

// The bits of the machine's options word, by stored option.
constexpr std::array<int, MachineOptionCount> OptionBitOfFlag{0, 1, 2, 5, 3, 4};

// The speed line values that mean "no line": automatic mixing speed off.
constexpr SpeedLineWords NoSpeedLine{160, 255, 360, 127};

// Ids are shown in plain unsigned decimal; the unsigned long cast makes the argument match %lu.
QString CellNumber(quint32 id)
{
    return QString::asprintf("%lu", static_cast<unsigned long>(id));
}

// Points every element of the list back at `owner`. It is used after deep copies, whose elements
// still name the machine they were copied from.
template <class T>
void Adopt(std::vector<std::unique_ptr<T>>& list, Machine* owner)
{
    for (auto& element : list)
        element->SetOwnerMachine(owner);
}

// The owner is set before the list takes the element. The returned pointer stays owned by the list
// and is valid until the element is removed or the list is replaced.
template <class T>
T* AppendOwned(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> element, Machine* owner)
{
    element->SetOwnerMachine(owner);
    list.push_back(std::move(element));
    return list.back().get();
}

// Copies the source element under `newId` and appends it. Nothing here checks `newId`, so the
// caller must have made sure it is valid and free. The id is cast to whatever type the element's
// Id() returns.
template <class T>
bool CopyElement(std::vector<std::unique_ptr<T>>& list, quint32 sourceId, quint32 newId, Machine* owner)
{
    const T* source = IdList::Find(list, sourceId);
    if (!source) {
        MODEL_LOG("no element with that id to copy");
        return false;
    }
    auto copy = std::make_unique<T>(*source);
    copy->SetId(static_cast<decltype(copy->Id())>(newId));
    AppendOwned(list, std::move(copy), owner);
    return true;
}

// The listed element takes the edited values but keeps its id and owner.
template <class T>
bool ReplaceElement(std::vector<std::unique_ptr<T>>& list, quint32 id, const T& edited, Machine* owner)
{
    T* listed = IdList::Find(list, id);
    if (!listed) {
        MODEL_LOG("no element with that id to replace");
        return false;
    }
    // The copy gets the listed id and this owner before the comparison, so an editor that altered
    // either one cannot make a difference by itself.
    T updated(edited);
    updated.SetId(listed->Id());
    updated.SetOwnerMachine(owner);
    // Here false means "no change": EditCopy() then reports changed = false, while the edit itself
    // still succeeds.
    if (updated == *listed)
        return false;
    *listed = updated;
    return true;
}

// Runs an editor on a copy of the listed element and applies an accepted
// copy.
template <class T, class Run, class Replace>
bool EditCopy(const std::vector<std::unique_ptr<T>>& list, quint32 id, bool& changed, Run run, Replace replace)
{
    // The result only tells whether the element exists: a declined dialog still returns true, with
    // `changed` false. Only an accepted copy reaches `replace`, and its answer becomes `changed`.
    changed = false;
    const T* listed = IdList::Find(list, id);
    if (!listed) {
        MODEL_LOG("no element with that id to edit");
        return false;
    }
    T copy(*listed);
    if (run(copy))
        changed = replace(copy);
    return true;
}

bool InRange(float value, float low, float high)
{
    return value >= low && value <= high; // false for NaN
}

// One saver shared by all machines. SaveSelected() refuses to save while it tests false, which
// holds until SetDatabaseSaver() installs one.
Machine::DatabaseSaver& InstalledSaver()
{
    static Machine::DatabaseSaver saver;
    return saver;
}

} // namespace

// Description and configuration code start as translated placeholders; every other field keeps its
// in-class default, which Reset() relies on when it rebuilds a machine.
Machine::Machine(MachineContainer* container)
    : m_description(QCoreApplication::translate("StringTable", "No description"))
    , m_container(container)
    , m_configurationCode(QCoreApplication::translate("StringTable", "No valid configuration code"))
{
}

// The base part is copied first. CopyFrom() then copies every field and deep-copies the four
// lists, so the copy shares no element with `other`.
Machine::Machine(const Machine& other)
    : ElementInterface(other)
{
    CopyFrom(other);
}

Machine& Machine::operator=(const Machine& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

Machine::~Machine() = default;

// Copies every setting, deep-copies the four lists and rebinds their elements to this machine. The
// container pointer is shared, so a copy sends its change notices to the same container as the
// original.
void Machine::CopyFrom(const Machine& other)
{
    m_optionFlags = other.m_optionFlags;
    m_pullOutPlateEnabled = other.m_pullOutPlateEnabled;
    m_pullOutPlateSteps = other.m_pullOutPlateSteps;
    m_rollerShutterEnabled = other.m_rollerShutterEnabled;
    m_autoSpeedEnabled = other.m_autoSpeedEnabled;
    m_unitAddress = other.m_unitAddress;
    m_portNumber = other.m_portNumber;
    m_encoderParameter2 = other.m_encoderParameter2;
    m_encoderParameter3 = other.m_encoderParameter3;
    m_encoderParameter4 = other.m_encoderParameter4;
    m_readTotalMultiplier = other.m_readTotalMultiplier;
    m_readTotalConstant = other.m_readTotalConstant;
    m_readInterval = other.m_readInterval;
    m_id = other.m_id;
    m_encoderParameter1 = other.m_encoderParameter1;
    m_cycleParameters = other.m_cycleParameters;
    m_manualMinSpeed = other.m_manualMinSpeed;
    m_manualMaxSpeed = other.m_manualMaxSpeed;
    m_description = other.m_description;
    m_line0 = other.m_line0;
    m_line1 = other.m_line1;
    m_line4 = other.m_line4;
    m_speedLine = other.m_speedLine;
    m_baudIndex = other.m_baudIndex;
    m_parityIndex = other.m_parityIndex;
    m_dataBitsIndex = other.m_dataBitsIndex;
    m_stopBitsIndex = other.m_stopBitsIndex;
    // Copied from a list of the other machine, so the copies first still
    // point at it; AdoptChildren() makes them ours.
    const auto keepOwner = [](auto&) {};
    m_cycles = IdList::DeepCopy(other.m_cycles, keepOwner);
    m_cycleGroups = IdList::DeepCopy(other.m_cycleGroups, keepOwner);
    m_machineKeys = IdList::DeepCopy(other.m_machineKeys, keepOwner);
    m_machineCycles = IdList::DeepCopy(other.m_machineCycles, keepOwner);
    AdoptChildren();
    m_container = other.m_container;
    m_listKind = other.m_listKind;
    m_configurationCode = other.m_configurationCode;
}

void Machine::AdoptChildren()
{
    Adopt(m_cycles, this);
    Adopt(m_cycleGroups, this);
    Adopt(m_machineKeys, this);
    Adopt(m_machineCycles, this);
}

// Settings and list contents decide equality. m_container, m_listKind and m_configurationCode are
// left out, so a copy serving another list still equals its source. Floats, single ones and the
// four lines alike, are compared through FloatBits rather than float ==.
bool Machine::operator==(const Machine& other) const
{
    return m_optionFlags == other.m_optionFlags && m_pullOutPlateEnabled == other.m_pullOutPlateEnabled
        && m_pullOutPlateSteps == other.m_pullOutPlateSteps && m_rollerShutterEnabled == other.m_rollerShutterEnabled
        && m_autoSpeedEnabled == other.m_autoSpeedEnabled && m_unitAddress == other.m_unitAddress
        && m_portNumber == other.m_portNumber && m_encoderParameter2 == other.m_encoderParameter2
        && m_encoderParameter3 == other.m_encoderParameter3 && m_encoderParameter4 == other.m_encoderParameter4
        && m_readTotalMultiplier == other.m_readTotalMultiplier
        && m_readTotalConstant == other.m_readTotalConstant && m_readInterval == other.m_readInterval
        && m_id == other.m_id && m_encoderParameter1 == other.m_encoderParameter1
        && m_cycleParameters == other.m_cycleParameters
        && FloatBits(m_manualMinSpeed) == FloatBits(other.m_manualMinSpeed)
        && FloatBits(m_manualMaxSpeed) == FloatBits(other.m_manualMaxSpeed)
        && m_description == other.m_description
        && std::equal(m_line0.begin(), m_line0.end(), other.m_line0.begin(),
                      [](float a, float b) { return FloatBits(a) == FloatBits(b); })
        && std::equal(m_line1.begin(), m_line1.end(), other.m_line1.begin(),
                      [](float a, float b) { return FloatBits(a) == FloatBits(b); })
        && std::equal(m_line4.begin(), m_line4.end(), other.m_line4.begin(),
                      [](float a, float b) { return FloatBits(a) == FloatBits(b); })
        && std::equal(m_speedLine.begin(), m_speedLine.end(), other.m_speedLine.begin(),
                      [](float a, float b) { return FloatBits(a) == FloatBits(b); })
        && m_baudIndex == other.m_baudIndex && m_parityIndex == other.m_parityIndex
        && m_dataBitsIndex == other.m_dataBitsIndex && m_stopBitsIndex == other.m_stopBitsIndex
        && IdList::Equal(m_cycles, other.m_cycles) && IdList::Equal(m_cycleGroups, other.m_cycleGroups)
        && IdList::Equal(m_machineKeys, other.m_machineKeys) && IdList::Equal(m_machineCycles, other.m_machineCycles);
}

// Rebuilds the machine from a freshly constructed one with the same container. With
// `keepIdentity`, the unit address, port, serial indices, id, description, read-total settings,
// speed unit and list kind survive. Every other setting, including the rest of the cycle
// parameters, returns to its default.
void Machine::Reset(bool keepIdentity)
{
    Machine fresh(m_container);
    if (keepIdentity) {
        fresh.m_unitAddress = m_unitAddress;
        fresh.m_portNumber = m_portNumber;
        fresh.m_id = m_id;
        fresh.m_description = m_description;
        fresh.m_baudIndex = m_baudIndex;
        fresh.m_parityIndex = m_parityIndex;
        fresh.m_dataBitsIndex = m_dataBitsIndex;
        fresh.m_stopBitsIndex = m_stopBitsIndex;
        fresh.m_readTotalMultiplier = m_readTotalMultiplier;
        fresh.m_readTotalConstant = m_readTotalConstant;
        fresh.m_readInterval = m_readInterval;
        fresh.m_cycleParameters.SetSpeedUnitValue(m_cycleParameters.SpeedUnitValue());
        fresh.m_listKind = m_listKind;
    }
    // Each list is emptied before the list its elements name: keys name groups, groups hold
    // machine cycles, and machine cycles name cycles. `fresh` has empty lists, so CopyFrom()
    // leaves them empty.
    m_machineKeys.clear();
    m_cycleGroups.clear();
    m_machineCycles.clear();
    m_cycles.clear();
    CopyFrom(fresh);
}

// Each serial getter has its own fallback for an index past its table: 19200 baud, parity 0, 8
// data bits and stop-bit value 0 (StopBitValues[2]).
quint32 Machine::BaudRate() const
{
    return Lookup(BaudRates, m_baudIndex, 3);
}

quint32 Machine::Parity() const
{
    return Lookup(Parities, m_parityIndex, 0);
}

quint32 Machine::DataBits() const
{
    return Lookup(DataBitCounts, m_dataBitsIndex, 0);
}

quint32 Machine::StopBits() const
{
    return Lookup(StopBitValues, m_stopBitsIndex, 2);
}

QString Machine::Name() const
{
    // An empty description falls back to the translated word "Machine" and the id, e.g. "Machine
    // 7".
    if (!m_description.isEmpty())
        return m_description;
    return QCoreApplication::translate("StringTable", "Machine") + QString::asprintf(" %lu", static_cast<unsigned long>(m_id));
}

QString Machine::DisplayName() const
{
    return QStringLiteral("[ ") + Name() + QStringLiteral(" ]");
}

// The parameters are kept only when Validate() finds no error. On error the machine keeps its
// previous parameters, and the caller gets the error to show.
CycleParameterError Machine::ApplyCycleParams(const CycleParameters& parameters)
{
    CycleParameterError error = parameters.Validate();
    if (!error.IsError())
        m_cycleParameters = parameters;
    return error;
}

// Static mapping from an option to its bit in the options word; e.g. the option at index 3 maps to
// bit 5.
int Machine::OptionBit(MachineOption option)
{
    return OptionBitOfFlag[static_cast<std::size_t>(option)];
}

quint32 Machine::OptionBits() const
{
    // Packs the flags through OptionBitOfFlag: with options 0 and 3 set, the word is 1 | 32 = 33.
    // Bits 6 and above stay clear.
    quint32 word = 0;
    for (int i = 0; i < MachineOptionCount; ++i) {
        if (m_optionFlags[i])
            word |= 1u << OptionBitOfFlag[i];
    }
    return word;
}

void Machine::SetOptionBits(quint32 word)
{
    // Reverses OptionBits(). Each flag reads its mapped bit and bits outside 0..5 are ignored, so
    // 33 | 64 sets the same flags as 33.
    for (int i = 0; i < MachineOptionCount; ++i)
        m_optionFlags[i] = (word >> OptionBitOfFlag[i]) & 1u;
}

QString Machine::PullOutPlateStepsText() const
{
    // Upper-case hex with at least two digits: 10 gives "0A" and 300 gives "12C".
    return QString::asprintf("%02X", static_cast<unsigned>(m_pullOutPlateSteps));
}

// Accepts hex with blanks around it, e.g. " 1f " sets 31. Text that does not parse leaves the
// value unchanged. Values over 255 are stored, and CheckConfigurationData() rejects them later.
bool Machine::SetPullOutPlateStepsText(const QString& text)
{
    bool ok = false;
    const quint32 steps = text.trimmed().toUInt(&ok, 16);
    if (ok)
        m_pullOutPlateSteps = steps;
    return ok;
}

quint8 Machine::ManualMinSpeedByte() const
{
    return ModelMath::TruncByte(m_manualMinSpeed);
}

quint8 Machine::ManualMaxSpeedByte() const
{
    return ModelMath::TruncByte(m_manualMaxSpeed);
}

// With automatic mixing speed off, the stored line is ignored and NoSpeedLine is returned.
// Otherwise the first and third values are truncated to 16 bits and the second and fourth to a
// byte.
SpeedLineWords Machine::SpeedLineValues() const
{
    if (!m_autoSpeedEnabled)
        return NoSpeedLine;
    return {ModelMath::TruncUInt16(m_speedLine[0]), ModelMath::TruncByte(m_speedLine[1]),
            ModelMath::TruncUInt16(m_speedLine[2]), ModelMath::TruncByte(m_speedLine[3])};
}

// The values are stored as they come. Automatic speed is on unless they equal NoSpeedLine exactly,
// so a line that matches it reads back as off.
void Machine::SetSpeedLineValues(const SpeedLineWords& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        m_speedLine[i] = values[i];
    m_autoSpeedEnabled = values != NoSpeedLine;
}

// Adds, in this order, the four speed-line words as SpeedLineValues() gives them (NoSpeedLine when
// automatic speed is off) and the two manual speed bytes, each added as one word.
quint32 Machine::ManualDataChecksum() const
{
    Checksum sum;
    for (quint16 value : SpeedLineValues())
        sum.AddWord(value);
    sum.AddWord(ManualMinSpeedByte());
    sum.AddWord(ManualMaxSpeedByte());
    return sum.Value();
}

// Returns the first value out of range, with its field, its index within that field and the
// message. The default-constructed result means every checked value passed.
ConfigurationError Machine::CheckConfigurationData() const
{
    using Field = ConfigurationError::Field;
    const QString range = QCoreApplication::translate("StringTable", RangeText);
    const std::pair<Field, const LineValues*> lines[] = {
        {Field::Line0, &m_line0}, {Field::Line1, &m_line1}, {Field::Line4, &m_line4}};
    for (const auto& [field, line] : lines) {
        for (int i = 0; i < 4; ++i) {
            if (!InRange((*line)[i], 0.0f, 65535.0f))
                return {field, i, range + QStringLiteral("0~65535")};
        }
    }
    // The speed line is in force, and editable, only with automatic mixing
    // speed; a line left at its defaults must not block the other data.
    if (m_autoSpeedEnabled) {
        for (int i = 0; i < 4; ++i) {
            // Even positions are checked against 50..6000 and odd ones against
            // MinSpeed()..NominalSpeed(). For example, a value of 40 at position 2 returns field
            // SpeedLine, index 2 and the range 50~6000.
            const bool isX = i % 2 == 0;
            const float low = isX ? 50.0f : MinSpeed();
            const float high = isX ? 6000.0f : NominalSpeed();
            if (InRange(m_speedLine[i], low, high))
                continue;
            // Speed bounds are written with FormatSpeed(), the same format as the speed column of
            // the cycle list.
            const QString bounds = isX ? QStringLiteral("50~6000")
                                       : m_cycleParameters.FormatSpeed(low) + QStringLiteral("~")
                    + m_cycleParameters.FormatSpeed(high);
            return {Field::SpeedLine, i, range + bounds};
        }
    }
    // The steps field holds more than a byte, since SetPullOutPlateStepsText() stores any parsed
    // value, so 256 and above are refused here.
    if (m_pullOutPlateSteps > 255)
        return {Field::PullOutPlateSteps, 0, range + QString::asprintf("(%d~%d)", 0, 255)};
    return {};
}

// Each Append function makes this machine the owner of the element and returns a pointer that
// stays owned by its list; no id check is made.
Sequence* Machine::AppendCycle(std::unique_ptr<Sequence> cycle)
{
    return AppendOwned(m_cycles, std::move(cycle), this);
}

SequenceGroup* Machine::AppendCycleGroup(std::unique_ptr<SequenceGroup> group)
{
    return AppendOwned(m_cycleGroups, std::move(group), this);
}

PrgMachineKey* Machine::AppendMachineKey(std::unique_ptr<PrgMachineKey> key)
{
    return AppendOwned(m_machineKeys, std::move(key), this);
}

MachineSequence* Machine::AppendMachineCycle(std::unique_ptr<MachineSequence> machineCycle)
{
    return AppendOwned(m_machineCycles, std::move(machineCycle), this);
}

Sequence* Machine::FindCycle(quint32 id) const
{
    return IdList::Find(m_cycles, id);
}

SequenceGroup* Machine::FindCycleGroup(quint32 id) const
{
    return IdList::Find(m_cycleGroups, id);
}

PrgMachineKey* Machine::FindMachineKey(quint32 id) const
{
    return IdList::Find(m_machineKeys, id);
}

MachineSequence* Machine::FindMachineCycle(quint32 id) const
{
    return IdList::Find(m_machineCycles, id);
}

// Reference checks used by DeleteElement(): a cycle named by any machine cycle, a group named by
// any machine key, and a machine cycle held by any group cannot be removed.
bool Machine::IsCycleUsedByMachineCycle(quint32 cycleId) const
{
    return std::any_of(m_machineCycles.begin(), m_machineCycles.end(),
                       [cycleId](const auto& machineCycle) { return machineCycle->CycleId() == cycleId; });
}

bool Machine::IsCycleGroupUsedByMachineKey(quint32 groupId) const
{
    return std::any_of(m_machineKeys.begin(), m_machineKeys.end(),
                       [groupId](const auto& key) { return key->CycleGroupId() == groupId; });
}

bool Machine::IsMachineCycleUsedByCycleGroup(quint32 machineCycleId) const
{
    return std::any_of(m_cycleGroups.begin(), m_cycleGroups.end(), [machineCycleId](const auto& group) {
        return group->ContainsMachineCycle(machineCycleId);
    });
}

// A cycle's derived values are recomputed only when the edit changed it. FindCycle() cannot fail
// here, because ReplaceElement() has just found the same id.
bool Machine::ReplaceCycle(quint32 id, const Sequence& edited)
{
    if (!ReplaceElement(m_cycles, id, edited, this))
        return false;
    FindCycle(id)->RecomputeDerived();
    return true;
}

bool Machine::ReplaceCycleGroup(quint32 id, const SequenceGroup& edited)
{
    return ReplaceElement(m_cycleGroups, id, edited, this);
}

bool Machine::ReplaceMachineKey(quint32 id, const PrgMachineKey& edited)
{
    return ReplaceElement(m_machineKeys, id, edited, this);
}

bool Machine::ReplaceMachineCycle(quint32 id, const MachineSequence& edited)
{
    return ReplaceElement(m_machineCycles, id, edited, this);
}

// Installs the one saver that all machines share.
void Machine::SetDatabaseSaver(DatabaseSaver saver)
{
    InstalledSaver() = std::move(saver);
}

// Guards the operations that change a list: it logs and refuses when the machine serves no list.
bool Machine::CheckListKind() const
{
    if (RulesOf(m_listKind))
        return true;
    MODEL_LOG("machine list of no known kind");
    return false;
}

QString Machine::ListTitle() const
{
    const ListRules* rules = RulesOf(m_listKind);
    return rules ? QCoreApplication::translate("StringTable", rules->title) : QString();
}

// Finds the lowest free id from the list's lowest value: keys 1, 2 and 4 give 3. With 1..255 all
// taken it answers 255, which IsIdFree() then rejects. Returns 0 when the machine serves no list.
quint32 Machine::NextFreeId() const
{
    const ListRules* rules = RulesOf(m_listKind);
    if (!rules)
        return 0;
    return WithList(*this, rules->lowest,
                    [rules](const auto& list) { return IdList::LowestFree(list, rules->lowest, rules->highest); });
}

int Machine::IdDigits() const
{
    const ListRules* rules = RulesOf(m_listKind);
    return rules ? rules->digits : 0;
}

// Both bounds are inclusive, e.g. 1..254 for machine cycles and 1..255 for keys.
bool Machine::IsIdValid(quint32 id) const
{
    const ListRules* rules = RulesOf(m_listKind);
    return rules && id >= rules->lowest && id <= rules->highest;
}

bool Machine::IsIdFree(quint32 id) const
{
    return WithList(*this, false, [id](const auto& list) { return !IdList::Contains(list, id); });
}

QList<quint32> Machine::ElementIds() const
{
    return WithList(*this, QList<quint32>(), [](const auto& list) { return IdList::Ids(list); });
}

// The error text is never set. A refused id is only logged, and the window then uses its own
// message.
bool Machine::Create(quint32 id, QString&)
{
    if (!CheckListKind())
        return false;
    if (!IsIdValid(id) || !IsIdFree(id)) {
        MODEL_LOG("new element id invalid or taken");
        return false;
    }
    switch (m_listKind) {
    case MachineList::Cycles: {
        // A cycle gets its id after construction, while the other three kinds take it in their
        // constructor. The quint8 cast of a machine cycle id is exact because IsIdValid() caps it
        // at 254.
        auto cycle = std::make_unique<Sequence>(this);
        cycle->SetId(id);
        AppendCycle(std::move(cycle));
        break;
    }
    case MachineList::CycleGroups:
        AppendCycleGroup(std::make_unique<SequenceGroup>(this, id));
        break;
    case MachineList::MachineKeys:
        AppendMachineKey(std::make_unique<PrgMachineKey>(this, id));
        break;
    case MachineList::MachineCycles:
        AppendMachineCycle(std::make_unique<MachineSequence>(this, static_cast<quint8>(id)));
        break;
    case MachineList::None:
        break;
    }
    return true;
}

// Checks the new id as Create() does, then copies. A missing source makes the call fail with only
// a log entry. A copied cycle has its derived values recomputed, as an edited one does.
bool Machine::CreateCopy(quint32 sourceId, quint32 newId, QString&)
{
    if (!CheckListKind())
        return false;
    if (!IsIdValid(newId) || !IsIdFree(newId)) {
        MODEL_LOG("copy id invalid or taken");
        return false;
    }
    switch (m_listKind) {
    case MachineList::Cycles:
        if (!CopyElement(m_cycles, sourceId, newId, this))
            return false;
        m_cycles.back()->RecomputeDerived();
        return true;
    case MachineList::CycleGroups:
        return CopyElement(m_cycleGroups, sourceId, newId, this);
    case MachineList::MachineKeys:
        return CopyElement(m_machineKeys, sourceId, newId, this);
    case MachineList::MachineCycles:
        return CopyElement(m_machineCycles, sourceId, newId, this);
    case MachineList::None:
        break;
    }
    return false;
}

// Column headings come in the order RowCells() fills them; the speed heading carries the machine's
// unit suffix.
QStringList Machine::ColumnTitles() const
{
    const QString id = QCoreApplication::translate("StringTable", "ID");
    const QString description = QCoreApplication::translate("StringTable", "Description");
    switch (m_listKind) {
    case MachineList::Cycles:
        return {id, description, QCoreApplication::translate("StringTable", "Speed") + SpeedUnitSuffix(),
                QCoreApplication::translate("StringTable", "Total time (sec)"),
                QCoreApplication::translate("StringTable", "Clamping force (kg)")};
    case MachineList::CycleGroups:
        return {id, description, QCoreApplication::translate("StringTable", "Machine cycles")};
    case MachineList::MachineKeys:
        return {id, description, QCoreApplication::translate("StringTable", "Function")};
    case MachineList::MachineCycles:
        return {id, description, QCoreApplication::translate("StringTable", "Cycle assigned")};
    case MachineList::None:
        break;
    }
    return {};
}

QStringList Machine::RowCells(quint32 id) const
{
    switch (m_listKind) {
    case MachineList::Cycles:
        if (const Sequence* cycle = FindCycle(id)) {
            // The force column shows "Automatic" for automatic clamping force and the number
            // otherwise; total time is shown with two decimals.
            const QString force = cycle->ClampingForceType() == SequenceClampingForce::Automatic
                ? QCoreApplication::translate("StringTable", "Automatic")
                : QString::number(cycle->ClampingForce());
            return {CellNumber(id), cycle->Description(), m_cycleParameters.FormatSpeed(cycle->Speed()),
                    ModelMath::Decimals(cycle->TotalTimeSeconds(), 2), force};
        }
        break;
    case MachineList::CycleGroups:
        if (const SequenceGroup* group = FindCycleGroup(id))
            return {CellNumber(id), group->Description(), group->MembersText()};
        break;
    case MachineList::MachineKeys:
        if (const PrgMachineKey* key = FindMachineKey(id))
            return {CellNumber(id), key->Description(), key->FunctionText()};
        break;
    case MachineList::MachineCycles:
        if (const MachineSequence* machineCycle = FindMachineCycle(id))
            return {CellNumber(id), machineCycle->Description(), machineCycle->CycleText()};
        break;
    case MachineList::None:
        break;
    }
    // Empty when the machine serves no list or the id is not in it.
    return {};
}

bool Machine::Delete(quint32 id, QString& error)
{
    return CheckListKind() && DeleteElement(id, error);
}

// A missing id is never blocked: it falls through to Remove(), which fails and logs. Machine keys
// are removed without any reference check.
bool Machine::DeleteElement(quint32 id, QString& error)
{
    // An element another one refers to stays until that reference is gone.
    const char* blocked = nullptr;
    bool removed = false;
    switch (m_listKind) {
    case MachineList::Cycles:
        if (FindCycle(id) && IsCycleUsedByMachineCycle(id))
            blocked = QT_TRANSLATE_NOOP("StringTable",
                                        "The cycle is already used by one or more machine cycles. Impossible to continue!");
        else
            removed = IdList::Remove(m_cycles, id);
        break;
    case MachineList::CycleGroups:
        if (FindCycleGroup(id) && IsCycleGroupUsedByMachineKey(id))
            blocked = QT_TRANSLATE_NOOP(
                "StringTable", "The group of cycles is already used by one or more machine keys. Impossible to continue!");
        else
            removed = IdList::Remove(m_cycleGroups, id);
        break;
    case MachineList::MachineKeys:
        removed = IdList::Remove(m_machineKeys, id);
        break;
    case MachineList::MachineCycles:
        if (FindMachineCycle(id) && IsMachineCycleUsedByCycleGroup(id))
            blocked = QT_TRANSLATE_NOOP(
                "StringTable", "The cycle is already used by one or more group of cycles. Impossible to continue!");
        else
            removed = IdList::Remove(m_machineCycles, id);
        break;
    case MachineList::None:
        break;
    }
    // A blocked delete returns false with the translated reason. A failed delete without a reason
    // leaves `error` empty, so the window uses its own text.
    if (blocked) {
        error = QCoreApplication::translate("StringTable", blocked);
        return false;
    }
    if (!removed)
        MODEL_LOG("element to delete not found");
    return removed;
}

bool Machine::Edit(quint32 id, ElementEditor& editor, bool& changed)
{
    // `changed` is cleared before the list kind is checked, so it is false on every failure path.
    changed = false;
    return CheckListKind() && EditElement(id, editor, changed);
}

bool Machine::EditElement(quint32 id, ElementEditor& editor, bool& changed)
{
    // Each case pairs that kind's editor function with its Replace function. An accepted copy thus
    // keeps the listed id and this owner and, for cycles, gets its derived values recomputed.
    switch (m_listKind) {
    case MachineList::Cycles:
        return EditCopy(
            m_cycles, id, changed, [&editor](Sequence& copy) { return editor.EditCycle(copy); },
            [this, id](const Sequence& copy) { return ReplaceCycle(id, copy); });
    case MachineList::CycleGroups:
        return EditCopy(
            m_cycleGroups, id, changed, [&editor](SequenceGroup& copy) { return editor.EditCycleGroup(copy); },
            [this, id](const SequenceGroup& copy) { return ReplaceCycleGroup(id, copy); });
    case MachineList::MachineKeys:
        return EditCopy(
            m_machineKeys, id, changed, [&editor](PrgMachineKey& copy) { return editor.EditMachineKey(copy); },
            [this, id](const PrgMachineKey& copy) { return ReplaceMachineKey(id, copy); });
    case MachineList::MachineCycles:
        return EditCopy(
            m_machineCycles, id, changed,
            [&editor](MachineSequence& copy) { return editor.EditMachineCycle(copy); },
            [this, id](const MachineSequence& copy) { return ReplaceMachineCycle(id, copy); });
    case MachineList::None:
        break;
    }
    return false;
}

// Called by the window after each successful change; a machine without a container drops the
// notice.
void Machine::ListChanged()
{
    if (m_container)
        m_container->NotifyModified();
}

// Only the cycle list can be saved, and only through the installed saver. The saver gets this
// machine and the selected ids, and its answer is the result.
bool Machine::SaveSelected(const QList<quint32>& ids)
{
    if (m_listKind != MachineList::Cycles || !InstalledSaver()) {
        MODEL_LOG("cycles cannot be saved: wrong list or no table saver");
        return false;
    }
    return InstalledSaver()(*this, ids);
}
