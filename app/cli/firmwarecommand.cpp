#include "commandhandlers.h"

#include "archive.h"
#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "fileaccess.h"
#include "comminterface.h"
#include "firmwaretask.h"
#include "machine.h"
#include "machinesession.h"

#include "IntelHex.h"


namespace {

const char* const kDone = "Action correctly executed";
// Firmware images of these machines are far smaller; anything bigger is not
// one of their files.
constexpr qint64 kLargestFirmwareFile = 16 * 1024 * 1024;

// A firmware download puts the machine into a mode it leaves only with a
// complete image, so the whole file is read and checked before the machine
// is touched. Returns the file's size in bytes.
qint64 CheckFirmwareFile(const QString& path)
{
    QByteArray text;
    QString reason;
    if (!FileAccess::ReadWhole(path, kLargestFirmwareFile, text, reason))
        throw FileFailure(QStringLiteral("The firmware file %1 could not be read: %2").arg(path, reason));
    if (text.isEmpty())
        throw FileFailure(QStringLiteral("The firmware file %1 is empty. Nothing was sent to the machine.").arg(path));
    const IntelHexTextCheck check = CheckIntelHexText(std::string_view(text.constData(), std::size_t(text.size())));
    if (!check.ok()) {
        const QString where = check.line > 0 ? QStringLiteral(" in line %1").arg(check.line) : QString();
        throw FileFailure(QStringLiteral("The firmware file %1 is not a valid Intel HEX file (%2%3). Nothing was sent to the machine.")
                              .arg(path, QLatin1String(IntelHexFaultText(check.fault)), where));
    }
    return text.size();
}

// Reads the firmware file line by line, as the machine is sent it; a blank
// line carries no record and is not sent.
class FirmwareLines
{
public:
    explicit FirmwareLines(const QString& path)
        : reader(path, Archive::Read)
    {
        if (!reader.Ok())
            throw FileFailure(QStringLiteral("The firmware file %1 could not be read: %2")
                                  .arg(path, FileErrorText(reader.ErrorMessage(), reader.ErrorReason())));
    }

    // The next line with its line end, or false at the end of the file.
    bool Next(QString& line, qint64& bytesRead)
    {
        while (!reader.AtEnd()) {
            if (!reader.ReadLine(line))
                return false;
            bytesRead += line.size();
            if (!line.trimmed().isEmpty())
                return true;
        }
        return false;
    }

    bool Failed() const { return !reader.Ok(); }
    QString Error() const { return reader.ErrorMessage(); }

private:
    Archive reader;
};

}  // namespace

int RunFirmware(const Invocation& invocation, CliContext& context)
{
    const QString path = invocation.arguments.at(0);
    const qint64 size = CheckFirmwareFile(path);
    FirmwareLines lines(path);

    const std::unique_ptr<Machine> machine = context.TargetMachine(invocation);
    const std::unique_ptr<MachineSession> session = context.Connect(*machine);
    FirmwareTask task(session->Thread(), session->Owner());
    ProgressDisplay progress(context.Out(), context.ProgressStyle());
    const QString label = QStringLiteral("Sending firmware...");
    qint64 bytesRead = 0;
    bool complete = false;
    task.SetMode(FirmwareTask::Start);
    const MachineSession::End end = session->Drive(task, [&] {
        if (!task.Result())
            return false;
        QString line;
        if (!lines.Next(line, bytesRead)) {
            complete = !lines.Failed();
            task.SetMode(FirmwareTask::Idle);
            return false;
        }
        progress.Show(label, bytesRead, size);
        task.SetLine(line);
        task.SetMode(FirmwareTask::SendLine);
        return true;
    });
    progress.Finish();
    if (end == MachineSession::End::Interrupted)
        throw RefusedFailure(QStringLiteral("The firmware update was stopped before its end: the machine has an incomplete image."));
    if (!task.Result())
        throw RefusedFailure(CommInterface::CommErrorMessage());
    if (!complete)
        throw FileFailure(QStringLiteral("The firmware file %1 could not be read to its end: %2").arg(path, lines.Error()));
    context.Out().Print(QLatin1String(kDone));
    return int(ExitCode::Success);
}
