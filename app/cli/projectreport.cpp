#include "projectreport.h"

#include "machine.h"
#include "project.h"
#include "texttable.h"

#include "KovrinPlatform.h"

#include <QJsonArray>

#include <map>

namespace {

// The model's verdict on one cycle: its first error (empty when the cycle is
// acceptable) and its warnings.
struct Verdict {
    QString error;
    QStringList warnings;
};

}  // namespace

// The verdicts of every cycle of a project, each validated once.
class ProjectReport::Verdicts
{
public:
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
                ++tally.cycles;
                tally.cyclesWithError += verdict.error.isEmpty() ? 0 : 1;
                tally.warnings += int(verdict.warnings.size());
            }
        }
    }

    const Verdict& Of(const Sequence& cycle) const { return byCycle.at(&cycle); }
    const ProjectReport::Tally& Tally() const { return tally; }

private:
    std::map<const Sequence*, Verdict> byCycle;
    ProjectReport::Tally tally;
};

namespace {

using Verdicts = ProjectReport::Verdicts;

QJsonValue OptionalId(quint32 id)
{
    constexpr quint32 kNone = 4294967295u;
    return id == kNone ? QJsonValue() : QJsonValue(qint64(id));
}

template <typename Enum>
qint64 Code(Enum value)
{
    return qint64(static_cast<quint32>(value));
}

QJsonArray Texts(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

void AddVerdict(QJsonObject& object, const Verdict& verdict)
{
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

QJsonObject CycleJson(const Sequence& cycle, const Verdicts& verdicts)
{
    QJsonArray phases;
    for (const auto& phase : cycle.Phases())
        phases.append(PhaseJson(*phase));
    QJsonObject object{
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
        {QStringLiteral("phases"), phases},
    };
    AddVerdict(object, verdicts.Of(cycle));
    return object;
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

QJsonObject MachineJson(const Machine& machine, const Verdicts& verdicts)
{
    QJsonArray cycles, machineCycles, groups, keys;
    for (const auto& cycle : machine.Cycles())
        cycles.append(CycleJson(*cycle, verdicts));
    for (const auto& machineCycle : machine.MachineCycles())
        machineCycles.append(QJsonObject{{QStringLiteral("id"), machineCycle->Id()},
                                         {QStringLiteral("cycleId"), OptionalId(machineCycle->CycleId())},
                                         {QStringLiteral("description"), machineCycle->Description()}});
    for (const auto& group : machine.CycleGroups()) {
        QJsonArray members;
        for (quint32 id : group->MachineCycleIds())
            members.append(qint64(id));
        groups.append(QJsonObject{{QStringLiteral("id"), qint64(group->Id())},
                                  {QStringLiteral("description"), group->Description()},
                                  {QStringLiteral("machineCycles"), members}});
    }
    for (const auto& key : machine.MachineKeys())
        keys.append(QJsonObject{{QStringLiteral("id"), qint64(key->Id())},
                                {QStringLiteral("function"), key->FunctionCode()},
                                {QStringLiteral("cycleGroupId"), OptionalId(key->CycleGroupId())},
                                {QStringLiteral("description"), key->Description()}});
    return {
        {QStringLiteral("id"), qint64(machine.Id())},
        {QStringLiteral("name"), machine.Name()},
        {QStringLiteral("description"), machine.Description()},
        {QStringLiteral("port"), machine.PortNumber()},
        {QStringLiteral("device"), QString::fromStdString(PortDevicePath(machine.PortNumber()))},
        {QStringLiteral("unit"), machine.UnitAddress()},
        {QStringLiteral("baudRate"), qint64(machine.BaudRate())},
        {QStringLiteral("cycleParameters"), CycleParametersJson(machine)},
        {QStringLiteral("cycles"), cycles},
        {QStringLiteral("machineCycles"), machineCycles},
        {QStringLiteral("cycleGroups"), groups},
        {QStringLiteral("machineKeys"), keys},
    };
}

void AddTally(QJsonObject& object, const ProjectReport::Tally& tally)
{
    object.insert(QStringLiteral("valid"), tally.cyclesWithError == 0);
    object.insert(QStringLiteral("cycles"), tally.cycles);
    object.insert(QStringLiteral("cyclesWithError"), tally.cyclesWithError);
    object.insert(QStringLiteral("warnings"), tally.warnings);
}

QString MachineHeading(const Machine& machine)
{
    const QString device = QString::fromStdString(PortDevicePath(machine.PortNumber()));
    return QStringLiteral("Machine %1: %2 - COM%3%4, unit %5, %6 baud")
        .arg(machine.Id())
        .arg(machine.Name())
        .arg(machine.PortNumber())
        .arg(device.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(device))
        .arg(machine.UnitAddress())
        .arg(machine.BaudRate());
}

QStringList VerdictLines(const Verdict& verdict, const QString& indent)
{
    QStringList lines;
    if (!verdict.error.isEmpty())
        lines << indent + QStringLiteral("Error: ") + verdict.error;
    for (const QString& warning : verdict.warnings)
        lines << indent + QStringLiteral("Warning: ") + warning;
    return lines;
}

// A list of the machine as the list window shows it: its title, then its
// columns and rows in the model's own texts.
QStringList ListLines(ElementInterface& list, const QString& indent)
{
    const QList<quint32> ids = list.ElementIds();
    if (ids.isEmpty())
        return {};
    QList<QStringList> rows;
    for (quint32 id : ids)
        rows << list.RowCells(id);
    QStringList lines{indent + list.ListTitle()};
    lines << FormatTable(list.ColumnTitles(), rows, indent + QStringLiteral("  "));
    return lines;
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
QStringList FactorNote(const Machine& machine, const QString& indent)
{
    const CycleParameters& parameters = machine.CycleParams();
    if (parameters.SpeedFactor() != 0.0f)
        return {};
    return {indent + QStringLiteral("Note: the speed factor of machine %1 for %2 is 0, so its speeds are shown as "
                                    "the machine's own values, not in %2.")
                         .arg(machine.Id())
                         .arg(CycleParameters::SpeedUnitName(parameters.SpeedUnitValue()).toLower())};
}

QStringList MachineInfoLines(const Machine& listed, const Verdicts& verdicts)
{
    // The list kind is a view setting of the machine: a copy is switched.
    Machine machine(listed);
    const QString speedUnit = machine.SpeedUnitSuffix().trimmed();
    QStringList lines{MachineHeading(machine)};
    lines << QStringLiteral("  Speed %1: minimum %2, nominal %3, maximum %4; %5 s at most at maximum speed, "
                            "%6 s above nominal; %7 consecutive phases at limit speed")
                 .arg(speedUnit)
                 .arg(machine.CycleParams().FormatSpeed(machine.MinSpeed()))
                 .arg(machine.CycleParams().FormatSpeed(machine.NominalSpeed()))
                 .arg(machine.CycleParams().FormatSpeed(machine.MaxSpeed()))
                 .arg(double(machine.MaxTimeAtMaxSpeed()) / 50.0, 0, 'f', 2)
                 .arg(double(machine.MaxTimeAboveNominal()) / 50.0, 0, 'f', 2)
                 .arg(machine.PhasesAtLimitSpeed());
    lines << FactorNote(machine, QStringLiteral("  "));
    machine.SetListKind(MachineList::Cycles);
    lines << ListLines(machine, QStringLiteral("  "));
    // The verdicts belong to the listed cycles, the copy's are their twins.
    for (std::size_t i = 0; i < machine.Cycles().size(); ++i) {
        Sequence& cycle = *machine.Cycles()[i];
        lines << QStringLiteral("  ") + cycle.Title() + QStringLiteral(" - ") + cycle.Description();
        lines << ListLines(cycle, QStringLiteral("    "));
        lines << VerdictLines(verdicts.Of(*listed.Cycles()[i]), QStringLiteral("    "));
    }
    for (MachineList kind : {MachineList::MachineCycles, MachineList::CycleGroups, MachineList::MachineKeys}) {
        machine.SetListKind(kind);
        lines << ListLines(machine, QStringLiteral("  "));
    }
    return lines;
}

}  // namespace

ProjectReport::ProjectReport(const Project& project)
    : project(project)
    , verdicts(std::make_unique<Verdicts>(project))
{
}

ProjectReport::~ProjectReport() = default;

const ProjectReport::Tally& ProjectReport::Counts() const
{
    return verdicts->Tally();
}

QJsonObject ProjectReport::InfoJson() const
{
    QJsonArray machines;
    for (const auto& machine : project.Machines().Machines())
        machines.append(MachineJson(*machine, *verdicts));
    QJsonObject object{
        {QStringLiteral("file"), project.FileName()},
        {QStringLiteral("title"), project.Title()},
        {QStringLiteral("converted"), project.IsModified()},
        {QStringLiteral("machines"), machines},
    };
    AddTally(object, verdicts->Tally());
    return object;
}

QJsonObject ProjectReport::CheckJson() const
{
    QJsonArray machines;
    for (const auto& machine : project.Machines().Machines()) {
        QJsonArray cycles;
        for (const auto& cycle : machine->Cycles()) {
            QJsonObject entry{{QStringLiteral("id"), qint64(cycle->Id())},
                              {QStringLiteral("description"), cycle->Description()}};
            AddVerdict(entry, verdicts->Of(*cycle));
            cycles.append(entry);
        }
        machines.append(QJsonObject{{QStringLiteral("id"), qint64(machine->Id())},
                                    {QStringLiteral("name"), machine->Name()},
                                    {QStringLiteral("cycles"), cycles}});
    }
    QJsonObject object{{QStringLiteral("file"), project.FileName()}, {QStringLiteral("machines"), machines}};
    AddTally(object, verdicts->Tally());
    return object;
}

QStringList ProjectReport::InfoText() const
{
    const auto& machines = project.Machines().Machines();
    QStringList lines{QStringLiteral("Project %1: %2 machine(s)").arg(project.Title()).arg(machines.size())};
    for (const auto& machine : machines)
        lines << MachineInfoLines(*machine, *verdicts);
    lines << SummaryLine(project, verdicts->Tally());
    return lines;
}

QStringList ProjectReport::CheckText() const
{
    QStringList lines;
    for (const auto& machine : project.Machines().Machines()) {
        lines << QStringLiteral("Machine %1: %2").arg(machine->Id()).arg(machine->Name());
        lines << FactorNote(*machine, QStringLiteral("  "));
        for (const auto& cycle : machine->Cycles()) {
            const Verdict& verdict = verdicts->Of(*cycle);
            const bool clean = verdict.error.isEmpty() && verdict.warnings.isEmpty();
            lines << QStringLiteral("  %1%2").arg(cycle->Label(), clean ? QStringLiteral(": OK") : QString());
            lines << VerdictLines(verdict, QStringLiteral("    "));
        }
    }
    lines << SummaryLine(project, verdicts->Tally());
    return lines;
}

