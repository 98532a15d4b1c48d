/*
 * Checks the bounded sample ring and its CSV export. After more adds than the capacity, only the
 * newest samples remain, oldest first. The export is a header line plus one line per sample. A
 * save that cannot complete leaves the earlier file as it was and leaves no other file in the
 * folder.
 */
#include "commrecords.h"

#include "common/trendrecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

// Only the speed varies, so the fixed fields show up as the known 125.50, 3 and 1 columns of every
// CSV line.
MachineState StateWithSpeed(double speed)
{
    MachineState state;
    state.speedRpm = speed;
    state.remainingTime = 125.5;
    state.runningCycle = 3;
    state.runningPhase = 1;
    return state;
}

TEST(TrendRecorder, TheRingKeepsTheNewestSamplesAndNeverGrows)
{
    TrendRecorder recorder(5);
    // Twelve adds into a ring of five keep samples 7 to 11. The oldest then has speed 100+7=107
    // and time 7*0.5=3.5, printed "3.500"; the newest has 111.
    for (int i = 0; i < 12; ++i) {
        recorder.Add(i * 0.5, StateWithSpeed(100 + i), StatusFlags{1u << 3, 0x40000001u});
        EXPECT_LE(recorder.Size(), 5u);
    }
    ASSERT_EQ(recorder.Size(), 5u);
    EXPECT_EQ(recorder.Capacity(), 5u);
    EXPECT_EQ(recorder.At(0).values[TrendRecorder::Speed], 107);
    EXPECT_EQ(recorder.Newest().values[TrendRecorder::Speed], 111);

    const QStringList lines = recorder.CsvLines();
    // One header line plus the five samples.
    ASSERT_EQ(lines.size(), 6);
    // The first flag word, 1u<<3, is printed as 0x00000008.
    EXPECT_EQ(lines[1], QStringLiteral("3.500,0.00,0.00,0.00,0.00,0.00,0,107,125.50,3,1,0x00000008,0x40000001"));

    recorder.Clear();
    EXPECT_TRUE(recorder.IsEmpty());
    EXPECT_EQ(recorder.CsvLines().size(), 1) << "the header stays";
    // After Clear, the next sample becomes index 0 again.
    recorder.Add(0, StateWithSpeed(1), {});
    EXPECT_EQ(recorder.At(0).values[TrendRecorder::Speed], 1);
}

TEST(TrendRecorder, AFailedSaveLeavesThePreviousFile)
{
    QTemporaryDir folder;
    TrendRecorder recorder(3);
    recorder.Add(0, StateWithSpeed(10), {});
    const QString path = folder.filePath(QStringLiteral("trend.csv"));
    ASSERT_EQ(recorder.SaveCsv(path), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    // The header and the single sample.
    EXPECT_EQ(before.count('\n'), 2);

    // A file-size limit cuts the new, longer content short (the signal the
    // limit raises is ignored, so the write fails instead).
    for (int i = 1; i < 200; ++i)
        recorder.Add(i, StateWithSpeed(20), {});
    // The 200-byte limit is below what 200 samples need. SIGXFSZ is ignored so the oversized write
    // fails instead of ending the process. Both the limit and the handler are restored before any
    // check, so later writes are not cut short.
    struct rlimit saved_limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved_limit;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = recorder.SaveCsv(path);
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_FALSE(reason.isEmpty());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The earlier content is still there, byte for byte.
    EXPECT_EQ(saved.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("trend.csv")})
        << "no temporary file is left behind";
}

} // namespace
