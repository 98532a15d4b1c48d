#include "machinereport.h"

#include "alarmscontainer.h"
#include "commrecords.h"
#include "statuscontainer.h"
#include "statustextlist.h"

#include <QJsonArray>
#include <QTime>

namespace {

// An input or output field of the status window: its label and the flag bit
// it shows.
struct PinField
{
    const char* label;
    int bit;
};

constexpr PinField kInputs[] = {
    {"J7", 0}, {"J8", 1}, {"J9", 2}, {"J10", 3}, {"J11", 4}, {"J12", 5}, {"J13", 6}, {"J14", 7}, {"J25", 9}, {"J26", 8},
};
constexpr PinField kOutputs[] = {
    {"J19 4-5", 6}, {"J20 1-3", 4},      {"J20 2-4", 5},         {"J21", 3}, {"J22", 1}, {"J23", 0},
    {"J24", 2},     {"Motor enable", 7}, {"Motor direction", 8},
};
constexpr int kDipSwitches = 8;

bool Bit(quint32 flags, int bit)
{
    return (flags >> bit) & 1u;
}

QString OnOff(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString Fixed(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

// The remaining time as minutes and seconds: a time of day from midnight.
QString MinutesSeconds(double seconds)
{
    return QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("mm:ss"));
}

template <std::size_t N>
QString PinLine(const PinField (&fields)[N], quint32 flags)
{
    QStringList parts;
    for (const PinField& field : fields)
        parts << QStringLiteral("%1 %2").arg(QLatin1String(field.label), OnOff(Bit(flags, field.bit)));
    return parts.join(QStringLiteral(", "));
}

template <std::size_t N>
QJsonObject PinJson(const PinField (&fields)[N], quint32 flags)
{
    QJsonObject object;
    for (const PinField& field : fields)
        object.insert(QLatin1String(field.label), Bit(flags, field.bit));
    return object;
}

// Collects the texts a flag catalogue keeps active.
class TextCollector : public StatusTextList
{
public:
    void AppendText(const QString& text) override { texts << text; }
    void RemoveFirstText(const QString& text) override { texts.removeOne(text); }
    QStringList texts;
};

QStringList Numbered(const QString& heading, const QStringList& texts)
{
    if (texts.isEmpty())
        return {};
    QStringList lines{heading};
    for (int i = 0; i < texts.size(); ++i)
        lines << QString::asprintf("%d) ", i + 1) + texts[i];
    lines << QString();
    return lines;
}

} // namespace

namespace MachineReport {

QString VersionText(const MachineState& state)
{
    QString text = QString::asprintf("%d.%d", state.version[0], state.version[1]);
    if (state.version[2] != 0)
        text += QString::fromLatin1(" \xDF%1").arg(state.version[2]);
    text += QString::fromLatin1(" %1 %2 %3 ")
                .arg(QChar::fromLatin1(state.versionLetter))
                .arg(state.version[3])
                .arg(state.version[4]);
    return text;
}

double DistanceMm(const MachineState& state)
{
    if (state.encoder.third == 0)
        return 0.0;
    return double(state.encoder.second) - state.distancePulses / double(state.encoder.third);
}

QStringList StatusText(const MachineState& state)
{
    QStringList dips;
    for (int i = 0; i < kDipSwitches; ++i)
        dips << QStringLiteral("%1 %2").arg(i + 1).arg(OnOff(Bit(state.dipSwitchFlags, i)));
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
        QStringLiteral("Inputs: ") + PinLine(kInputs, state.inputFlags),
        QStringLiteral("Outputs: ") + PinLine(kOutputs, state.outputFlags),
        QStringLiteral("DIP switches: ") + dips.join(QStringLiteral(", ")),
    };
}

QJsonObject StatusJson(const MachineState& state)
{
    QJsonArray dips;
    for (int i = 0; i < kDipSwitches; ++i)
        dips.append(Bit(state.dipSwitchFlags, i));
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
        {QStringLiteral("inputs"), PinJson(kInputs, state.inputFlags)},
        {QStringLiteral("outputs"), PinJson(kOutputs, state.outputFlags)},
        {QStringLiteral("dipSwitches"), dips},
        {QStringLiteral("encoder"),
         QJsonArray{qint64(state.encoder.first), state.encoder.second, state.encoder.third, state.encoder.fourth}},
    };
}

ActiveFlags Active(const StatusFlags& flags)
{
    AlarmsContainer alarms;
    StatusContainer status;
    TextCollector alarmTexts, statusTexts;
    alarms.Update(flags.alarms, alarmTexts);
    status.Update(flags.status, statusTexts);
    return {alarmTexts.texts, statusTexts.texts};
}

QStringList AlarmsText(const ActiveFlags& active)
{
    QStringList lines = Numbered(QStringLiteral("Active alarms:"), active.alarms);
    lines << Numbered(QStringLiteral("Current machine status:"), active.status);
    if (active.alarms.isEmpty())
        lines.prepend(QStringLiteral("No alarm is active."));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QJsonObject AlarmsJson(const StatusFlags& flags, const ActiveFlags& active)
{
    return {
        {QStringLiteral("alarms"), QJsonArray::fromStringList(active.alarms)},
        {QStringLiteral("status"), QJsonArray::fromStringList(active.status)},
        {QStringLiteral("alarmFlags"), qint64(flags.alarms)},
        {QStringLiteral("statusFlags"), qint64(flags.status)},
    };
}

} // namespace MachineReport
