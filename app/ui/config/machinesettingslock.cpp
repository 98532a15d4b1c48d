/*
 * Evaluates the lock rule as plain functions over a MachineSettingsState; the only shared state is
 * the DIP-switch reader, a function-local static that SetDipSwitchReader replaces.
 */
#include "config/machinesettingslock.h"

#include "machine.h"

#include <utility>

namespace {

DipSwitchReader& Reader()
{
    static DipSwitchReader reader;
    return reader;
}

bool IsSet(quint32 flags, int bit)
{
    return (flags >> bit) & 1u;
}

} // namespace

void SetDipSwitchReader(DipSwitchReader reader)
{
    Reader() = std::move(reader);
}

std::optional<quint32> LastDipSwitchFlags()
{
    const DipSwitchReader& reader = Reader();
    // With no reader installed the flags are unknown, which keeps the settings locked.
    return reader ? reader() : std::nullopt;
}

MachineSettingsState MachineSettingsStateOf(const Machine& machine)
{
    return {!machine.Cycles().empty(), machine.AutoSpeedEnabled(), LastDipSwitchFlags()};
}

bool MachineAllowsSettingsChange(const MachineSettingsState& state)
{
    if (state.hasCycles || state.autoSpeedEnabled || !state.dipSwitchFlags)
        return false;
    // Flags 0x20 allow the change; 0x60 or 0x00 keep it locked.
    return IsSet(*state.dipSwitchFlags, SetupSwitchOn) && !IsSet(*state.dipSwitchFlags, SetupSwitchOff);
}

bool CycleParametersEditable(bool userMayWrite, const MachineSettingsState& state)
{
    return userMayWrite && MachineAllowsSettingsChange(state);
}
