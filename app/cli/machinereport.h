#pragma once

#include <QJsonObject>
#include <QStringList>

struct MachineState;
struct StatusFlags;

// The machine's live state and flags as the status and alarm windows show
// them (same fields, scales and formats), as text lines or as JSON.
namespace MachineReport {

// "3.1 A 2 7": "%d.%d", then " ß%d" when the third number is not 0, then
// the letter and the last two numbers.
QString VersionText(const MachineState& state);
// Plate distance in millimetres: maximum height minus pulses / divider; 0
// without a divider.
double DistanceMm(const MachineState& state);

QStringList StatusText(const MachineState& state);
QJsonObject StatusJson(const MachineState& state);

// The texts of the active alarms and status flags, in the catalogues' order.
struct ActiveFlags
{
    QStringList alarms;
    QStringList status;
};
ActiveFlags Active(const StatusFlags& flags);
QStringList AlarmsText(const ActiveFlags& active);
QJsonObject AlarmsJson(const StatusFlags& flags, const ActiveFlags& active);

} // namespace MachineReport
