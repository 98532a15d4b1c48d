/*
 * Sends the messages of a message file to a machine, or receives the machine's messages into a
 * file. Each command loads or prepares a MachineTextContainer, opens a session on the target
 * machine and builds a MessageTransferTask over the container. It first asks the task for a query,
 * then lets RunMessages drive it. After the query the command's callback either starts the
 * transfer or refuses it; after that, every execution shows progress and re-arms the task until a
 * Done state is reached. Interrupts, link failures, refusals and file errors all end as thrown
 * failures.
 */
#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "comminterface.h"
#include "machine.h"
#include "machinesession.h"
#include "machinetextcontainer.h"
#include "messagetransfertask.h"
#include "modeltr.h"

#include <functional>

namespace {

const char* const kDone = "Action correctly executed";

// Where the messages window would ask before going on, the tool goes on only
// with --yes; otherwise it names the limit and sends nothing.
QString LimitRefusal(const char* question, int allowed, int wanted, const QString& howToGoOn)
{
    // Example: allowed 50 and wanted 80 give the translated question, then " 50/80. Nothing was
    // sent: " and the hint on how to go on.
    return ModelTr(question) + QString::asprintf(" %d/%d", allowed, wanted) + QStringLiteral(". Nothing was sent: ")
        + howToGoOn;
}

// Runs the message task to its end; `afterQuery` decides, once the machine's
// message information has come, whether and how the transfer goes on.
void RunMessages(MessageTransferTask& task, MachineSession& session, CliContext& context, const QString& label,
                 const std::function<bool()>& afterQuery)
{
    ProgressDisplay progress(context.Out(), context.ProgressStyle());
    // Runs on the main thread after each execution, and returning false ends Drive. A failed
    // result stops at once. The two query states leave the decision to afterQuery. The two Done
    // states show the last progress and stop. Any other state is a step in the middle and re-arms
    // the task.
    const MachineSession::End end = session.Drive(task, [&] {
        if (!task.Result())
            return false;
        switch (task.GetState()) {
        case MessageTransferTask::SendQueryDone:
        case MessageTransferTask::ReceiveQueryDone:
            return afterQuery();
        case MessageTransferTask::SendDone:
        case MessageTransferTask::ReceiveDone:
            progress.Show(label, task.Index(), task.Count());
            return false;
        default:
            progress.Show(label, task.Index(), task.Count());
            return true;
        }
    });
    // Closes an open bar line before any failure text is written.
    progress.Finish();
    // The interrupt is tested before the result, so a stopped run is reported as stopped rather
    // than as a link error.
    if (end == MachineSession::End::Interrupted)
        throw RefusedFailure(QStringLiteral("The transfer of the messages was stopped before its end."));
    // afterQuery only runs while Result is true, so a refusal it sets does not throw here; the
    // caller reports it.
    if (!task.Result())
        throw RefusedFailure(CommInterface::CommErrorMessage());
}

}  // namespace

int RunMessagesSend(const Invocation& invocation, CliContext& context)
{
    const QString path = invocation.arguments.at(0);
    MachineTextContainer container;
    container.SetFilePath(path);
    QString error;
    QString reason;
    if (!container.Load(error, &reason))
        throw FileFailure(QStringLiteral("The message file %1 could not be read: %2").arg(path, FileErrorText(error, reason)));
    // An empty file ends with success before any machine is connected.
    if (container.Count() == 0) {
        context.Out().Message(QStringLiteral("The message file %1 holds no messages: nothing was sent.").arg(path));
        return int(ExitCode::Success);
    }

    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    MessageTransferTask task(session->Thread(), session->Owner(), container);
    const bool goOn = invocation.Has("yes");
    QString refusal;
    // The query comes first, so the machine's allowed count and maximum length are known before
    // any message is sent.
    task.RequestSendQuery();
    RunMessages(task, *session, context, QStringLiteral("Sending messages..."), [&] {
        const int allowed = task.MachineCount();
        const int loaded = container.Count();
        // Example: 50 allowed and 80 loaded, without --yes, sets the refusal and stops the run
        // with nothing sent. With --yes, both checks are passed and the transfer starts.
        if (allowed < loaded && !goOn) {
            refusal = LimitRefusal(QT_TRANSLATE_NOOP("StringTable", "Number of allowed messages ="), allowed, loaded,
                                   QStringLiteral("give --yes to send the first %1 messages.").arg(allowed));
            return false;
        }
        if (task.MachineMaxLength() < container.Longest() && !goOn) {
            refusal = LimitRefusal(QT_TRANSLATE_NOOP("StringTable", "Max message length allowed ="),
                                   task.MachineMaxLength(), container.Longest(),
                                   QStringLiteral("give --yes to send the messages cut to %1 characters.")
                                       .arg(task.MachineMaxLength()));
            return false;
        }
        // Switches the task from the query to sending; returning true re-arms it.
        task.StartSending();
        return true;
    });
    // The refusal set in the callback is reported only after the run has ended.
    if (!refusal.isEmpty())
        throw RefusedFailure(refusal);
    context.Out().Print(QLatin1String(kDone));
    // Index is the task's position when the run ended, shown as the count sent.
    context.Out().Message(QStringLiteral("%1 message(s) sent.").arg(task.Index()));
    return int(ExitCode::Success);
}

int RunMessagesReceive(const Invocation& invocation, CliContext& context)
{
    const QString path = invocation.arguments.at(0);
    MachineTextContainer container;
    container.SetFilePath(path);

    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    MessageTransferTask task(session->Thread(), session->Owner(), container);
    // Receiving has no limits to check, so the callback always starts the transfer after the
    // query.
    task.RequestReceiveQuery();
    RunMessages(task, *session, context, QStringLiteral("Receiving messages..."), [&] {
        task.StartReceiving();
        return true;
    });

    QString error;
    QString reason;
    // The file is written only after the whole transfer. On failure, the count of messages
    // received but not saved is named.
    if (!container.Save(error, &reason))
        throw FileFailure(QStringLiteral("The message file %1 could not be written: %2 The %3 message(s) received were not saved.")
                              .arg(path, FileErrorText(error, reason))
                              .arg(container.Count()));
    context.Out().Print(QLatin1String(kDone));
    context.Out().Message(QStringLiteral("%1 message(s) saved to %2.").arg(container.Count()).arg(path));
    return int(ExitCode::Success);
}
