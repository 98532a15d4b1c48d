#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "machine.h"
#include "portfailuretext.h"
#include "programsettings.h"

#include <array>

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
    Update([](GatewayState& state) {
        state.lastResult = PROT_OK;
        state.openFailure.clear();
    });
    return true;
}

QString PortOpenFailureText()
{
    return Snapshot().openFailure;
}

void Interrupt(bool on)
{
    Link().Interrupt(on);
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
