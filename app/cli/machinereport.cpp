/*
 * Turns a MachineState into labelled text lines or a JSON object, and StatusFlags into the texts
 * of the active alarms and status flags. Active runs fresh AlarmsContainer and StatusContainer
 * catalogues against the flag words and captures the texts they report through TextCollector.
 * AlarmsText and AlarmsJson then format that ActiveFlags result, so Active has to run before
 * either.
 */
#include "machinereport.h"

#include "alarmscontainer.h"
#include "commrecords.h"
#include "machinestatustext.h"
#include "statuscontainer.h"
#include "statustextlist.h"

#include <QJsonArray>

using namespace MachineStatusText;

namespace {

// One part per entry of the fixed pin table, in table order: its label and then OnOff of its bit
// in flags, with the parts joined by ", ".
template <std::size_t N>
QString PinLine(const PinField (&fields)[N], quint32 flags)
{
    QStringList parts;
    for (const PinField& field : fields)
        parts << QStringLiteral("%1 %2").arg(QLatin1String(field.label), OnOff(IsOn(flags, field.bit)));
    return parts.join(QStringLiteral(", "));
}

// The same table as PinLine, but as booleans keyed by label; QJsonObject::insert replaces a
// repeated label, so only its last entry would remain.
template <std::size_t N>
QJsonObject PinJson(const PinField (&fields)[N], quint32 flags)
{
    QJsonObject object;
    for (const PinField& field : fields)
        object.insert(QLatin1String(field.label), IsOn(flags, field.bit));
    return object;
}

// Collects the texts a flag catalogue keeps active.
class TextCollector : public StatusTextList
{
public:
    void AppendText(const QString& text) override { texts << text; }
    // removeOne drops only the first equal text, so a text appended twice and removed once stays
    // in the list.
    void RemoveFirstText(const QString& text) override { texts.removeOne(text); }
    QStringList texts;
};

} // namespace

namespace MachineReport {

QStringList StatusText(const MachineState& state)
{
    QStringList dips;
    // DIP switches are numbered from 1 in the text, while the bit index passed to IsOn starts at
    // 0.
    for (int i = 0; i < kDipSwitches; ++i)
        dips << QStringLiteral("%1 %2").arg(i + 1).arg(OnOff(IsOn(state.dipSwitchFlags, i)));
    return {
        QStringLiteral("Machine type: ") + state.machineType,
        QStringLiteral("Firmware version: ") + VersionText(state).trimmed(),
        QStringLiteral("Cycle number: %1").arg(state.runningCycle),
        QStringLiteral("Phase number: %1").arg(state.runningPhase),
        QStringLiteral("Message 1: ") + state.message1,
        QStringLiteral("Message 2: ") + state.message2,
        QStringLiteral("Remaining time (sec/min:sec): %1 %2")
            .arg(Fixed(state.remainingTime, 2), MinutesSeconds(state.remainingTime)),
        QStringLiteral("Speed (RPM): ") + Fixed(state.speedRpm, 0),
        QStringLiteral("Trimmer voltage (V): ") + Fixed(state.trimmerVoltage, 2),
        QStringLiteral("Motor current (A): ") + Fixed(state.motorCurrent, 2),
        QStringLiteral("H-bridge voltage (V): ") + Fixed(state.bridgeVoltage, 2),
        QStringLiteral("H-bridge max current (A): ") + Fixed(state.bridgeMaxCurrent, 2),
        QStringLiteral("PWM (V): ") + Fixed(state.pwm, 2),
        QStringLiteral("Distance (pulses): ") + Fixed(state.distancePulses, 0),
        QStringLiteral("Distance (mm): ") + Fixed(DistanceMm(state), 2),
        QStringLiteral("Inputs: ") + PinLine(kInputPins, state.inputFlags),
        QStringLiteral("Outputs: ") + PinLine(kOutputPins, state.outputFlags),
        QStringLiteral("DIP switches: ") + dips.join(QStringLiteral(", ")),
    };
}

QJsonObject StatusJson(const MachineState& state)
{
    QJsonArray dips;
    // Here the array index equals the bit index, one less than the switch number the text form
    // shows.
    for (int i = 0; i < kDipSwitches; ++i)
        dips.append(IsOn(state.dipSwitchFlags, i));
    QJsonArray version;
    for (int number : state.version)
        version.append(number);
    return {
        {QStringLiteral("machineType"), state.machineType},
        {QStringLiteral("version"), VersionText(state).trimmed()},
        {QStringLiteral("versionNumbers"), version},
        {QStringLiteral("versionLetter"), QString(QChar::fromLatin1(state.versionLetter))},
        {QStringLiteral("cycle"), state.runningCycle},
        {QStringLiteral("phase"), state.runningPhase},
        {QStringLiteral("message1"), state.message1},
        {QStringLiteral("message2"), state.message2},
        {QStringLiteral("remainingTime"), state.remainingTime},
        {QStringLiteral("speedRpm"), state.speedRpm},
        {QStringLiteral("trimmerVoltage"), state.trimmerVoltage},
        {QStringLiteral("motorCurrent"), state.motorCurrent},
        {QStringLiteral("bridgeVoltage"), state.bridgeVoltage},
        {QStringLiteral("bridgeMaxCurrent"), state.bridgeMaxCurrent},
        {QStringLiteral("pwm"), state.pwm},
        {QStringLiteral("distancePulses"), state.distancePulses},
        {QStringLiteral("distanceMm"), DistanceMm(state)},
        {QStringLiteral("inputs"), PinJson(kInputPins, state.inputFlags)},
        {QStringLiteral("outputs"), PinJson(kOutputPins, state.outputFlags)},
        {QStringLiteral("dipSwitches"), dips},
        {QStringLiteral("encoder"),
         QJsonArray{qint64(state.encoder.first), state.encoder.second, state.encoder.third, state.encoder.fourth}},
    };
}

ActiveFlags Active(const StatusFlags& flags)
{
    // New containers on every call, so no state from an earlier call affects which texts come out.
    AlarmsContainer alarms;
    StatusContainer status;
    TextCollector alarmTexts, statusTexts;
    alarms.Update(flags.alarms, alarmTexts);
    status.Update(flags.status, statusTexts);
    return {alarmTexts.texts, statusTexts.texts};
}

QStringList AlarmsText(const ActiveFlags& active)
{
    // "No alarm is active." is prepended only when the alarm list is empty; status texts from
    // AlarmReportLines can still follow it.
    QStringList lines = AlarmReportLines(active.alarms, active.status);
    if (active.alarms.isEmpty())
        lines.prepend(QStringLiteral("No alarm is active."));
    // Trailing blank lines are dropped so the output ends on text; a list of nothing but blank
    // lines becomes empty.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QJsonObject AlarmsJson(const StatusFlags& flags, const ActiveFlags& active)
{
    // The texts come from the ActiveFlags computed earlier; the raw flag words are written beside
    // them as numbers.
    return {
        {QStringLiteral("alarms"), QJsonArray::fromStringList(active.alarms)},
        {QStringLiteral("status"), QJsonArray::fromStringList(active.status)},
        {QStringLiteral("alarmFlags"), qint64(flags.alarms)},
        {QStringLiteral("statusFlags"), qint64(flags.status)},
    };
}

} // namespace MachineReport
