/*
 * Builds the per-run context that every command handler uses and turns the machine options of the
 * command line into a Machine. The constructor reads the global flags once and applies --demo to
 * the private settings. TargetMachine takes a machine either from a project or from --port, --unit
 * and --baud, and rejects mixed or incomplete forms as usage failures. Connect opens a
 * MachineSession on that machine; the session shares the context's interrupt watcher and, with
 * --trace, gets a link trace.
 */
#include "clicontext.h"

#include "clifailure.h"
#include "commandline.h"
#include "linktrace.h"
#include "machine.h"
#include "machinesession.h"
#include "project.h"
#include "projectaccess.h"

namespace {

// The unit addresses the machine's frames can carry.
constexpr qint64 kHighestUnit = 99;
// The highest COM number that --port accepts; it fits the quint8 the machine stores.
constexpr qint64 kHighestPort = 255;

// The baud index of the machine whose rate is `rate`; the machine keeps an
// index into its own table of rates.
quint32 BaudIndexFor(qint64 rate)
{
    // Tries the indices 0 to 31 on a scratch Machine. An index counts only if it reads back
    // unchanged, so an index that the machine clamps or maps elsewhere is never returned, even
    // when its rate matches.
    Machine probe;
    for (quint32 index = 0; index < 32; ++index) {
        probe.SetBaudIndex(index);
        if (probe.BaudRate() == rate && probe.BaudIndex() == index)
            return index;
    }
    // When no index matches, the error lists each known rate once, in index order.
    QStringList rates;
    for (quint32 index = 0; index < 32; ++index) {
        probe.SetBaudIndex(index);
        const QString text = QString::number(probe.BaudRate());
        if (!rates.contains(text))
            rates << text;
    }
    throw UsageFailure(QStringLiteral("The machine cannot talk at %1 baud; it knows %2.").arg(rate).arg(rates.join(QStringLiteral(", "))));
}

std::unique_ptr<Machine> PortMachine(const Invocation& invocation)
{
    // Starts from a default Machine, so a missing --unit or --baud keeps the default that the
    // help's port line shows.
    auto machine = std::make_unique<Machine>();
    if (invocation.Has("port"))
        machine->SetPortNumber(quint8(invocation.Number("port", 1, kHighestPort, QStringLiteral("port number"))));
    if (invocation.Has("unit"))
        machine->SetUnitAddress(quint8(invocation.Number("unit", 0, kHighestUnit, QStringLiteral("unit address"))));
    if (invocation.Has("baud"))
        machine->SetBaudIndex(BaudIndexFor(invocation.Number("baud", 1, 10000000, QStringLiteral("baud rate"))));
    return machine;
}

}  // namespace

CliContext::CliContext(const Invocation& invocation)
    : demo(invocation.Has("demo"))
    , json(invocation.Has("json"))
    , quiet(invocation.Has("quiet"))
    , trace(invocation.Has("trace"))
{
    // Overrides the demo mode that CliSettings forced off, so only --demo turns it on.
    settings.SetDemoMode(demo);
}

CliContext::~CliContext() = default;

ProgressDisplay::Style CliContext::ProgressStyle() const
{
    const ProgressDisplay::Style style = ProgressDisplay::StyleFor(console, quiet);
    // A bar redrawn in place would be torn by the trace's lines.
    return trace && style == ProgressDisplay::Style::Bar ? ProgressDisplay::Style::Lines : style;
}

std::unique_ptr<Machine> CliContext::TargetMachine(const Invocation& invocation) const
{
    const bool byProject = invocation.Has("project");
    // --unit or --baud on its own also counts as naming by port, so either of them conflicts with
    // --project.
    const bool byPort = invocation.Has("port") || invocation.Has("unit") || invocation.Has("baud");
    if (byProject && byPort)
        throw UsageFailure(QStringLiteral("Name the machine either by --project FILE or by --port N, not both."));
    if (invocation.Has("machine") && !byProject)
        throw UsageFailure(QStringLiteral("--machine ID chooses a machine of a project: give the project with --project FILE."));
    if (byProject) {
        const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.Value("project"), console);
        auto machine = std::make_unique<Machine>(ProjectAccess::ChosenMachine(*project, invocation));
        // The project goes away here; the copy must not point into it.
        machine->SetContainer(nullptr);
        return machine;
    }
    if (invocation.Has("unit") || invocation.Has("baud")) {
        if (!invocation.Has("port"))
            throw UsageFailure(QStringLiteral("--unit and --baud belong to a port: give it with --port N."));
    }
    // In demo mode with no machine option, the default Machine from PortMachine is used.
    if (!invocation.Has("port") && !demo)
        throw UsageFailure(QStringLiteral("Name the machine with --project FILE [--machine ID] or with --port N [--unit U]."));
    return PortMachine(invocation);
}

std::unique_ptr<MachineSession> CliContext::Connect(const Machine& machine)
{
    // The session shares the context's interrupt watcher, so a signal that stops the exchange is
    // the one RunCommand reports.
    return std::make_unique<MachineSession>(machine, interrupts,
                                            trace ? std::make_shared<LinkTrace>(console) : nullptr);
}
