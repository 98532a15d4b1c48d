#ifndef SEQUENCE_H
#define SEQUENCE_H

#include "elementinterface.h"
#include "program.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class CycleParameters;
class Machine;

// "Type of cycle": with Real mixing time the ramps count as mixing time.
enum class SequenceType : quint32 { EffectiveMixingTime = 0, RealMixingTime = 1 };
// "Type of acceleration time": ramps are computed only for "Curr. cycle".
enum class SequenceAcceleration : quint32 { CurrentCycle = 0, PreviousCycle = 1 };
enum class SequenceTotalTime : quint32 { Value = 0, Trimmer = 1 };
enum class SequenceClampingForce : quint32 { Value = 0, Automatic = 1 };
// Multiple repeats the phase list until the total time is used.
enum class SequenceMode : quint32 { Single = 0, Multiple = 1 };
enum class SequenceAlignment : quint32 { Left = 0, Center = 1, Right = 2 };

// The field of the cycle properties that a refused value belongs to.
enum class CycleField { None, Speed, ClampingForce };

struct CycleFieldError
{
    CycleField field = CycleField::None;
    QString message;
    bool IsError() const { return field != CycleField::None; }
};

// One mixing program of a machine: total time, cycle speed, acceleration,
// clamping force, two display messages, six option switches and its phases.
// A cycle owns its phases (kept in ascending id order) and serves the phase
// list window. Every change made through the list is tried on a copy, checked
// with Check() and applied only when the copy passes.
class Sequence : public ElementInterface
{
public:
    // A machine numbers the phases of a cycle with one hexadecimal digit.
    static constexpr std::size_t kMachinePhases = 16;

    explicit Sequence(Machine* owner = nullptr);
    // Deep copy; the copy's phases belong to the copy, the copy keeps the
    // same owning machine.
    Sequence(const Sequence& other);
    Sequence& operator=(const Sequence& other);
    ~Sequence() override;

    // Equality over every stored field and every phase.
    bool operator==(const Sequence& other) const;
    bool operator!=(const Sequence& other) const { return !(*this == other); }

    // Stored fields.
    bool Enabled() const { return m_enabled; }
    quint8 Speed() const { return m_speed; }
    quint8 Acceleration() const { return m_acceleration; }
    quint16 TotalTime() const { return m_totalTime; }
    quint32 Id() const { return m_id; }
    quint16 ClampingForce() const { return m_clampingForce; }
    QString Description() const { return m_description; }
    QString Message1() const { return m_message1; }
    QString Message2() const { return m_message2; }
    SequenceType CycleType() const { return m_cycleType; }
    SequenceAcceleration AccelerationType() const { return m_accelerationType; }
    SequenceTotalTime TotalTimeType() const { return m_totalTimeType; }
    SequenceClampingForce ClampingForceType() const { return m_clampingForceType; }
    SequenceMode OperatingMode() const { return m_operatingMode; }
    SequenceAlignment MessageAlignment() const { return m_messageAlignment; }

    void SetEnabled(bool on) { m_enabled = on; }
    void SetSpeed(quint8 speed) { m_speed = speed; }
    void SetAcceleration(quint8 rate) { m_acceleration = rate; }
    void SetTotalTime(quint16 ticks) { m_totalTime = ticks; }
    void SetId(quint32 id) { m_id = id; }
    void SetClampingForce(quint16 kg) { m_clampingForce = kg; }
    void SetDescription(const QString& text) { m_description = text; }
    void SetMessage1(const QString& text) { m_message1 = text; }
    void SetMessage2(const QString& text) { m_message2 = text; }
    void SetCycleType(SequenceType type) { m_cycleType = type; }
    void SetAccelerationType(SequenceAcceleration type) { m_accelerationType = type; }
    void SetTotalTimeType(SequenceTotalTime type) { m_totalTimeType = type; }
    void SetClampingForceType(SequenceClampingForce type) { m_clampingForceType = type; }
    void SetOperatingMode(SequenceMode mode) { m_operatingMode = mode; }
    void SetMessageAlignment(SequenceAlignment alignment) { m_messageAlignment = alignment; }

    // Shown values: "Acceleration time (sec)" is the time from 0 to 255 at
    // this rate, 5.1 / Acceleration; the total time in seconds.
    float AccelerationTimeSeconds() const;
    void SetAccelerationTimeSeconds(float seconds);
    float TotalTimeSeconds() const;

    Machine* OwnerMachine() const { return m_ownerMachine; }
    void SetOwnerMachine(Machine* machine) { m_ownerMachine = machine; }
    // The owning machine's cycle parameters, or those of a new machine when
    // the cycle has none.
    const CycleParameters& Limits() const;
    static const CycleParameters& NoLimits();

    // "Cycle 3" and "3-Description" (the form the cycle is picked in).
    QString Title() const;
    QString Label() const;

    // The phases, ascending by id.
    const std::vector<std::unique_ptr<Program>>& Phases() const { return m_phases; }
    Program* FindPhase(quint32 id) const;
    // Appends a phase as it comes (loading, receiving): the cycle becomes its
    // owner. The caller recomputes the derived times when done.
    Program* AppendPhase(std::unique_ptr<Program> phase);
    void ClearPhases() { m_phases.clear(); }
    // A copy of the cycle with no phases.
    std::unique_ptr<Sequence> CopyWithoutPhases() const;
    void SortPhases();

    // Time bookkeeping (seconds, single precision as the machine does it).
    void ComputeRamps(bool withStopRamp);
    void DistributeAvailableTime(bool withRamps);
    // What the owner runs after loading and after every accepted edit.
    void RecomputeDerived();
    float SumPhaseTimes(bool includePercent, bool withRamps, bool noStopRamp) const;
    // The phase sequence a Multiple cycle really runs: the run phases
    // repeated until the total time is reached, the last copy shortened.
    std::unique_ptr<Sequence> ExpandMultiple() const;
    quint32 LongestLimitSpeedRun() const;
    // Highest |speed| any phase runs at (the chart's vertical range).
    float HighestSpeed() const;

    // Validation of the cycle as it is; an empty error accepts it. Warnings
    // never block.
    void Check(QString& error, QStringList& warnings) const;
    // The properties that the cycle dialog limits: the cycle speed within the
    // machine's minimum and nominal speed, the clamping force within 70..400.
    CycleFieldError CheckFields() const;
    // Why no machine can hold this cycle (more phases than a machine numbers),
    // naming the cycle; empty when it fits. Not part of Check(): a cycle the
    // editor has let grow too long must still be editable back down.
    QString MachineFitError() const;

    // Message 1 or 2 aligned for the 16-character display of the machine.
    QString MessageForMachine(int which) const;

    // The checksum the machine keeps over the cycle and its phases: over the
    // cycle's own values, or with the speed, acceleration and total time of
    // the last receive and each phase's raw values, so that the values are
    // compared exactly as the machine holds them.
    quint32 CycleChecksum() const;
    quint32 ReceivedCycleChecksum(quint8 speed, quint8 acceleration, quint16 totalTime) const;

    // Phase list operations (each runs the editing protocol).
    bool AddPhase(quint32 id, QString& error);
    bool DuplicatePhase(quint32 sourceId, quint32 newId, QString& error);
    bool DeletePhase(quint32 id, QString& error);
    bool SetFinalPhase(quint32 id, bool& changed, QString& error);
    bool MovePhase(quint32& id, MoveDirection direction, QString& error);
    // The listed phase takes the stored fields of an edited copy (its id
    // stays); `changed` tells whether anything differed.
    bool ReplacePhase(quint32 id, const Program& edited, bool& changed, QString& error);

    // Element interface: the phase list.
    QString ListTitle() const override;
    quint32 NextFreeId() const override;
    int IdDigits() const override { return 10; }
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
    bool HasFinalElement() const override { return true; }
    bool CanMove() const override { return true; }
    bool SetFinal(quint32 id, bool& changed, QString& error) override;
    bool HasChart() const override { return true; }
    bool Chart(CycleChart& chart) const override;
    bool Move(quint32& id, QString& error, MoveDirection direction) override;

private:
    void CopyFields(const Sequence& other);
    // The editing protocol: `change` is tried on a copy, the copy is sorted
    // and checked, and only a copy without error lets the change be applied
    // here. `change` returns false when it cannot be applied at all.
    bool ApplyChecked(const std::function<bool(Sequence&)>& change, QString& error);
    // Number of phases up to and including the first final one.
    std::size_t RunPhaseCount() const;

    bool m_enabled = true;
    quint8 m_speed = 0;
    quint8 m_acceleration = 4;
    quint16 m_totalTime = 750;
    quint32 m_id = 1;
    quint16 m_clampingForce = 70;
    QString m_description;
    QString m_message1;
    QString m_message2;
    SequenceType m_cycleType = SequenceType::EffectiveMixingTime;
    SequenceAcceleration m_accelerationType = SequenceAcceleration::CurrentCycle;
    SequenceTotalTime m_totalTimeType = SequenceTotalTime::Value;
    SequenceClampingForce m_clampingForceType = SequenceClampingForce::Value;
    SequenceMode m_operatingMode = SequenceMode::Single;
    SequenceAlignment m_messageAlignment = SequenceAlignment::Left;
    Machine* m_ownerMachine = nullptr;
    std::vector<std::unique_ptr<Program>> m_phases;
};

#endif // SEQUENCE_H
