/*
 * Turns the machine's reported numbers into the texts the status and alarm windows show; each
 * function works on its arguments alone.
 */
#include "machinestatustext.h"

#include "commrecords.h"
#include "modeltr.h"

#include <QTime>

namespace MachineStatusText {

namespace {

QStringList Numbered(const char* heading, const QStringList& texts)
{
    // An empty list gives not even its heading.
    if (texts.isEmpty())
        return {};
    QStringList lines{ModelTr(heading)};
    for (int i = 0; i < texts.size(); ++i)
        lines << QString::asprintf("%d) ", i + 1) + texts[i];
    lines << QString();
    return lines;
}

} // namespace

QString OnOff(bool on)
{
    return on ? ModelTr(QT_TRANSLATE_NOOP("StringTable", "ON")) : ModelTr(QT_TRANSLATE_NOOP("StringTable", "OFF"));
}

QString Fixed(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

QString MinutesSeconds(double seconds)
{
    // Fractions are cut, so 125.9 seconds gives "02:05". Whole hours fall away, so 3725 seconds
    // gives "02:05" too.
    return QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("mm:ss"));
}

QString VersionText(const MachineState& state)
{
    QString text = QString::asprintf("%d.%d", state.version[0], state.version[1]);
    // The third number appears only when non-zero: version 3, 4, 0, 7, 12 with letter B gives "3.4
    // B 7 12 ".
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
    // A maximum of 100, 500 pulses and a divider of 10 give 100 − 50 = 50 mm.
    return double(state.encoder.second) - state.distancePulses / double(state.encoder.third);
}

QStringList AlarmReportLines(const QStringList& alarms, const QStringList& status)
{
    return Numbered(QT_TRANSLATE_NOOP("StringTable", "Active alarms:"), alarms)
        + Numbered(QT_TRANSLATE_NOOP("StringTable", "Current machine status:"), status);
}

} // namespace MachineStatusText
