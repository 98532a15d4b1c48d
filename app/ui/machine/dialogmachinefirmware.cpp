/*
 * Drives a firmware update of the current machine from an Intel HEX file through a FirmwareTask.
 * StartSend checks the port, the file and the user's consent, then keeps the checked image and
 * puts the task in Start mode. Each later UpdateDisplay call reads the task's result. It then
 * either hands the task the next record in SendLine mode or, after the last line, ends the update
 * and shows the time taken. The image, nextLine and clock are the state these steps share.
 * EndUpdate resets that state and gives the controls back.
 */
#include "machine/dialogmachinefirmware.h"

#include "cthreadcomm.h"
#include "firmwareimage.h"
#include "firmwaretask.h"

#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "machine/transfertext.h"

CDialogMachineFirmware::CDialogMachineFirmware(CThreadComm& thread, QWidget* parent)
    : CDialogMachineText(thread, MachineWindow::MachineFirmware, QStringLiteral("CDialogMachineFirmware"), parent)
    , task(StartTask<FirmwareTask>())
{
    setWindowTitle(Title());
    SetSendPath(InitialPath());
}

// The task leaves the thread (an execution in progress completing first) in
// the base's destructor; it holds its own copy of the line it sends.
CDialogMachineFirmware::~CDialogMachineFirmware() = default;

QString CDialogMachineFirmware::Title() const
{
    return StringTable::tr("Machine firmware management");
}

QString CDialogMachineFirmware::FilePattern() const
{
    return QStringLiteral("*.hex");
}

QString CDialogMachineFirmware::FileFilter() const
{
    return StringTable::tr("Intel hexadecimal file (*.hex)");
}

bool CDialogMachineFirmware::IsTransferRunning() const
{
    return task.GetMode() != FirmwareTask::Idle;
}

bool CDialogMachineFirmware::MaySelect() const
{
    return !IsTransferRunning();
}

bool CDialogMachineFirmware::AskStopTransfer()
{
    return AskQuestion(this, windowTitle(), StringTable::tr("Are you sure you want to stop sending machine firmware?"),
                       QMessageBox::Yes, QMessageBox::No)
        == QMessageBox::Yes;
}

void CDialogMachineFirmware::StartSend()
{
    const QString path = SendPath();
    if (path.isEmpty()) {
        ShowWarning(this, windowTitle(), StringTable::tr("Select a valid file!"));
        return;
    }
    // A second start while an update runs does nothing.
    if (IsTransferRunning())
        return;
    if (!Thread().IsPortOpen()) {
        ShowCommError();
        return;
    }
    // Checked before the machine is touched: once started, the machine waits
    // in download mode for an image that a bad file could never complete.
    auto checked = std::make_unique<FirmwareImage>(path);
    if (!CheckImage(*checked))
        return;
    if (AskQuestion(this, windowTitle(), StringTable::tr("Are you sure you want to update machine firmware?"),
                    QMessageBox::Yes, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    image = std::move(checked);
    // Every update starts again from the first line.
    nextLine = 0;
    SetProgressText(QString());
    SetTransferControlsEnabled(false);
    task.SetMode(FirmwareTask::Start);
}

bool CDialogMachineFirmware::CheckImage(const FirmwareImage& checked)
{
    QString why;
    switch (checked.GetFault()) {
    case FirmwareImage::Fault::None:
        return true;
    case FirmwareImage::Fault::Unreadable:
        why = StringTable::tr("The file cannot be read: %1").arg(checked.FaultText());
        break;
    case FirmwareImage::Fault::Empty:
        why = StringTable::tr("The file is empty!");
        break;
    case FirmwareImage::Fault::NotIntelHex:
        why = checked.FaultLine() > 0
            ? StringTable::tr("Error in line") + QLatin1Char(' ') + QString::number(checked.FaultLine())
                + QLatin1String(": ") + checked.FaultText()
            : StringTable::tr("The file is not an Intel hexadecimal file: %1").arg(checked.FaultText());
        break;
    }
    ShowWarning(this, windowTitle(),
                why + QLatin1Char('\n') + StringTable::tr("Nothing has been sent to the machine."));
    return false;
}

void CDialogMachineFirmware::UpdateDisplay()
{
    const FirmwareTask::Mode mode = task.GetMode();
    // Nothing happens while idle or after EndUpdate has dropped the image.
    if (mode == FirmwareTask::Idle || !image)
        return;
    // A failed execution, whether of the start command or of a line, ends the update before the
    // error is shown.
    if (!task.Result()) {
        EndUpdate();
        ShowCommError();
        return;
    }
    // On the start command's good result, the bar's range becomes the image size in bytes and the
    // clock starts, so the time shown leaves out the check and the question.
    if (mode == FirmwareTask::Start) {
        SetProgressRange(int(image->Size()));
        SetProgress(0);
        clock.start();
    }
    const auto& lines = image->Lines();
    // nextLine counts the lines handed so far. Once it reaches the count, the last line's result
    // was good and the update is complete.
    if (nextLine < lines.size()) {
        HandNextLine();
        return;
    }
    // The time is read before EndUpdate clears the progress display.
    const qint64 took = clock.elapsed();
    EndUpdate();
    SetProgressText(StringTable::tr("Firmware updated in %1").arg(TransferText::Duration(took)));
    ShowInformation(this, windowTitle(), StringTable::tr("Action correctly executed"));
}

void CDialogMachineFirmware::HandNextLine()
{
    const auto& lines = image->Lines();
    // The bytes of the lines the machine has taken.
    const qint64 sent = nextLine > 0 ? lines[nextLine - 1].end : 0;
    // The post-increment leaves nextLine naming the line after the one handed now.
    const FirmwareImage::Line& line = lines[nextLine++];
    SetProgress(int(line.end));
    SetProgressText(TransferText::BytesProgress(sent, image->Size(), clock.elapsed()));
    // The record is set before the mode that asks for it to be sent.
    task.SetLine(line.record);
    task.SetMode(FirmwareTask::SendLine);
}

void CDialogMachineFirmware::EndUpdate()
{
    // Idle first makes IsTransferRunning false, and dropping the image makes later UpdateDisplay
    // calls return early.
    task.SetMode(FirmwareTask::Idle);
    image.reset();
    SetProgress(0);
    SetProgressText(QString());
    SetTransferControlsEnabled(true);
}

// The lines must not go on to another machine: a change of the current
// machine ends the update.
void CDialogMachineFirmware::SlotNewCurrentMachine()
{
    // Only a running update is ended and warned about; the base handling runs in either case.
    if (IsTransferRunning()) {
        EndUpdate();
        ShowWarning(this, windowTitle(),
                    StringTable::tr("The current machine has changed: the firmware update was stopped."));
    }
    CDialogMachineText::SlotNewCurrentMachine();
}
