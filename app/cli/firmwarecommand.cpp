#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "comminterface.h"
#include "firmwareimage.h"
#include "firmwaretask.h"
#include "machine.h"
#include "machinesession.h"

#include "CMixerCommand.h"

namespace {

const char* const kDone = "Action correctly executed";

// The image is read and checked whole before the machine is touched; a file
// that is not a complete image ends the command here.
void RefuseUnsendable(const FirmwareImage& image, const QString& path)
{
    switch (image.GetFault()) {
    case FirmwareImage::Fault::None:
        return;
    case FirmwareImage::Fault::Unreadable:
        throw FileFailure(QStringLiteral("The firmware file %1 could not be read: %2").arg(path, image.FaultText()));
    case FirmwareImage::Fault::Empty:
        throw FileFailure(QStringLiteral("The firmware file %1 is empty. Nothing was sent to the machine.").arg(path));
    case FirmwareImage::Fault::NotIntelHex:
        const QString where = image.FaultLine() > 0 ? QStringLiteral(" in line %1").arg(image.FaultLine()) : QString();
        throw FileFailure(QStringLiteral("The firmware file %1 is not a valid Intel HEX file (%2%3). Nothing was sent to the machine.")
                              .arg(path, image.FaultText(), where));
    }
}

// What the machine holds after an update that ended early. Until the start
// command is answered the machine has not left its program, and until a
// line is acknowledged nothing of the image is written: saying "incomplete
// image" then would send the technician after a fault that is not there.
QString StoppedEarly(const FirmwareTask& task, int linesWritten)
{
    if (linesWritten > 0)
        return QStringLiteral("The firmware update was stopped before its end: the machine has an incomplete image.");
    if (task.GetMode() == FirmwareTask::Start && !task.Result())
        return QStringLiteral("The firmware update was stopped before the machine answered its start: nothing was written to the machine.");
    return QStringLiteral("The firmware update was stopped before its first line: the machine is waiting in download mode, and nothing was written to it.");
}

QString StartFailed()
{
    const QString why = CommInterface::LastResult() == PROT_NO_REPONSE
        ? QStringLiteral("The machine did not answer the start of the download: nothing was written to it.")
        : QStringLiteral("The machine refused the start of the download: nothing was written to it.");
    return CommInterface::CommErrorMessage() + QLatin1Char('\n') + why;
}

}  // namespace

int RunFirmware(const Invocation& invocation, CliContext& context)
{
    const QString path = invocation.arguments.at(0);
    const FirmwareImage image(path);
    RefuseUnsendable(image, path);

    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    FirmwareTask task(session->Thread(), session->Owner());
    ProgressDisplay progress(context.Out(), context.ProgressStyle());
    const QString label = QStringLiteral("Sending firmware...");
    const auto& lines = image.Lines();
    std::size_t next = 0;
    int linesWritten = 0;
    task.SetMode(FirmwareTask::Start);
    const MachineSession::End end = session->Drive(task, [&] {
        if (!task.Result())
            return false;
        if (task.GetMode() == FirmwareTask::SendLine)
            ++linesWritten;
        if (next == lines.size()) {
            task.SetMode(FirmwareTask::Idle);
            return false;
        }
        progress.Show(label, lines[next].end, image.Size());
        task.SetLine(lines[next++].record);
        task.SetMode(FirmwareTask::SendLine);
        return true;
    });
    progress.Finish();
    // An execution in progress when the run was stopped has completed, but
    // was not looked at: a line it sent successfully is written too. (A task
    // still armed never ran again; its result is the one already counted.)
    if (end == MachineSession::End::Interrupted) {
        if (!task.IsRequested() && task.GetMode() == FirmwareTask::SendLine && task.Result())
            ++linesWritten;
        throw RefusedFailure(StoppedEarly(task, linesWritten));
    }
    if (!task.Result())
        throw RefusedFailure(task.GetMode() == FirmwareTask::Start ? StartFailed() : CommInterface::CommErrorMessage());
    context.Out().Print(QLatin1String(kDone));
    return int(ExitCode::Success);
}
