#pragma once

#include <QString>

#include <optional>
#include <vector>

// The serial devices behind the port numbers, as a technician with USB
// adapters needs them. /dev/ttyUSBn follows the order in which adapters were
// plugged in, so the number a machine keeps may lead to another adapter
// tomorrow; udev also names each adapter in /dev/serial/by-id after its
// vendor, product and serial number, and that name stays. Binding a port
// number to such a name makes the entry COMn of the port folder a link to it.
class SerialDevices
{
public:
    // Where the system shows its devices; tests give a tree of their own.
    struct Folders
    {
        QString byId = QStringLiteral("/dev/serial/by-id");
        QString sysClassTty = QStringLiteral("/sys/class/tty");
    };

    // A USB adapter that udev named in the by-id folder.
    struct Adapter
    {
        QString stableName; // /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0
        QString device;     // /dev/ttyUSB0
        QString vendor;     // as the adapter reports it, e.g. "FTDI"
        QString product;    // e.g. "FT232R USB UART"
        QString usbId;      // vendor and product id, "0403:6001"

        // "FTDI FT232R USB UART (0403:6001)", or the stable name's last part
        // when the adapter reports nothing.
        QString Label() const;
    };

    // What a port number opens.
    struct Port
    {
        int number = 0;
        QString entry;  // the port folder's COMn, or the fixed device for the number
        QString device; // the entry with every link followed
        bool bound = false;            // the entry is a link in the port folder
        std::optional<Adapter> adapter; // the device is a USB adapter with a stable name
    };

    // The system's own folders.
    SerialDevices();
    explicit SerialDevices(Folders folders);

    // The adapters of the by-id folder, by stable name.
    std::vector<Adapter> Adapters() const;
    Port Describe(int number) const;

    // Makes COM<number> open `device` from now on: the port folder's entry
    // becomes a link to the device's stable name when it has one, else to the
    // device as given. Refused, with the sentence why, when the device is not
    // a character device or the entry exists and is not a link (a file the
    // user put there is never replaced). Empty on success.
    QString Bind(int number, const QString& device) const;
    // Removes the link COM<number>; the number then opens its fixed device.
    // Refused when there is no such link. Empty on success.
    QString Unbind(int number) const;

private:
    std::optional<Adapter> AdapterFor(const QString& device) const;
    Adapter Describe(const QString& stableName, const QString& device) const;

    Folders folders;
};
