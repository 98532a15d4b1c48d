#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

struct MachineState;
struct StatusFlags;

// A recording of the status window's polls, for chasing faults that last a
// second: a ring of a fixed number of samples, so that a window left open for
// days uses no more memory than one left open for a minute. When the ring is
// full each new sample replaces the oldest.
class TrendRecorder
{
public:
    // The eight values of the machine state, in the order of a recorded row.
    enum Value {
        TrimmerVoltage,
        MotorCurrent,
        BridgeVoltage,
        BridgeMaxCurrent,
        Pwm,
        DistancePulses,
        Speed,
        RemainingTime,
        ValueCount
    };

    struct Sample
    {
        double seconds = 0.0; // since the recording began
        std::array<double, ValueCount> values{};
        int cycle = 0;
        int phase = 0;
        quint32 alarms = 0;
        quint32 status = 0;
    };

    // At 20 polls a second, the last ten minutes.
    static constexpr std::size_t DefaultCapacity = 12000;

    explicit TrendRecorder(std::size_t capacity = DefaultCapacity);

    void Add(double seconds, const MachineState& state, const StatusFlags& flags);
    void Clear();

    std::size_t Size() const { return count; }
    std::size_t Capacity() const { return ring.size(); }
    bool IsEmpty() const { return count == 0; }
    // Sample i, 0 the oldest kept.
    const Sample& At(std::size_t i) const;
    const Sample& Newest() const { return At(count - 1); }

    // The recording as CSV: a header line, then one line per sample, oldest
    // first, each value with the decimals the status window shows it with.
    QStringList CsvLines() const;
    // Writes CsvLines() to path through a replacement, so that a failed save
    // leaves a previous file as it was. An empty string on success, else the
    // reason.
    QString SaveCsv(const QString& path) const;

private:
    std::vector<Sample> ring;
    std::size_t first = 0; // index of the oldest sample
    std::size_t count = 0;
};
