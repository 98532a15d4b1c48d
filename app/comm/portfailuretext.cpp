/*
 * Picks one translated sentence for a failed port open. A refused unit address comes first;
 * otherwise the failure's problem decides, with a generic sentence when no problem is recorded.
 */
#include "portfailuretext.h"

#include "CMixerCommand.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// The messages are the program's, in its one context "StringTable", where
// lupdate finds them through StringTable::tr.
class StringTable
{
    // Gives the class a static tr in the context "StringTable".
    Q_DECLARE_TR_FUNCTIONS(StringTable)
};

QString Path(const std::string& path)
{
    return QString::fromStdString(path);
}

// "COM3 (/dev/ttyUSB0)": the number the user chose and the device it leads
// to, links followed.
QString PortAndDevice(int port, const PortOpenFailure& failure)
{
    // The device path is preferred; the port path stands in when no device path was recorded.
    const std::string& device = failure.devicePath.empty() ? failure.portPath : failure.devicePath;
    return QStringLiteral("COM%1 (%2)").arg(port).arg(Path(device));
}

// What a COM number that leads nowhere resolved to, the link included.
QString MissingDevice(int port, const PortOpenFailure& failure)
{
    // No port path at all means the COM number resolved to nothing.
    if (failure.portPath.empty())
        return StringTable::tr("COM%1 names no device on this system: only COM1 to COM96 have a device of their "
                               "own, any other number needs an entry COM%1 in the port folder.")
            .arg(port);
    // An empty device path, or one equal to the port path, means no link was followed, so only one
    // path is named.
    if (failure.devicePath.empty() || failure.devicePath == failure.portPath)
        return StringTable::tr("COM%1 resolves to %2, which does not exist.").arg(port).arg(Path(failure.portPath));
    return StringTable::tr("COM%1 resolves to %2, a link to %3, which does not exist.")
        .arg(port)
        .arg(Path(failure.portPath), Path(failure.devicePath));
}

}  // namespace

QString PortFailureText(int port, int unit, bool unitRefused, const PortOpenFailure& failure)
{
    // The failure is not consulted here, since no port was tried.
    if (unitRefused)
        return StringTable::tr("The unit address %1 cannot be used: a machine's unit address is 0 to 99.").arg(unit);
    switch (failure.problem) {
    case PortOpenProblem::Busy:
        return StringTable::tr("%1 is busy: another program holds it.").arg(PortAndDevice(port, failure));
    case PortOpenProblem::PermissionDenied:
        return StringTable::tr("Permission denied on %1: add your user to the dialout group (sudo adduser $USER "
                               "dialout) and log in again.")
            .arg(Path(failure.devicePath.empty() ? failure.portPath : failure.devicePath));
    case PortOpenProblem::NoSuchDevice:
        return MissingDevice(port, failure);
    case PortOpenProblem::NotASerialPort:
        return StringTable::tr("%1 is not a serial port.").arg(PortAndDevice(port, failure));
    case PortOpenProblem::SettingsRefused:
        return StringTable::tr("%1 refused the machine's line settings (baud rate, parity, data and stop bits).")
            .arg(PortAndDevice(port, failure));
    case PortOpenProblem::OtherError:
        // The system's own wording of the error number fills the second place.
        return StringTable::tr("%1 could not be opened: %2.")
            .arg(PortAndDevice(port, failure), QString::fromLocal8Bit(std::strerror(failure.systemError)));
    case PortOpenProblem::None:
        break;
    }
    // Reached for None, or for a problem value outside the cases above.
    return StringTable::tr("COM%1 could not be opened.").arg(port);
}
