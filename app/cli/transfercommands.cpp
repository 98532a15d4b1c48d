/*
 * Carries out the command-line transfers between a project's machine and the real one: comparing,
 * sending, receiving and sending one temporary cycle. Each command loads the project, picks the
 * machine, checks its arguments before context.Connect opens the port, and then drives one or more
 * TaskCommSequence transfers through RunTransfer, which turns an interrupted or failed transfer
 * into a RefusedFailure. Receives go through ReceiveMachine into a copy of the listed machine, so
 * only RunReceive changes the project, and only after a whole receive. Results are printed as text
 * messages or, for compare, as one JSON object.
 */
#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "comminterface.h"
#include "jsonoutput.h"
#include "machine.h"
#include "machinebackup.h"
#include "machinecomparison.h"
#include "machinesession.h"
#include "modelmath.h"
#include "programsettings.h"
#include "project.h"
#include "projectaccess.h"
#include "taskcommsequence.h"

#include <QJsonArray>
#include <QLocale>

#include <set>

namespace {

// The configuration code travels as general message 3 of the machine, whose
// display line is 16 characters wide.
constexpr int kConfigCodeMax = 16;
// Largest cycle id that --cycle accepts; ids start at 1.
constexpr quint32 kHighestId = 4294967294u;
// Longest total time that --total accepts, in ticks; the refusal message converts it back to
// seconds.
constexpr qint64 kLongestTotalTicks = 65534;

// Printed once a send, receive or temporary cycle has succeeded.
const char* const kDone = "Action correctly executed";

// Runs a prepared and started transfer to its end, showing each step.
void RunTransfer(TaskCommSequence& task, MachineSession& session, CliContext& context, const QString& whenStopped)
{
    // Each step is shown before it runs, labelled as the program labels it.
    ProgressDisplay progress(context.Out(), context.ProgressStyle());
    // label is captured by reference below, so the Finished state can redraw the last step's label
    // as complete.
    QString label = TaskCommSequence::StepText(task.GetState());
    progress.Show(label, 0, task.TotalSteps());
    // The callback runs while the session drives the task. It answers false once the task is
    // Finished and true otherwise, redrawing the bar as StepsDone of TotalSteps.
    const MachineSession::End end = session.Drive(task, [&] {
        const TaskCommSequence::State state = task.GetState();
        if (state == TaskCommSequence::Finished) {
            // The bar is filled only on success; a failed task leaves it at its last step.
            if (task.Result())
                progress.Show(label, 1, 1);
            return false;
        }
        label = TaskCommSequence::StepText(state);
        progress.Show(label, task.StepsDone(), task.TotalSteps());
        return true;
    });
    progress.Finish();
    // An interruption is reported before a failed result, with the caller's whenStopped telling
    // what the stop left behind.
    if (end == MachineSession::End::Interrupted)
        throw RefusedFailure(QStringLiteral("The transfer was stopped before its end: ") + whenStopped);
    if (!task.Result())
        throw RefusedFailure(CommInterface::CommErrorMessage());
}

// Reads --config-code. The text is not trimmed, so spaces count toward its length.
QString ConfigCode(const Invocation& invocation)
{
    const QString code = invocation.Value("config-code");
    if (code.size() > kConfigCodeMax)
        throw UsageFailure(QStringLiteral("Invalid value. Configuration code has to be shorter than 16 characters!"));
    if (code.isEmpty())
        throw UsageFailure(QStringLiteral("Invalid value. Empty configuration code!"));
    return code;
}

std::set<int> KeyFunctionCodes(const Project& project)
{
    // A set, so each key function code appears once and in ascending order, however many functions
    // share it.
    std::set<int> codes;
    for (const auto& function : project.Machines().KeyFunctions())
        codes.insert(function->Code());
    return codes;
}

quint16 TotalTicks(const Invocation& invocation)
{
    bool ok = false;
    // The C locale fixes the decimal point as "." whatever the user's locale, so "0,5" fails to
    // parse.
    const double seconds = QLocale::c().toDouble(invocation.Value("total").trimmed(), &ok);
    // The machine's own arithmetic: single precision, truncated.
    const qint64 ticks = ok ? ModelMath::Trunc(float(seconds) * ModelMath::TicksPerSecond, 0, kLongestTotalTicks + 1) : 0;
    // An unparsable value yields 0 ticks and is refused with the same message as a time below one
    // tick.
    if (ticks < 1 || ticks > kLongestTotalTicks)
        throw UsageFailure(QStringLiteral("The total time must be a number of seconds from 0.02 to %1.")
                               .arg(double(kLongestTotalTicks) / double(ModelMath::TicksPerSecond), 0, 'f', 2));
    // The range check above keeps the value within quint16.
    return quint16(ticks);
}

// A cycle the machine cannot hold would stop the send half way, with the
// machine partly written: it is refused before the port is opened.
void RefuseUnsendable(const Machine& machine, bool temporary, quint32 cycleId = 0)
{
    // SendRefusal answers an empty text when the machine, or its temporary cycle cycleId, can be
    // sent.
    const QString refusal = TaskCommSequence::SendRefusal(machine, temporary, cycleId);
    if (!refusal.isEmpty())
        throw RefusedFailure(refusal + QStringLiteral(" Nothing was sent."));
}

// Reads the machine into a copy of `listed`, changing nothing else.
Machine ReceiveMachine(const Project& project, const Machine& listed, MachineSession& session, CliContext& context,
                       const QString& whenStopped)
{
    // The task fills `received` only when the whole receive succeeded.
    Machine received(listed);
    // The task owns a fresh copy of listed as its source, while received is a separate copy that
    // it writes into.
    TaskCommSequence task(session.Thread(), session.Owner());
    task.SetTarget(&received);
    task.SetKeyFunctionCodes(KeyFunctionCodes(project));
    task.PrepareTransfer(std::make_unique<Machine>(listed), false);
    task.StartTransfer(false);
    // RunTransfer throws on interruption or failure, so received is returned only after a whole
    // receive.
    RunTransfer(task, session, context, whenStopped);
    return received;
}

// Shows the differences the machine holds; true when there are none.
bool ShowMachineDifferences(const std::vector<MachineDifference>& differences, CliContext& context)
{
    // In JSON mode, one object holds equal and every difference with its element, field, project
    // value and machine value, so a program reads the whole result from one document.
    if (context.Json()) {
        QJsonArray list;
        for (const MachineDifference& d : differences)
            list.append(QJsonObject{{QStringLiteral("element"), d.element}, {QStringLiteral("field"), d.field},
                                    {QStringLiteral("project"), d.ours}, {QStringLiteral("machine"), d.theirs}});
        context.Out().Print(JsonText(QJsonObject{{QStringLiteral("equal"), differences.empty()},
                                                 {QStringLiteral("differences"), list}}));
    } else {
        // In text mode, each difference is one line in its own wording.
        for (const MachineDifference& d : differences)
            context.Out().Print(d.Text());
    }
    return differences.empty();
}

}  // namespace

// Compares a project's machine with the machine on the port, only reading from it, and exits with
// Success when no field differs and Refused otherwise.
int RunCompare(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    const Machine& listed = ProjectAccess::ChosenMachine(*project, invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(listed);
    const Machine held = ReceiveMachine(*project, listed, *session, context, QStringLiteral("nothing was compared."));
    // The comparison takes the machine's held values as its basis and includes calibration only
    // with --calibration.
    const std::vector<MachineDifference> differences =
        CompareMachines(listed, held, {ComparisonBasis::AsHeld, invocation.Has("calibration")});
    if (ShowMachineDifferences(differences, context)) {
        // Messages are left out in JSON mode, so standard output holds only the JSON object.
        if (!context.Json())
            context.Out().Message(QStringLiteral("The machine holds machine %1 of the project.").arg(listed.Id()));
        return int(ExitCode::Success);
    }
    if (!context.Json())
        context.Out().Message(
            QStringLiteral("The machine differs from machine %1 of the project in %2 field(s); nothing was changed.")
                .arg(listed.Id())
                .arg(differences.size()));
    return int(ExitCode::Refused);
}

// Sends a project's machine, optionally with a new configuration code, a backup of what the send
// overwrites and a read-back check.
int RunSend(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    auto copy = std::make_unique<Machine>(ProjectAccess::ChosenMachine(*project, invocation));
    // The code is not kept in the project: it is sent only when given, and
    // otherwise the machine keeps the one it has.
    const bool withCode = invocation.Has("config-code");
    if (withCode)
        copy->SetConfigurationCode(ConfigCode(invocation));
    // The choice is recorded in the context's settings before any transfer is prepared.
    context.Settings().SetSendConfigCode(withCode);
    // Checked before Connect, so an unsendable machine never opens the port.
    RefuseUnsendable(*copy, false);

    const bool withCalibration = invocation.Has("calibration");
    // copy is moved into the task below. sent keeps the machine as sent, as the template for the
    // backup receive and for the verify comparison.
    const Machine sent(*copy);
    // Conflicting backup options are refused before the port is opened.
    if (invocation.Has("backup") && invocation.Has("no-backup"))
        throw UsageFailure(QStringLiteral("Choose either --backup or --no-backup."));
    const std::unique_ptr<MachineSession> session = context.Connect(*copy);
    if (invocation.Has("backup")) {
        // What the send overwrites is read and kept before the first write;
        // without a backup nothing is sent.
        const Machine held = ReceiveMachine(*project, sent, *session, context, QStringLiteral("nothing was sent."));
        // The number of backups kept comes from the program settings, or is the default when none
        // is stored.
        const QVariant kept = ProgramSettings::Read(QString::fromLatin1(ProgramSettings::kBackupsKept));
        const MachineBackup backup(MachineBackup::DefaultFolder(),
                                   kept.isValid() ? kept.toInt() : ProgramSettings::kBackupsKeptDefault);
        QString error;
        const QString path = backup.Save(held, QDateTime::currentDateTime(), error);
        // Save answers an empty path on failure and fills error, which the refusal quotes.
        if (path.isEmpty())
            throw RefusedFailure(QStringLiteral("The machine could not be backed up: %1 Nothing was sent.").arg(error));
        context.Out().Message(QStringLiteral("The machine as it was is kept in %1.").arg(path));
    }
    // A new task is built for the send after any backup receive has finished on the same session.
    TaskCommSequence task(session->Thread(), session->Owner());
    task.SetWithCalibration(withCalibration);
    task.PrepareTransfer(std::move(copy), false);
    task.StartTransfer(true);
    RunTransfer(task, *session, context, QStringLiteral("the machine keeps what was already written."));
    if (invocation.Has("verify")) {
        // What the send wrote is read back: a machine that kept something
        // else (a full memory, a value it corrected) fails the send.
        const Machine held = ReceiveMachine(*project, sent, *session, context,
                                            QStringLiteral("the send was not verified."));
        const std::vector<MachineDifference> differences =
            CompareMachines(sent, held, {ComparisonBasis::AsHeld, withCalibration});
        for (const MachineDifference& d : differences)
            context.Out().Message(d.Text());
        if (!differences.empty())
            throw RefusedFailure(QStringLiteral("The send was not verified: the machine differs from the project in "
                                                "%1 field(s).")
                                     .arg(differences.size()));
        context.Out().Message(QStringLiteral("Verified: the machine holds what was sent."));
    }
    context.Out().Print(QLatin1String(kDone));
    return int(ExitCode::Success);
}

// Reads a machine into the project and saves it to --output, or over the project file when no
// output is given.
int RunReceive(const Invocation& invocation, CliContext& context)
{
    const QString path = invocation.arguments.at(0);
    const std::unique_ptr<Project> project = ProjectAccess::Load(path, context.Out());
    const Machine& listed = ProjectAccess::ChosenMachine(*project, invocation);
    const QString output = invocation.Has("output") ? invocation.Value("output") : path;

    const std::unique_ptr<MachineSession> session = context.Connect(listed);
    const Machine received = ReceiveMachine(*project, listed, *session, context, QStringLiteral("the project was not changed."));

    // The machine with the listed id is replaced only after the receive succeeded, since
    // ReceiveMachine throws otherwise.
    project->Machines().ReplaceMachine(listed.Id(), received);
    ProjectAccess::Save(*project, output);
    context.Out().Print(QLatin1String(kDone));
    context.Out().Message(QStringLiteral("Received %1 cycle(s) and %2 key(s) into machine %3; the project was saved to %4.")
                              .arg(received.Cycles().size())
                              .arg(received.MachineKeys().size())
                              .arg(received.Id())
                              .arg(output));
    return int(ExitCode::Success);
}

// Sends one cycle of a project's machine as a temporary cycle, optionally with a new total time,
// without changing the project.
int RunTemporaryCycle(const Invocation& invocation, CliContext& context)
{
    // --cycle is required, and this is checked before the project is loaded.
    if (!invocation.Has("cycle"))
        throw UsageFailure(QStringLiteral("Choose the cycle to send with --cycle ID."));
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    auto copy = std::make_unique<Machine>(ProjectAccess::ChosenMachine(*project, invocation));
    // The id is asked for in the range 1 to kHighestId.
    const quint32 cycleId = quint32(invocation.Number("cycle", 1, kHighestId, QStringLiteral("cycle id")));
    // The cycle is looked up in the copy, so the edit below changes only what is sent.
    const Sequence* cycle = copy->FindCycle(cycleId);
    if (!cycle)
        throw UsageFailure(QStringLiteral("Machine %1 has no cycle with id %2.").arg(copy->Id()).arg(cycleId));

    if (invocation.Has("total")) {
        // The new total time is tried on a copy of the cycle: a time the
        // cycle's own rules refuse sends nothing.
        Sequence edited(*cycle);
        edited.SetTotalTime(TotalTicks(invocation));
        QString error;
        QStringList warnings;
        edited.Check(error, warnings);
        if (!error.isEmpty())
            throw RefusedFailure(QStringLiteral("%1: %2 Nothing was sent.").arg(cycle->Title(), error));
        // Warnings do not stop the send; each is shown with the cycle's title.
        for (const QString& warning : warnings)
            context.Out().Message(QStringLiteral("%1: %2").arg(cycle->Title(), warning));
        copy->ReplaceCycle(cycleId, edited);
    }
    // Checked after the edit, so the cycle is judged with its new total time.
    RefuseUnsendable(*copy, true, cycleId);

    const std::unique_ptr<MachineSession> session = context.Connect(*copy);
    TaskCommSequence task(session->Thread(), session->Owner());
    // Prepared with the same temporary flag and cycle id that RefuseUnsendable was asked about.
    task.PrepareTransfer(std::move(copy), true, cycleId);
    task.StartTransfer(true);
    RunTransfer(task, *session, context, QStringLiteral("the temporary cycle on the machine may be incomplete."));
    context.Out().Print(QLatin1String(kDone));
    return int(ExitCode::Success);
}
