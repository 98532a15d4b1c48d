#ifndef MACHINE_H
#define MACHINE_H

#include "cycleparameters.h"
#include "elementinterface.h"
#include "machinesequence.h"
#include "prgmachinekey.h"
#include "sequence.h"
#include "sequencegroup.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class MachineContainer;

// Points P1 (x, y) and P2 (x, y) of a line, in the order x1, y1, x2, y2.
using LineValues = std::array<float, 4>;
// The speed line as the machine exchanges it.
using SpeedLineWords = std::array<quint16, 4>;

// The optional functions, in their stored order.
enum class MachineOption {
    PlatesOpeningWithOpenDoor = 0,
    ClampingPlatesFullOpening = 1,
    PwmForDoorInterlock = 2,
    DisableManualMode = 3,
    MinimalKeyboard = 4,
    TrimmerReading = 5,
};
constexpr int MachineOptionCount = 6;

// Which list the machine serves through the element interface.
enum class MachineList : quint32 {
    None = 0,
    Cycles = 1,
    CycleGroups = 2,
    MachineKeys = 3,
    MachineCycles = 4,
};

// A value of the configuration data that breaks its limits.
struct ConfigurationError
{
    enum class Field { None, Line0, Line1, Line4, SpeedLine, PullOutPlateSteps };
    Field field = Field::None;
    int index = 0; // which of the four line values
    QString message;
    bool IsError() const { return field != Field::None; }
};

// One mixer of the project: how to reach it over the serial line, the
// limits its cycles must keep (cycle parameters), its configuration data
// (encoder, clamping-force lines, speed line, optional functions and devices,
// manual speeds) and its four lists: cycles, cycle groups, machine keys and
// machine cycles. A machine is a value: copies are deep and compare equal
// field by field; the copy of a machine still belongs to the same container.
class Machine : public ElementInterface
{
public:
    explicit Machine(MachineContainer* container = nullptr);
    Machine(const Machine& other);
    Machine& operator=(const Machine& other);
    ~Machine() override;

    // Equality over every stored field and the four lists.
    bool operator==(const Machine& other) const;
    bool operator!=(const Machine& other) const { return !(*this == other); }

    // Back to the values of a new machine. With keepIdentity the unit
    // address, port, id, description, serial settings, read time-outs, speed
    // unit and list kind stay. The four lists are emptied either way.
    void Reset(bool keepIdentity);

    // Identity and serial line.
    quint32 Id() const { return m_id; }
    QString Description() const { return m_description; }
    quint8 UnitAddress() const { return m_unitAddress; }
    quint8 PortNumber() const { return m_portNumber; }
    quint16 ReadTotalMultiplier() const { return m_readTotalMultiplier; }
    quint16 ReadTotalConstant() const { return m_readTotalConstant; }
    quint16 ReadInterval() const { return m_readInterval; }
    quint32 BaudIndex() const { return m_baudIndex; }
    quint32 ParityIndex() const { return m_parityIndex; }
    quint32 DataBitsIndex() const { return m_dataBitsIndex; }
    quint32 StopBitsIndex() const { return m_stopBitsIndex; }
    void SetId(quint32 id) { m_id = id; }
    void SetDescription(const QString& text) { m_description = text; }
    void SetUnitAddress(quint8 address) { m_unitAddress = address; }
    void SetPortNumber(quint8 port) { m_portNumber = port; }
    void SetReadTotalMultiplier(quint16 ms) { m_readTotalMultiplier = ms; }
    void SetReadTotalConstant(quint16 ms) { m_readTotalConstant = ms; }
    void SetReadInterval(quint16 ms) { m_readInterval = ms; }
    void SetBaudIndex(quint32 index) { m_baudIndex = index; }
    void SetParityIndex(quint32 index) { m_parityIndex = index; }
    void SetDataBitsIndex(quint32 index) { m_dataBitsIndex = index; }
    void SetStopBitsIndex(quint32 index) { m_stopBitsIndex = index; }

    // The serial settings as the port takes them: baud rate; parity 0 none,
    // 1 odd, 2 even, 3 mark, 4 space; data bits; stop bits 0 one, 1 one and a
    // half, 2 two. An index outside its table (a damaged file) gives the
    // value of the default index.
    quint32 BaudRate() const;
    quint32 Parity() const;
    quint32 DataBits() const;
    quint32 StopBits() const;

    // The description, or "Machine 7" when it is empty; and "[ name ]".
    QString Name() const;
    QString DisplayName() const;

    // Cycle parameters.
    const CycleParameters& CycleParams() const { return m_cycleParameters; }
    void SetCycleParams(const CycleParameters& parameters) { m_cycleParameters = parameters; }
    // Takes edited cycle parameters only when they keep the dialog's rules;
    // a refusal changes nothing and names the field and the message.
    CycleParameterError ApplyCycleParams(const CycleParameters& parameters);
    quint32 PhasesAtLimitSpeed() const { return m_cycleParameters.PhasesAtLimitSpeed(); }
    float RpmFactor() const { return m_cycleParameters.RpmFactor(); }
    float HertzFactor() const { return m_cycleParameters.HertzFactor(); }
    float MinSpeed() const { return m_cycleParameters.MinSpeed(); }
    float MaxSpeed() const { return m_cycleParameters.MaxSpeed(); }
    float NominalSpeed() const { return m_cycleParameters.NominalSpeed(); }
    float MaxTimeAtMaxSpeed() const { return m_cycleParameters.MaxTimeAtMaxSpeed(); }
    float MaxTimeAboveNominal() const { return m_cycleParameters.MaxTimeAboveNominal(); }
    quint32 SpeedUnit() const { return m_cycleParameters.SpeedUnitValue(); }
    void SetPhasesAtLimitSpeed(quint32 value) { m_cycleParameters.SetPhasesAtLimitSpeed(value); }
    void SetRpmFactor(float value) { m_cycleParameters.SetRpmFactor(value); }
    void SetHertzFactor(float value) { m_cycleParameters.SetHertzFactor(value); }
    void SetMinSpeed(float value) { m_cycleParameters.SetMinSpeed(value); }
    void SetMaxSpeed(float value) { m_cycleParameters.SetMaxSpeed(value); }
    void SetNominalSpeed(float value) { m_cycleParameters.SetNominalSpeed(value); }
    void SetMaxTimeAtMaxSpeed(float ticks) { m_cycleParameters.SetMaxTimeAtMaxSpeed(ticks); }
    void SetMaxTimeAboveNominal(float ticks) { m_cycleParameters.SetMaxTimeAboveNominal(ticks); }
    void SetSpeedUnit(quint32 unit) { m_cycleParameters.SetSpeedUnitValue(unit); }
    float SpeedFactor() const { return m_cycleParameters.SpeedFactor(); }
    QString SpeedUnitSuffix() const { return m_cycleParameters.SpeedUnitSuffix(); }
    quint32 DataChecksum() const { return m_cycleParameters.DataChecksum(); }

    // Configuration data: optional functions and devices.
    bool OptionFlag(MachineOption option) const { return m_optionFlags[static_cast<int>(option)]; }
    void SetOptionFlag(MachineOption option, bool on) { m_optionFlags[static_cast<int>(option)] = on; }
    const std::array<bool, MachineOptionCount>& OptionFlags() const { return m_optionFlags; }
    void SetOptionFlags(const std::array<bool, MachineOptionCount>& flags) { m_optionFlags = flags; }
    // The bit of the machine's options word that carries an option: the
    // stored order maps onto bits 0, 1, 2, 5, 3, 4.
    static int OptionBit(MachineOption option);
    quint32 OptionBits() const;
    // Takes the six options from the machine's word; other bits are not ours.
    void SetOptionBits(quint32 word);

    bool PullOutPlateEnabled() const { return m_pullOutPlateEnabled; }
    quint32 PullOutPlateSteps() const { return m_pullOutPlateSteps; }
    bool RollerShutterEnabled() const { return m_rollerShutterEnabled; }
    void SetPullOutPlateEnabled(bool on) { m_pullOutPlateEnabled = on; }
    void SetPullOutPlateSteps(quint32 steps) { m_pullOutPlateSteps = steps; }
    void SetRollerShutterEnabled(bool on) { m_rollerShutterEnabled = on; }
    // The opening steps as the machine exchanges them: upper-case hexadecimal,
    // at least two digits. Text that is not hexadecimal changes nothing.
    QString PullOutPlateStepsText() const;
    bool SetPullOutPlateStepsText(const QString& text);

    // Configuration data: encoder, lines, speed line, manual speeds.
    quint32 EncoderParameter1() const { return m_encoderParameter1; }
    quint16 EncoderParameter2() const { return m_encoderParameter2; }
    quint16 EncoderParameter3() const { return m_encoderParameter3; }
    quint16 EncoderParameter4() const { return m_encoderParameter4; }
    void SetEncoderParameter1(quint32 value) { m_encoderParameter1 = value; }
    void SetEncoderParameter2(quint16 value) { m_encoderParameter2 = value; }
    void SetEncoderParameter3(quint16 value) { m_encoderParameter3 = value; }
    void SetEncoderParameter4(quint16 value) { m_encoderParameter4 = value; }
    const LineValues& Line0() const { return m_line0; }
    const LineValues& Line1() const { return m_line1; }
    const LineValues& Line4() const { return m_line4; }
    const LineValues& SpeedLine() const { return m_speedLine; }
    void SetLine0(const LineValues& line) { m_line0 = line; }
    void SetLine1(const LineValues& line) { m_line1 = line; }
    void SetLine4(const LineValues& line) { m_line4 = line; }
    void SetSpeedLine(const LineValues& line) { m_speedLine = line; }
    bool AutoSpeedEnabled() const { return m_autoSpeedEnabled; }
    void SetAutoSpeedEnabled(bool on) { m_autoSpeedEnabled = on; }
    float ManualMinSpeed() const { return m_manualMinSpeed; }
    float ManualMaxSpeed() const { return m_manualMaxSpeed; }
    void SetManualMinSpeed(float speed) { m_manualMinSpeed = speed; }
    void SetManualMaxSpeed(float speed) { m_manualMaxSpeed = speed; }
    // The manual speeds as the machine takes them: bytes, clamped, truncated.
    quint8 ManualMinSpeedByte() const;
    quint8 ManualMaxSpeedByte() const;

    // The speed line as sent: 160, 255, 360, 127 while automatic mixing speed
    // is off (the machine's "no line" values); otherwise x1, y1, x2, y2 with
    // the y values clamped to a speed byte, all truncated.
    SpeedLineWords SpeedLineValues() const;
    // Takes the line as received; the "no line" values switch automatic
    // mixing speed off, anything else switches it on.
    void SetSpeedLineValues(const SpeedLineWords& values);
    // The checksum the machine keeps over its manual data: the four speed
    // line values, then the manual minimum and maximum speed bytes.
    quint32 ManualDataChecksum() const;
    // The limits of the configuration data; the first value out of range.
    ConfigurationError CheckConfigurationData() const;

    // Transient text exchanged with the machine; never saved.
    QString ConfigurationCode() const { return m_configurationCode; }
    void SetConfigurationCode(const QString& code) { m_configurationCode = code; }

    MachineContainer* Container() const { return m_container; }
    void SetContainer(MachineContainer* container) { m_container = container; }

    // The four lists.
    const std::vector<std::unique_ptr<Sequence>>& Cycles() const { return m_cycles; }
    const std::vector<std::unique_ptr<SequenceGroup>>& CycleGroups() const { return m_cycleGroups; }
    const std::vector<std::unique_ptr<PrgMachineKey>>& MachineKeys() const { return m_machineKeys; }
    const std::vector<std::unique_ptr<MachineSequence>>& MachineCycles() const { return m_machineCycles; }
    // Append an element as it comes (loading, receiving); the machine
    // becomes its owner.
    Sequence* AppendCycle(std::unique_ptr<Sequence> cycle);
    SequenceGroup* AppendCycleGroup(std::unique_ptr<SequenceGroup> group);
    PrgMachineKey* AppendMachineKey(std::unique_ptr<PrgMachineKey> key);
    MachineSequence* AppendMachineCycle(std::unique_ptr<MachineSequence> machineCycle);

    Sequence* FindCycle(quint32 id) const;
    SequenceGroup* FindCycleGroup(quint32 id) const;
    PrgMachineKey* FindMachineKey(quint32 id) const;
    MachineSequence* FindMachineCycle(quint32 id) const;

    // Usage queries behind the reference rules.
    bool IsCycleUsedByMachineCycle(quint32 cycleId) const;
    bool IsCycleGroupUsedByMachineKey(quint32 groupId) const;
    bool IsMachineCycleUsedByCycleGroup(quint32 machineCycleId) const;

    // The listed element takes the values of an edited copy (its id and
    // owner stay); the result tells whether anything differed.
    bool ReplaceCycle(quint32 id, const Sequence& edited);
    bool ReplaceCycleGroup(quint32 id, const SequenceGroup& edited);
    bool ReplaceMachineKey(quint32 id, const PrgMachineKey& edited);
    bool ReplaceMachineCycle(quint32 id, const MachineSequence& edited);

    // Which list the element interface serves.
    MachineList ListKind() const { return m_listKind; }
    void SetListKind(MachineList kind) { m_listKind = kind; }

    // Stores the machine and the given cycles in the local database. The
    // program installs the function that does it; the model has no access to
    // the database.
    using DatabaseSaver = std::function<bool(const Machine& machine, const QList<quint32>& cycleIds)>;
    static void SetDatabaseSaver(DatabaseSaver saver);

    // Element interface: the list chosen by ListKind().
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
    bool UsesDatabase() const override { return m_listKind == MachineList::Cycles; }
    bool SaveSelected(const QList<quint32>& ids) override;

private:
    void CopyFrom(const Machine& other);
    void AdoptChildren();
    bool CheckListKind() const;
    bool DeleteElement(quint32 id, QString& error);
    bool EditElement(quint32 id, ElementEditor& editor, bool& changed);

    std::array<bool, MachineOptionCount> m_optionFlags{};
    bool m_pullOutPlateEnabled = false;
    quint32 m_pullOutPlateSteps = 38;
    bool m_rollerShutterEnabled = false;
    bool m_autoSpeedEnabled = false;
    quint8 m_unitAddress = 99;
    quint8 m_portNumber = 1;
    quint16 m_encoderParameter2 = 0;
    quint16 m_encoderParameter3 = 0;
    quint16 m_encoderParameter4 = 0;
    quint16 m_readTotalMultiplier = 120;
    quint16 m_readTotalConstant = 100;
    quint16 m_readInterval = 20;
    quint32 m_id = 1;
    quint32 m_encoderParameter1 = 0;
    CycleParameters m_cycleParameters;
    float m_manualMinSpeed = 0.0f;
    float m_manualMaxSpeed = 0.0f;
    QString m_description;
    LineValues m_line0{};
    LineValues m_line1{};
    LineValues m_line4{};
    LineValues m_speedLine{50.0f, 0.0f, 50.0f, 0.0f};
    quint32 m_baudIndex = 3;
    quint32 m_parityIndex = 0;
    quint32 m_dataBitsIndex = 0;
    quint32 m_stopBitsIndex = 2;
    std::vector<std::unique_ptr<Sequence>> m_cycles;
    std::vector<std::unique_ptr<SequenceGroup>> m_cycleGroups;
    std::vector<std::unique_ptr<PrgMachineKey>> m_machineKeys;
    std::vector<std::unique_ptr<MachineSequence>> m_machineCycles;
    MachineContainer* m_container = nullptr;
    MachineList m_listKind = MachineList::None;
    QString m_configurationCode;
};

#endif // MACHINE_H
