#pragma once

#include "executionoutcome.h"

#include <QString>

#include <memory>

class Machine;
namespace kovrin {
class LinkObserver;
}

// What the communication thread needs of the machine link: opening and
// closing the port of a machine and the texts of its status label. The
// program uses the communication gateway; tests can put a scripted link in
// its place, so that the thread can be exercised without a serial port.
class PortGateway
{
public:
    virtual ~PortGateway() = default;

    // open = true opens the port of `machine`, false closes it; true on success.
    virtual bool OpenPort(const Machine* machine, bool open) = 0;
    // Demonstration mode as the last OpenPort found it.
    virtual bool DemoMode() const = 0;
    // The text of the last failure, with the item that was being exchanged.
    virtual QString ErrorText() const = 0;
    // The result code and item the last exchange left; the thread gives each
    // task a copy at the end of its execution. A gateway that makes no
    // exchanges of its own has nothing to report.
    virtual ExecutionOutcome LastOutcome() const { return {}; }
    // Ends the exchange in progress at once and refuses new ones until
    // Interrupt(false). Called from another thread than the exchanges. A
    // gateway whose exchanges cannot hang has nothing to do here.
    virtual void Interrupt(bool /*on*/) { }
    // Lets `observer` watch every frame of the machine link (null: nobody),
    // called on the thread of the exchanges. Safe from any thread while an
    // exchange runs. A gateway without a line has no frames to show.
    virtual void SetLinkObserver(std::shared_ptr<kovrin::LinkObserver> /*observer*/) { }
    // The device the open port leads to, for the user ("/dev/ttyUSB0").
    virtual QString OpenDevice() const { return QString(); }
    // Whether that device has left the system (an adapter pulled out), so
    // that the port is of no more use until it comes back. A gateway without
    // devices never loses one.
    virtual bool OpenDeviceGone() const { return false; }
    // Whether the port of `machine` leads to a device present now, that is
    // worth an attempt to open.
    virtual bool DevicePresent(const Machine& /*machine*/) const { return true; }
};
