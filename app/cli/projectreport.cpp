/*
 * Builds the project info and check reports, either as text lines or as streamed JSON. The
 * constructor validates every cycle once into Verdicts, and the text and JSON writers, as well as
 * Counts for the exit code, all read from it. The writers walk machines and cycles in project
 * order and hand nested arrays to JsonStream as callbacks, so a large report goes out piece by
 * piece. Text reports pass each line to a LineSink. The info text switches each machine's served
 * list through ListKindSwitch, which restores the machine's list kind at the end.
 */
#include "projectreport.h"

#include "jsonstream.h"
#include "machine.h"
#include "project.h"

#include "KovrinPlatform.h"

#include <QJsonArray>
#include <QSet>

#include <unordered_map>

namespace {

// The model's verdict on one cycle: its first error (empty when the cycle is
// acceptable) and its warnings.
struct Verdict {
    // Empty when the cycle is accepted.
    QString error;
    QStringList warnings;
};

}  // namespace

// The verdicts of every cycle of a project, each validated once. The same
// few messages come back for thousands of cycles: each text is kept once and
// shared, so that the verdicts of a large project stay small beside it.
class ProjectReport::Verdicts
{
public:
    // Verdicts are keyed by cycle pointer, so the project's cycles must stay the same objects
    // while the report is used.
    explicit Verdicts(const Project& project)
    {
        for (const auto& machine : project.Machines().Machines()) {
            for (const auto& cycle : machine->Cycles()) {
                Verdict& verdict = byCycle[cycle.get()];
                cycle->Check(verdict.error, verdict.warnings);
                // A cycle the model accepts may still be one no machine can
                // hold; that is as much an error to a send as a failed rule.
                if (verdict.error.isEmpty())
                    verdict.error = cycle->MachineFitError();
                // Sharing happens after the error is final, so the stored text is the shared copy.
                Share(verdict.error);
                for (QString& warning : verdict.warnings)
                    Share(warning);
                ++tally.cycles;
                // Example: three cycles, one with an error, carrying two warnings in all, give
                // cycles 3, cyclesWithError 1 and warnings 2.
                tally.cyclesWithError += verdict.error.isEmpty() ? 0 : 1;
                tally.warnings += int(verdict.warnings.size());
            }
        }
    }

    // at() throws std::out_of_range for a cycle the constructor did not see.
    const Verdict& Of(const Sequence& cycle) const { return byCycle.at(&cycle); }
    const ProjectReport::Tally& Tally() const { return tally; }

private:
    // QSet::insert returns the element already in the set when an equal one exists. Assigning it
    // back makes equal texts share one implicitly shared QString buffer.
    void Share(QString& text) { text = *texts.insert(text); }

    std::unordered_map<const Sequence*, Verdict> byCycle;
    QSet<QString> texts;
    ProjectReport::Tally tally;
};

namespace {

using Verdicts = ProjectReport::Verdicts;

QJsonValue OptionalId(quint32 id)
{
    // The id 4294967295 is written as JSON null, and any other id as a number.
    constexpr quint32 kNone = 4294967295u;
    return id == kNone ? QJsonValue() : QJsonValue(qint64(id));
}

template <typename Enum>
qint64 Code(Enum value)
{
    // Goes through quint32, so the enum's value is written as a non-negative number.
    return qint64(static_cast<quint32>(value));
}

QJsonArray Texts(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

void AddVerdict(QJsonObject& object, const Verdict& verdict)
{
    // No error is written as null rather than as an empty string.
    object.insert(QStringLiteral("error"), verdict.error.isEmpty() ? QJsonValue() : QJsonValue(verdict.error));
    object.insert(QStringLiteral("warnings"), Texts(verdict.warnings));
}

QJsonObject PhaseJson(const Program& phase)
{
    return {
        {QStringLiteral("id"), qint64(phase.Id())},
        {QStringLiteral("description"), phase.Description()},
        {QStringLiteral("speed"), phase.Speed()},
        {QStringLiteral("speedType"), Code(phase.SpeedType())},
        {QStringLiteral("negativeSpeed"), phase.NegativeSpeed()},
        {QStringLiteral("duration"), phase.Duration()},
        {QStringLiteral("durationType"), Code(phase.DurationType())},
        {QStringLiteral("final"), phase.FinalPhase()},
        {QStringLiteral("skip"), phase.SkipPhase()},
        {QStringLiteral("changeCycle"), phase.ChangeCycle()},
    };
}

// Writes each element of `list` as the value `json` of it gives.
template <typename List, typename ToJson>
std::function<void()> StreamedList(JsonStream& out, const List& list, ToJson json)
{
    // Captures out and list by reference, so the callable must run while both are alive, within
    // the JsonStream call it is given to.
    return [&out, &list, json] {
        out.BeginArray();
        for (const auto& element : list)
            out.Value(json(*element));
        out.EndArray();
    };
}

void WriteCycleJson(JsonStream& out, const Sequence& cycle, const Verdicts& verdicts)
{
    QJsonObject members{
        {QStringLiteral("id"), qint64(cycle.Id())},
        {QStringLiteral("description"), cycle.Description()},
        {QStringLiteral("enabled"), cycle.Enabled()},
        {QStringLiteral("speed"), cycle.Speed()},
        {QStringLiteral("acceleration"), cycle.Acceleration()},
        {QStringLiteral("totalTime"), cycle.TotalTime()},
        {QStringLiteral("totalSeconds"), double(cycle.TotalTimeSeconds())},
        {QStringLiteral("clampingForce"), cycle.ClampingForce()},
        {QStringLiteral("message1"), cycle.Message1()},
        {QStringLiteral("message2"), cycle.Message2()},
        {QStringLiteral("cycleType"), Code(cycle.CycleType())},
        {QStringLiteral("accelerationType"), Code(cycle.AccelerationType())},
        {QStringLiteral("totalTimeType"), Code(cycle.TotalTimeType())},
        {QStringLiteral("clampingForceType"), Code(cycle.ClampingForceType())},
        {QStringLiteral("operatingMode"), Code(cycle.OperatingMode())},
        {QStringLiteral("messageAlignment"), Code(cycle.MessageAlignment())},
    };
    // The verdict's error and warnings join the cycle's own fields in the same object.
    AddVerdict(members, verdicts.Of(cycle));
    // The phases are streamed after the members, through the callback.
    out.Object(members, {{QStringLiteral("phases"), StreamedList(out, cycle.Phases(), PhaseJson)}});
}

QJsonObject CycleParametersJson(const Machine& machine)
{
    return {
        {QStringLiteral("speedUnit"), qint64(machine.SpeedUnit())},
        {QStringLiteral("rpmFactor"), double(machine.RpmFactor())},
        {QStringLiteral("hertzFactor"), double(machine.HertzFactor())},
        {QStringLiteral("minSpeed"), double(machine.MinSpeed())},
        {QStringLiteral("nominalSpeed"), double(machine.NominalSpeed())},
        {QStringLiteral("maxSpeed"), double(machine.MaxSpeed())},
        {QStringLiteral("maxTimeAtMaxSpeed"), double(machine.MaxTimeAtMaxSpeed())},
        {QStringLiteral("maxTimeAboveNominal"), double(machine.MaxTimeAboveNominal())},
        {QStringLiteral("phasesAtLimitSpeed"), qint64(machine.PhasesAtLimitSpeed())},
    };
}

QJsonObject MachineCycleJson(const MachineSequence& machineCycle)
{
    return {{QStringLiteral("id"), machineCycle.Id()},
            {QStringLiteral("cycleId"), OptionalId(machineCycle.CycleId())},
            {QStringLiteral("description"), machineCycle.Description()}};
}

QJsonObject CycleGroupJson(const SequenceGroup& group)
{
    QJsonArray members;
    for (quint32 id : group.MachineCycleIds())
        members.append(qint64(id));
    return {{QStringLiteral("id"), qint64(group.Id())},
            {QStringLiteral("description"), group.Description()},
            {QStringLiteral("machineCycles"), members}};
}

QJsonObject MachineKeyJson(const PrgMachineKey& key)
{
    return {{QStringLiteral("id"), qint64(key.Id())},
            {QStringLiteral("function"), key.FunctionCode()},
            {QStringLiteral("cycleGroupId"), OptionalId(key.CycleGroupId())},
            {QStringLiteral("description"), key.Description()}};
}

void WriteMachineJson(JsonStream& out, const Machine& machine, const Verdicts& verdicts)
{
    const QJsonObject members{
        {QStringLiteral("id"), qint64(machine.Id())},
        {QStringLiteral("name"), machine.Name()},
        {QStringLiteral("description"), machine.Description()},
        {QStringLiteral("port"), machine.PortNumber()},
        {QStringLiteral("device"), QString::fromStdString(PortDevicePath(machine.PortNumber()))},
        {QStringLiteral("unit"), machine.UnitAddress()},
        {QStringLiteral("baudRate"), qint64(machine.BaudRate())},
        {QStringLiteral("cycleParameters"), CycleParametersJson(machine)},
    };
    // Cycles cannot use StreamedList, because each one needs the verdicts and streams its own
    // phases.
    const auto cycles = [&out, &machine, &verdicts] {
        out.BeginArray();
        for (const auto& cycle : machine.Cycles())
            WriteCycleJson(out, *cycle, verdicts);
        out.EndArray();
    };
    out.Object(members, {
        {QStringLiteral("cycles"), cycles},
        {QStringLiteral("machineCycles"), StreamedList(out, machine.MachineCycles(), MachineCycleJson)},
        {QStringLiteral("cycleGroups"), StreamedList(out, machine.CycleGroups(), CycleGroupJson)},
        {QStringLiteral("machineKeys"), StreamedList(out, machine.MachineKeys(), MachineKeyJson)},
    });
}

void AddTally(QJsonObject& object, const ProjectReport::Tally& tally)
{
    // Valid depends only on errors; warnings do not make a project invalid.
    object.insert(QStringLiteral("valid"), tally.cyclesWithError == 0);
    object.insert(QStringLiteral("cycles"), tally.cycles);
    object.insert(QStringLiteral("cyclesWithError"), tally.cyclesWithError);
    object.insert(QStringLiteral("warnings"), tally.warnings);
}

QString MachineHeading(const Machine& machine)
{
    const QString device = QString::fromStdString(PortDevicePath(machine.PortNumber()));
    // Example: "Machine 3: Mixer - COM7 (/dev/ttyUSB0), unit 1, 9600 baud". The device part is
    // left out when PortDevicePath gives nothing.
    return QStringLiteral("Machine %1: %2 - COM%3%4, unit %5, %6 baud")
        .arg(machine.Id())
        .arg(machine.Name())
        .arg(machine.PortNumber())
        .arg(device.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(device))
        .arg(machine.UnitAddress())
        .arg(machine.BaudRate());
}

void WriteVerdict(const Verdict& verdict, const QString& indent, const LineSink& write)
{
    if (!verdict.error.isEmpty())
        write(indent + QStringLiteral("Error: ") + verdict.error);
    for (const QString& warning : verdict.warnings)
        write(indent + QStringLiteral("Warning: ") + warning);
}

// A list as the list window shows it: its title, then its columns and rows
// in the model's own texts.
void WriteList(const ElementInterface& list, const QString& indent, const LineSink& write)
{
    const QList<quint32> ids = list.ElementIds();
    // A list without elements writes nothing, not even its title.
    if (ids.isEmpty())
        return;
    write(indent + list.ListTitle());
    // WriteTable asks for rows by index, and each row's cells are fetched by the element id at
    // that index.
    WriteTable(list.ColumnTitles(), ids.size(), [&](qsizetype row) { return list.RowCells(ids[row]); },
               indent + QStringLiteral("  "), write);
}

QString SummaryLine(const Project& project, const ProjectReport::Tally& tally)
{
    return QStringLiteral("%1: %2 cycle(s) checked, %3 with an error, %4 warning(s).")
        .arg(project.Title())
        .arg(tally.cycles)
        .arg(tally.cyclesWithError)
        .arg(tally.warnings);
}

// A machine whose speed factor was never set (0) has its speeds shown as the
// stored values: the numbers would otherwise be taken for real units.
void WriteFactorNote(const Machine& machine, const QString& indent, const LineSink& write)
{
    const CycleParameters& parameters = machine.CycleParams();
    // The note is written only when the factor is exactly zero.
    if (parameters.SpeedFactor() != 0.0f)
        return;
    write(indent + QStringLiteral("Note: the speed factor of machine %1 for %2 is 0, so its speeds are shown as "
                                  "the machine's own values, not in %2.")
                       .arg(machine.Id())
                       .arg(CycleParameters::SpeedUnitName(parameters.SpeedUnitValue()).toLower()));
}

// The machine serves one of its lists at a time; a report switches it for
// each list and leaves it as it found it.
class ListKindSwitch
{
public:
    // Remembers the kind served at construction and sets it back in the destructor, even when a
    // write throws.
    explicit ListKindSwitch(Machine& machine) : machine(machine), saved(machine.ListKind()) {}
    ~ListKindSwitch() { machine.SetListKind(saved); }
    ListKindSwitch(const ListKindSwitch&) = delete;
    ListKindSwitch& operator=(const ListKindSwitch&) = delete;

    const Machine& To(MachineList kind)
    {
        // Returns the same machine after switching, so each list must be fully written before the
        // next call to To.
        machine.SetListKind(kind);
        return machine;
    }

private:
    Machine& machine;
    const MachineList saved;
};

void WriteMachineInfo(Machine& machine, const Verdicts& verdicts, const LineSink& write)
{
    const QString speedUnit = machine.SpeedUnitSuffix().trimmed();
    write(MachineHeading(machine));
    // The stored times are divided by 50 and shown with two decimals; for example, 125 gives 2.50.
    write(QStringLiteral("  Speed %1: minimum %2, nominal %3, maximum %4; %5 s at most at maximum speed, "
                         "%6 s above nominal; %7 consecutive phases at limit speed")
              .arg(speedUnit)
              .arg(machine.CycleParams().FormatSpeed(machine.MinSpeed()))
              .arg(machine.CycleParams().FormatSpeed(machine.NominalSpeed()))
              .arg(machine.CycleParams().FormatSpeed(machine.MaxSpeed()))
              .arg(double(machine.MaxTimeAtMaxSpeed()) / 50.0, 0, 'f', 2)
              .arg(double(machine.MaxTimeAboveNominal()) / 50.0, 0, 'f', 2)
              .arg(machine.PhasesAtLimitSpeed()));
    WriteFactorNote(machine, QStringLiteral("  "), write);
    // The switch lasts until the function returns, when the machine's list kind is restored.
    ListKindSwitch lists(machine);
    // The cycle list comes first, then each cycle's own list and verdict, then the three other
    // machine lists.
    WriteList(lists.To(MachineList::Cycles), QStringLiteral("  "), write);
    for (const auto& cycle : machine.Cycles()) {
        write(QStringLiteral("  ") + cycle->Title() + QStringLiteral(" - ") + cycle->Description());
        WriteList(*cycle, QStringLiteral("    "), write);
        WriteVerdict(verdicts.Of(*cycle), QStringLiteral("    "), write);
    }
    for (MachineList kind : {MachineList::MachineCycles, MachineList::CycleGroups, MachineList::MachineKeys})
        WriteList(lists.To(kind), QStringLiteral("  "), write);
}

}  // namespace

ProjectReport::ProjectReport(Project& project)
    : project(project)
    , verdicts(std::make_unique<Verdicts>(project))
{
}

ProjectReport::~ProjectReport() = default;

const ProjectReport::Tally& ProjectReport::Counts() const
{
    return verdicts->Tally();
}

void ProjectReport::WriteInfoJson(JsonStream& json) const
{
    // "converted" is read from IsModified.
    QJsonObject members{
        {QStringLiteral("file"), project.FileName()},
        {QStringLiteral("title"), project.Title()},
        {QStringLiteral("converted"), project.IsModified()},
    };
    AddTally(members, verdicts->Tally());
    // The callback runs inside json.Object, after the members are written, so each machine is
    // streamed in place.
    const auto machines = [this, &json] {
        json.BeginArray();
        for (const auto& machine : project.Machines().Machines())
            WriteMachineJson(json, *machine, *verdicts);
        json.EndArray();
    };
    json.Object(members, {{QStringLiteral("machines"), machines}});
}

void ProjectReport::WriteCheckJson(JsonStream& json) const
{
    QJsonObject members{{QStringLiteral("file"), project.FileName()}};
    AddTally(members, verdicts->Tally());
    // Each check entry holds only the cycle's id and description plus its verdict.
    const auto cycleEntry = [this](const Sequence& cycle) {
        QJsonObject entry{{QStringLiteral("id"), qint64(cycle.Id())},
                          {QStringLiteral("description"), cycle.Description()}};
        AddVerdict(entry, verdicts->Of(cycle));
        return entry;
    };
    const auto machines = [&] {
        json.BeginArray();
        for (const auto& machine : project.Machines().Machines()) {
            // Each machine's object carries only its id and name, with its cycles streamed through
            // cycleEntry.
            json.Object({{QStringLiteral("id"), qint64(machine->Id())}, {QStringLiteral("name"), machine->Name()}},
                        {{QStringLiteral("cycles"), StreamedList(json, machine->Cycles(), cycleEntry)}});
        }
        json.EndArray();
    };
    json.Object(members, {{QStringLiteral("machines"), machines}});
}

void ProjectReport::WriteInfoText(const LineSink& write) const
{
    const auto& machines = project.Machines().Machines();
    write(QStringLiteral("Project %1: %2 machine(s)").arg(project.Title()).arg(machines.size()));
    for (const auto& machine : machines)
        WriteMachineInfo(*machine, *verdicts, write);
    write(SummaryLine(project, verdicts->Tally()));
}

void ProjectReport::WriteCheckText(const LineSink& write) const
{
    for (const auto& machine : project.Machines().Machines()) {
        write(QStringLiteral("Machine %1: %2").arg(machine->Id()).arg(machine->Name()));
        WriteFactorNote(*machine, QStringLiteral("  "), write);
        for (const auto& cycle : machine->Cycles()) {
            const Verdict& verdict = verdicts->Of(*cycle);
            // A cycle is marked OK only when it has neither an error nor a warning.
            const bool clean = verdict.error.isEmpty() && verdict.warnings.isEmpty();
            write(QStringLiteral("  %1%2").arg(cycle->Label(), clean ? QStringLiteral(": OK") : QString()));
            WriteVerdict(verdict, QStringLiteral("    "), write);
        }
    }
    write(SummaryLine(project, verdicts->Tally()));
}
