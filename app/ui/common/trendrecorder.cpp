/*
 * Samples are kept in a fixed vector used as a ring, with first marking the oldest and count the
 * number kept. At maps a logical index 0..Size()-1 to a slot. Add either fills the slot after the
 * newest or overwrites the oldest. CsvLines walks At in that order, and SaveCsv writes its lines
 * through a FileAccess::Replacement, committing only when every write succeeded.
 */
#include "common/trendrecorder.h"

#include "commrecords.h"
#include "fileaccess.h"
#include "machinestatustext.h"

#include <QByteArray>

#include <algorithm>

namespace {

// Decimals of each value, as the status window shows it.
constexpr std::array<int, TrendRecorder::ValueCount> Decimals = {2, 2, 2, 2, 2, 0, 0, 2};

// Eight upper-case hex digits, e.g. 255 gives 0x000000FF, so the flag words keep one width in
// every row.
QString Word(quint32 word)
{
    return QString::asprintf("0x%08X", word);
}

} // namespace

// A capacity of 0 is raised to 1, so the modulo in At and Add never divides by zero.
TrendRecorder::TrendRecorder(std::size_t capacity)
    : ring(std::max<std::size_t>(capacity, 1))
{
}

void TrendRecorder::Add(double seconds, const MachineState& state, const StatusFlags& flags)
{
    Sample sample;
    sample.seconds = seconds;
    sample.values = {state.trimmerVoltage, state.motorCurrent, state.bridgeVoltage, state.bridgeMaxCurrent,
                     state.pwm,            state.distancePulses, state.speedRpm,    state.remainingTime};
    sample.cycle = state.runningCycle;
    sample.phase = state.runningPhase;
    sample.alarms = flags.alarms;
    sample.status = flags.status;
    // Not full: the sample goes just after the newest, e.g. first 2, count 1 and size 3 write slot
    // (2 + 1) % 3 = 0.
    if (count < ring.size()) {
        ring[(first + count) % ring.size()] = sample;
        ++count;
    } else {
        // Full: the oldest slot takes the sample and first moves on. With size 3, the fourth Add
        // writes slot 0 and first becomes 1, so At(0) is then slot 1.
        ring[first] = sample;
        first = (first + 1) % ring.size();
    }
}

void TrendRecorder::Clear()
{
    // The vector keeps its size and old contents; only the indices are reset, so memory stays as
    // allocated.
    first = 0;
    count = 0;
}

const TrendRecorder::Sample& TrendRecorder::At(std::size_t i) const
{
    // i must be below Size() for the result to be a kept sample.
    return ring[(first + i) % ring.size()];
}

QStringList TrendRecorder::CsvLines() const
{
    QStringList lines{QStringLiteral("time (s),trimmer voltage (V),motor current (A),H-bridge voltage (V),"
                                     "H-bridge max current (A),PWM (V),distance (pulses),speed (RPM),"
                                     "remaining time (s),cycle,phase,alarms,status")};
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& sample = At(i);
        QStringList fields{MachineStatusText::Fixed(sample.seconds, 3)};
        for (int v = 0; v < ValueCount; ++v)
            fields << MachineStatusText::Fixed(sample.values[std::size_t(v)], Decimals[std::size_t(v)]);
        fields << QString::number(sample.cycle) << QString::number(sample.phase) << Word(sample.alarms)
               << Word(sample.status);
        lines << fields.join(QLatin1Char(','));
    }
    return lines;
}

QString TrendRecorder::SaveCsv(const QString& path) const
{
    FileAccess::Replacement file(path);
    for (const QString& line : CsvLines()) {
        const QByteArray bytes = line.toUtf8() + '\n';
        // Writing stops at the first failed line, and the Ok check below then skips Commit.
        if (!file.Write(bytes.constData(), bytes.size()))
            break;
    }
    if (file.Ok())
        file.Commit();
    // Ok is read again after Commit, so a failed commit also returns its reason.
    return file.Ok() ? QString() : file.Reason();
}
