// The serial ports: what each COM number opens, the USB adapters by their
// stable names, and binding a number to an adapter.
#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "comminterface.h"
#include "jsonoutput.h"
#include "serialdevices.h"

#include "KovrinPlatform.h"

#include <QJsonArray>

#include <vector>

namespace {

// The same keys are used for an adapter nested in a port entry and in the top-level adapter list.
QJsonObject AdapterJson(const SerialDevices::Adapter& adapter)
{
    return QJsonObject{{QStringLiteral("stableName"), adapter.stableName}, {QStringLiteral("device"), adapter.device},
                       {QStringLiteral("vendor"), adapter.vendor},         {QStringLiteral("product"), adapter.product},
                       {QStringLiteral("usbId"), adapter.usbId}};
}

// "COM7  /dev/ttyUSB0  bound to usb-FTDI_...-port0, FTDI FT232R USB UART (0403:6001)"
QString PortLine(const SerialDevices::Port& port)
{
    // The " -> device" part appears only when the entry resolves to another path, and the adapter
    // part only when an adapter is known.
    QString line = QStringLiteral("COM%1  %2").arg(port.number).arg(port.entry);
    if (port.device != port.entry)
        line += QStringLiteral(" -> ") + port.device;
    if (port.adapter)
        line += QStringLiteral("  %1, %2").arg(port.adapter->stableName, port.adapter->Label());
    return line;
}

// Shared ending of bind and unbind: a non-empty refusal from SerialDevices is thrown, otherwise
// the done sentence is printed.
int BindingDone(const QString& refusal, CliContext& context, const QString& done)
{
    if (!refusal.isEmpty())
        throw RefusedFailure(refusal);
    context.Out().Print(done);
    return int(ExitCode::Success);
}

int PortNumber(const Invocation& invocation)
{
    // Example: "COM7" fails toInt and "0" or "256" is out of range; all three are usage failures
    // quoting the word given.
    bool ok = false;
    const int number = invocation.arguments.at(0).toInt(&ok);
    if (!ok || number < 1 || number > 255)
        throw UsageFailure(QStringLiteral("The port number must be 1 to 255, not \"%1\".").arg(invocation.arguments.at(0)));
    return number;
}

}  // namespace

int RunPorts(const Invocation&, CliContext& context)
{
    std::vector<quint8> numbers;
    // ListPorts fills in the COM numbers found. Failing to list them at all is a refusal, while an
    // empty list is not.
    if (!CommInterface::ListPorts(numbers))
        throw RefusedFailure(QStringLiteral("The serial ports could not be listed."));
    // One SerialDevices instance describes both the ports and the adapters, so the two lists come
    // from the same look.
    const SerialDevices devices;
    const std::vector<SerialDevices::Adapter> adapters = devices.Adapters();
    QJsonArray portList;
    QStringList lines;
    for (quint8 number : numbers) {
        const SerialDevices::Port port = devices.Describe(number);
        // "device" is the COM entry as named, and "resolvesTo" is the path it leads to.
        QJsonObject entry{{QStringLiteral("port"), number},
                          {QStringLiteral("name"), QStringLiteral("COM%1").arg(number)},
                          {QStringLiteral("device"), port.entry},
                          {QStringLiteral("resolvesTo"), port.device},
                          {QStringLiteral("bound"), port.bound}};
        if (port.adapter)
            entry.insert(QStringLiteral("adapter"), AdapterJson(*port.adapter));
        portList.append(entry);
        lines << PortLine(port);
    }
    // JSON always carries the port directory and both arrays, even when they are empty.
    if (context.Json()) {
        QJsonArray adapterList;
        for (const SerialDevices::Adapter& adapter : adapters)
            adapterList.append(AdapterJson(adapter));
        context.Out().Print(JsonText(QJsonObject{{QStringLiteral("portDirectory"), QString::fromStdString(PortDirectory())},
                                                 {QStringLiteral("ports"), portList},
                                                 {QStringLiteral("adapters"), adapterList}}));
        return int(ExitCode::Success);
    }
    // With no ports, the note goes out through Message and names the directory searched, rather
    // than printing an empty list.
    if (lines.isEmpty())
        context.Out().Message(QStringLiteral("No serial port was found (nor any COMn entry in %1).")
                                  .arg(QString::fromStdString(PortDirectory())));
    for (const QString& line : lines)
        context.Out().Print(line);
    // The adapter section, with its binding hint, is printed after a blank line and only when an
    // adapter exists.
    if (!adapters.empty()) {
        context.Out().Print(QString());
        context.Out().Print(QStringLiteral("USB adapters (bind one with: varenmix-cli ports bind N NAME):"));
        for (const SerialDevices::Adapter& adapter : adapters)
            context.Out().Print(QStringLiteral("  %1  %2  %3").arg(adapter.stableName, adapter.device, adapter.Label()));
    }
    return int(ExitCode::Success);
}

int RunPortsBind(const Invocation& invocation, CliContext& context)
{
    const int number = PortNumber(invocation);
    const QString device = invocation.arguments.at(1);
    const SerialDevices devices;
    // Bind returns a refusal text, which is empty on success. The port is described afterwards, so
    // the sentence shows the device the number now resolves to.
    const QString refusal = devices.Bind(number, device);
    const SerialDevices::Port port = devices.Describe(number);
    return BindingDone(refusal, context, QStringLiteral("COM%1 now opens %2.").arg(number).arg(port.device));
}

int RunPortsUnbind(const Invocation& invocation, CliContext& context)
{
    const int number = PortNumber(invocation);
    const SerialDevices devices;
    const QString refusal = devices.Unbind(number);
    // The entry is read after unbinding. An empty entry means the number names nothing any more;
    // otherwise it names the entry it opens again.
    const QString entry = devices.Describe(number).entry;
    return BindingDone(refusal, context,
                       entry.isEmpty() ? QStringLiteral("COM%1 is unbound; it names no device now.").arg(number)
                                       : QStringLiteral("COM%1 is unbound; it opens %2 again.").arg(number).arg(entry));
}
