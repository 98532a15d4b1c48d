/*
 * Drives a MessageTransferJob through its states to copy the machine's messages between a file and
 * the machine. StartSend loads the file and StartReceive clears the container; each then disables
 * the controls and asks the job to query the machine. UpdateDisplay reacts to the job's state.
 * After a query it starts the transfer, during it it moves the progress bar, and at the end it
 * calls Finish. Finish saves received messages and reports the outcome. The dialog reads and fills
 * the container the job holds, before the transfer starts and once it has ended.
 */
#include "machine/dialogmachinetextex.h"

#include "cthreadcomm.h"
#include "machine/messagetransferjob.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "machine/transfertext.h"

#include <algorithm>

// messages is bound from job, which works only because job is declared before it in the class;
// reordering the two members would call Messages() on a job not yet built.
CDialogMachineTextEx::CDialogMachineTextEx(CThreadComm& thread, QWidget* parent)
    : CDialogMachineText(thread, MachineWindow::MachineText, QStringLiteral("CDialogMachineTextEx"), parent)
    , job(StartTask<MessageTransferJob>())
    , messages(job.Messages())
{
    setWindowTitle(Title());
    SetSendPath(InitialPath());
    SetReceivePath(InitialPath());
}

CDialogMachineTextEx::~CDialogMachineTextEx() = default;

QString CDialogMachineTextEx::Title() const
{
    return StringTable::tr("Machine messages management");
}

QString CDialogMachineTextEx::FilePattern() const
{
    return QStringLiteral("*.txt");
}

QString CDialogMachineTextEx::FileFilter() const
{
    return StringTable::tr("Text file (*.txt)");
}

// The checks run in this order. An empty path warns the user, a busy job refuses silently so a
// second click during a transfer does nothing, and a closed port shows the communication error.
bool CDialogMachineTextEx::MayStart(const QString& path)
{
    if (path.isEmpty()) {
        ShowWarning(this, windowTitle(), StringTable::tr("Select a valid file!"));
        return false;
    }
    if (job.IsBusy())
        return false;
    if (!Thread().IsPortOpen()) {
        ShowCommError();
        return false;
    }
    return true;
}

void CDialogMachineTextEx::StartSend()
{
    if (!MayStart(SendPath()))
        return;
    messages.SetFilePath(SendPath());
    QString error;
    if (!messages.Load(error)) {
        ShowWarning(this, windowTitle(), error);
        return;
    }
    const int loaded = messages.Count();
    const QString question = StringTable::tr("Number of available messages =") + QString::number(loaded)
        + QLatin1String(". ") + StringTable::tr("Overwrite messages already present on the machine?");
    if (AskQuestion(this, windowTitle(), question, QMessageBox::Ok, QMessageBox::Cancel) != QMessageBox::Ok
        || loaded == 0)
        return;
    // The controls stay disabled until EndTransfer, whether the transfer succeeds, fails or the
    // user refuses a limit.
    SetTransferControlsEnabled(false);
    // The answer comes back as SendQueryDone in UpdateDisplay, which then checks the machine's
    // limits in BeginSending.
    job.RequestSendQuery();
}

void CDialogMachineTextEx::StartReceive()
{
    if (!MayStart(ReceivePath()))
        return;
    messages.SetFilePath(ReceivePath());
    // Emptied first so that the messages read from the machine do not mix with those of an earlier
    // load.
    messages.Clear();
    SetTransferControlsEnabled(false);
    job.RequestReceiveQuery();
}

void CDialogMachineTextEx::UpdateDisplay()
{
    switch (job.GetState()) {
    case MessageTransferTask::SendQueryDone:
        BeginSending();
        return;
    case MessageTransferTask::ReceiveQueryDone:
        // The bar's range must be known before receiving starts, so it is taken from the queried
        // machine count here.
        SetProgressRange(job.MachineCount());
        job.StartReceiving();
        ShowStep();
        return;
    case MessageTransferTask::Sending:
    case MessageTransferTask::Receiving:
        ShowStep();
        return;
    case MessageTransferTask::SendDone:
    case MessageTransferTask::ReceiveDone:
        // Only a receive has something to save, so Finish is told which transfer ended.
        Finish(job.GetState() == MessageTransferTask::ReceiveDone);
        return;
    default:
        return;
    }
}

bool CDialogMachineTextEx::AcceptLimit(const char* what, int allowed, int wanted)
{
    // The text is translated here at run time; callers mark it with QT_TRANSLATE_NOOP so it is
    // collected in the StringTable context. With allowed 50 and wanted 60 the question reads
    // "Number of allowed messages = 50/60. Continue anyway?".
    const QString question = StringTable::tr(what) + QString::asprintf(" %d/%d", allowed, wanted)
        + QLatin1String(". ") + StringTable::tr("Continue anyway?");
    return AskQuestion(this, windowTitle(), question, QMessageBox::Ok, QMessageBox::Cancel) == QMessageBox::Ok;
}

void CDialogMachineTextEx::BeginSending()
{
    const int loaded = messages.Count();
    const int allowed = job.MachineCount();
    // For example, a machine allowing 100 messages and a file with 120 asks the user. If accepted,
    // the bar spans min(100, 120) = 100 steps; if refused, the controls come back and nothing is
    // sent.
    if (allowed < loaded && !AcceptLimit(QT_TRANSLATE_NOOP("StringTable", "Number of allowed messages ="), allowed, loaded)) {
        EndTransfer();
        return;
    }
    if (job.MachineMaxLength() < messages.Longest()
        && !AcceptLimit(QT_TRANSLATE_NOOP("StringTable", "Max message length allowed ="), job.MachineMaxLength(),
                        messages.Longest())) {
        EndTransfer();
        return;
    }
    SetProgressRange(std::min(allowed, loaded));
    job.StartSending();
    ShowStep();
}

void CDialogMachineTextEx::ShowStep()
{
    // The bar and the text both follow the job's index, giving for instance "3 of 15".
    SetProgress(job.Index());
    SetProgressText(TransferText::ItemsProgress(job.Index(), job.Count()));
}

void CDialogMachineTextEx::Finish(bool received)
{
    // The result is read before EndTransfer resets the controls, so a failure is reported after
    // the window is usable again.
    const bool ok = job.Result();
    EndTransfer();
    if (!ok) {
        ShowCommError();
        return;
    }
    if (received) {
        QString error;
        QString reason;
        if (!messages.Save(error, &reason)) {
            // The reason is appended in parentheses only when Save gave one.
            ShowWarning(this, windowTitle(), reason.isEmpty() ? error : error + QStringLiteral(" (%1)").arg(reason));
            return;
        }
    }
    ShowInformation(this, windowTitle(), StringTable::tr("Action correctly executed"));
}

void CDialogMachineTextEx::EndTransfer()
{
    SetProgress(0);
    SetProgressText(QString());
    SetTransferControlsEnabled(true);
}
