#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "machine.h"
#include "portfailuretext.h"
#include "programsettings.h"

#include "KovrinPlatform.h"

#include <array>
#include <filesystem>
#include <system_error>

// The port of the current machine: opening and closing it, demonstration
// mode, stopping a hanging exchange, and the ports present.

using namespace CommInterface::Detail;

namespace {

// Demonstration mode follows the setting each time the port is opened or
// closed, so it can be switched without restarting the program.
bool ReadDemoSetting()
{
    return ProgramSettings::ReadFlag(ProgramSettings::kCommunicationDemo);
}

// The device a port number leads to, every link followed; empty when the
// number leads nowhere or the device is not there.
QString PresentDevice(int port)
{
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(PortDevicePath(port), error);
    return error ? QString() : QString::fromStdString(device.string());
}

constexpr int kAttempts = 5;
constexpr int kNoFlowControl = 0;

} // namespace

namespace CommInterface {

bool OpenPort(const Machine* machine, bool open)
{
    if (open && !machine)
        return false;
    const bool demo = ReadDemoSetting();
    Update([&](GatewayState& state) { state.demoMode = demo; });
    if (!open) {
        // Closing an unopened link is harmless, and it frees a port left open
        // before demonstration mode was switched on.
        Link().CloseCommunication();
        Update([](GatewayState& state) { state.openDevice.clear(); });
        return true;
    }
    if (Demo())
        return true;
    CMixerCommand& link = Link();
    const bool unitRefused = !link.SetMixerUnit(machine->UnitAddress());
    if (unitRefused
        || !link.OpenCommunication(machine->PortNumber(), machine->BaudRate(), machine->Parity(), machine->DataBits(),
                                   machine->StopBits(), kNoFlowControl, machine->ReadTotalMultiplier(),
                                   machine->ReadTotalConstant(), machine->ReadInterval(), kAttempts)) {
        const QString reason =
            PortFailureText(machine->PortNumber(), machine->UnitAddress(), unitRefused, link.LastOpenFailure());
        Update([&](GatewayState& state) {
            state.lastResult = kPortOpenError;
            state.openFailure = reason;
        });
        return false;
    }
    const QString device = PresentDevice(machine->PortNumber());
    Update([&](GatewayState& state) {
        state.lastResult = PROT_OK;
        state.openFailure.clear();
        state.openDevice = device;
    });
    return true;
}

QString OpenDevice()
{
    return Snapshot().openDevice;
}

// A device node goes with its device: /dev/ttyUSB0 when the adapter is
// pulled out, /dev/pts/N when the other end of a pseudo-terminal closes. The
// open descriptor stays, but every write to it fails from then on.
bool OpenDeviceGone()
{
    const QString device = OpenDevice();
    std::error_code error;
    return !device.isEmpty() && !std::filesystem::exists(device.toStdString(), error);
}

bool DevicePresent(const Machine& machine)
{
    return !PresentDevice(machine.PortNumber()).isEmpty();
}

QString PortOpenFailureText()
{
    return Snapshot().openFailure;
}

void Interrupt(bool on)
{
    Link().Interrupt(on);
}

void SetLinkObserver(std::shared_ptr<kovrin::LinkObserver> observer)
{
    Link().SetObserver(std::move(observer));
}

bool ListPorts(std::vector<quint8>& ports)
{
    constexpr int kMaxPorts = 100;
    std::array<int, kMaxPorts> numbers{};
    // A hundred ports are as many as a port list can offer: a full list is
    // no failure.
    EnumerateSerialPorts(numbers.data(), kMaxPorts);
    ports.clear();
    for (int number : numbers) {
        if (number == -1)
            break;
        // A machine keeps its port number in one byte.
        if (number >= 0 && number <= 255)
            ports.push_back(quint8(number));
    }
    return true;
}

} // namespace CommInterface
