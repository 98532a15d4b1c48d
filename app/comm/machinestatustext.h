#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct MachineState;

// How the status and alarm windows show what the machine reports: the input
// and output fields with the flag bit each shows, the firmware version, the
// plate distance, the remaining time and the alarm list for printing. The
// command-line tool's reports use the same, so that both say the same.
namespace MachineStatusText {

// An input or output field of the status window: its label and the bit of
// the input or output flags it shows.
struct PinField
{
    const char* label;
    int bit;
};

// The fields in their order on the window. The labels are the pins' own
// names: the inputs' J26 and J25 are bits 8 and 9, shown as J25 before J26.
inline constexpr PinField kInputPins[] = {
    {"J7", 0}, {"J8", 1}, {"J9", 2}, {"J10", 3}, {"J11", 4}, {"J12", 5}, {"J13", 6}, {"J14", 7}, {"J25", 9}, {"J26", 8},
};
inline constexpr PinField kOutputPins[] = {
    {"J19 4-5", 6}, {"J20 1-3", 4},      {"J20 2-4", 5},         {"J21", 3}, {"J22", 1}, {"J23", 0},
    {"J24", 2},     {"Motor enable", 7}, {"Motor direction", 8},
};
inline constexpr int kDipSwitches = 8;

inline bool IsOn(quint32 flags, int bit)
{
    return (flags >> bit) & 1u;
}
// "ON" or "OFF", as a pin field or a DIP switch shows it.
QString OnOff(bool on);

// "%.*f": the value with that many decimals.
QString Fixed(double value, int decimals);
// Whole seconds as minutes and seconds, "mm:ss": a time of day 00:00:00 plus
// the seconds.
QString MinutesSeconds(double seconds);
// "%d.%d" of the first two numbers, then " ß%d" of the third when it is not
// 0, then " %c %d %d " of the letter and the last two numbers (with the
// blank at its end).
QString VersionText(const MachineState& state);
// Plate distance in millimetres: maximum height (second encoder parameter)
// minus the distance in pulses over the divider (third); 0 without a divider.
double DistanceMm(const MachineState& state);

// The alarm window's lines for printing and export: "Active alarms:", each
// alarm text numbered "1) ", "2) "..., an empty line; then "Current machine
// status:" with the status texts in the same way. An empty list adds nothing.
QStringList AlarmReportLines(const QStringList& alarms, const QStringList& status);

} // namespace MachineStatusText
