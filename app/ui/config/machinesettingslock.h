#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class Machine;

// Whether a machine's cycle parameters may be changed from the program.
//
// The speed limits are the machine's own calibration: they may change only
// while nothing depends on them (no cycle checked against them, automatic
// mixing speed off) and while the machine itself is in its set-up position,
// DIP switch 6 on and switch 7 off (flags 5 and 6, counted from 0), as the
// machine status window saw them at its last update.

// The DIP-switch flags of the status window's last display update (bit i:
// switch i+1 on), or nothing while that window is not open. The status
// window installs its reader when it is built; until then the program knows
// no switch state, and the parameters stay locked.
using DipSwitchReader = std::function<std::optional<quint32>()>;
void SetDipSwitchReader(DipSwitchReader reader);
std::optional<quint32> LastDipSwitchFlags();

// The machine's side of the rule (everything but the user's right).
struct MachineSettingsState
{
    bool hasCycles = false;
    bool autoSpeedEnabled = false;
    std::optional<quint32> dipSwitchFlags;
};
MachineSettingsState MachineSettingsStateOf(const Machine& machine);

inline constexpr int SetupSwitchOn = 5;
inline constexpr int SetupSwitchOff = 6;

bool MachineAllowsSettingsChange(const MachineSettingsState& state);
// The value fields of the cycle parameters are enabled.
bool CycleParametersEditable(bool userMayWrite, const MachineSettingsState& state);
