/*
 * Reads a machine's status or alarms once and prints them as text or JSON, and sends the cycle
 * start, cycle stop and reset commands. Each command opens its own session on the target machine.
 * Reads drive a polling task for a single execution, while commands go through RunOnce with a
 * CommandTask. An interrupt or a link failure becomes a RefusedFailure, with wording that tells
 * the user what state the machine may be in.
 */
#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "commandtask.h"
#include "comminterface.h"
#include "jsonoutput.h"
#include "machine.h"
#include "machinereport.h"
#include "machinesession.h"
#include "recordtask.h"

namespace {

// The highest cycle number accepted by start; the usage text calls it the temporary cycle.
constexpr int kTemporarySlot = 255;
const char* const kDone = "Action correctly executed";

// Reads one record from the machine with its polling task, once.
template <typename Task>
void ReadOnce(Task& task, MachineSession& session)
{
    // The callback returns false, so Drive stops after the first execution instead of polling
    // again.
    if (session.Drive(task, [] { return false; }) == MachineSession::End::Interrupted)
        throw RefusedFailure(QStringLiteral("The machine was not read; nothing was changed on it."));
    if (!task.Result())
        throw RefusedFailure(CommInterface::CommErrorMessage());
}

// The defaults (cycle 0, every flag false) are what Reset passes.
int SendCommand(const Invocation& invocation, CliContext& context, CommandTask::Kind kind,
                int cycle = 0, bool start = false, bool stop = false, bool stopNow = false)
{
    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    auto task = std::make_unique<CommandTask>(session->Thread(), session->Owner(), kind);
    task->SetCycleCommand(cycle, start, stop, stopNow);
    // After a false result, an interrupt is told apart from a link failure, because the command
    // may already have reached the machine.
    if (!session->RunOnce(std::move(task))) {
        if (context.Interrupts().WasInterrupted())
            throw RefusedFailure(QStringLiteral("Whether the machine carried out the command is not known: "
                                                "check it with varenmix-cli status."));
        throw RefusedFailure(CommInterface::CommErrorMessage());
    }
    context.Out().Print(QLatin1String(kDone));
    return int(ExitCode::Success);
}

}  // namespace

int RunStatus(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    StatusTask task(session->Thread(), session->Owner());
    ReadOnce(task, *session);
    if (context.Json())
        context.Out().Print(JsonText(MachineReport::StatusJson(task.Data())));
    else
        for (const QString& line : MachineReport::StatusText(task.Data()))
            context.Out().Print(line);
    return int(ExitCode::Success);
}

int RunAlarms(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    AlarmTask task(session->Thread(), session->Owner());
    ReadOnce(task, *session);
    const MachineReport::ActiveFlags active = MachineReport::Active(task.Data());
    if (context.Json())
        context.Out().Print(JsonText(MachineReport::AlarmsJson(task.Data(), active)));
    else
        for (const QString& line : MachineReport::AlarmsText(active))
            context.Out().Print(line);
    // Exits with Refused when any alarm is active, so a script can test the exit code alone.
    return active.alarms.isEmpty() ? int(ExitCode::Success) : int(ExitCode::Refused);
}

int RunStart(const Invocation& invocation, CliContext& context)
{
    qint64 slot = 0;
    // Example: "7" gives slot 7, while "0" or "256" is a usage failure.
    if (!ParseNumber(invocation.arguments.at(0), 1, kTemporarySlot, slot))
        throw UsageFailure(QStringLiteral("The machine cycle to start must be a number from 1 to 254, or 255 for the temporary cycle."));
    return SendCommand(invocation, context, CommandTask::CycleCommand, int(slot), true);
}

int RunStop(const Invocation& invocation, CliContext& context)
{
    const bool now = invocation.Has("now");
    // With --now only stopNow is set; without it only stop is set. Neither sends a cycle number.
    return SendCommand(invocation, context, CommandTask::CycleCommand, 0, false, !now, now);
}

int RunReset(const Invocation& invocation, CliContext& context)
{
    return SendCommand(invocation, context, CommandTask::Reset);
}
