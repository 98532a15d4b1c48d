#pragma once

#include <QJsonObject>
#include <QStringList>

struct MachineState;
struct StatusFlags;

// The machine's live state and flags as the status and alarm windows show
// them (same fields, scales and formats: machinestatustext.h), as text lines
// or as JSON.
namespace MachineReport {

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
