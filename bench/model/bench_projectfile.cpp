// Saving and opening a large project: 20 machines, each with 254 cycles of
// 16 phases (81,280 phases in all). Target: at least 100,000 phases per
// second each way. The counters show the phase rate and the peak resident
// memory of the process so far (the project is built once, before the
// benchmarks run).
//
// Run: model_bench_projectfile --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "archive.h"
#include "machine.h"
#include "project.h"
#include "projectfile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <sys/resource.h>

namespace {

constexpr int MachineCount = 20;
constexpr int CyclesPerMachine = 254;
constexpr int PhasesPerCycle = 16;
constexpr int PhaseCount = MachineCount * CyclesPerMachine * PhasesPerCycle;

double PeakResidentMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux reports KiB
}

void BuildLargeProject(MachineContainer& machines)
{
    for (quint32 m = 1; m <= MachineCount; ++m) {
        auto machine = std::make_unique<Machine>(&machines);
        machine->SetId(m);
        machine->SetDescription(QStringLiteral("Mixer %1").arg(m));
        machine->SetMinSpeed(20);
        machine->SetNominalSpeed(200);
        machine->SetMaxSpeed(250);
        for (quint32 c = 1; c <= CyclesPerMachine; ++c) {
            auto cycle = std::make_unique<Sequence>(machine.get());
            cycle->SetId(c);
            cycle->SetSpeed(120);
            cycle->SetTotalTime(30000);
            cycle->SetDescription(QStringLiteral("Cycle %1 for base paints").arg(c));
            cycle->SetMessage1(QStringLiteral("MIXING"));
            for (quint32 p = 1; p <= PhasesPerCycle; ++p) {
                auto phase = std::make_unique<Program>(cycle.get());
                phase->SetId(p);
                phase->SetSpeed(static_cast<qint16>(p % 2 ? 100 + p : -100 - static_cast<int>(p)));
                phase->SetDuration(static_cast<quint16>(50 * p));
                phase->SetDescription(QStringLiteral("Phase %1").arg(p));
                cycle->AppendPhase(std::move(phase));
            }
            cycle->RecomputeDerived();
            machine->AppendCycle(std::move(cycle));
        }
        machines.AppendMachine(std::move(machine));
    }
}

struct LargeProject
{
    LargeProject()
    {
        BuildLargeProject(document.Machines());
        path = folder.filePath("large.vmp");
        QString error;
        if (!document.SaveAs(path, error))
            qFatal("cannot save the benchmark project: %s", qPrintable(error));
    }
    QTemporaryDir folder;
    QString path;
    Project document;
};

LargeProject& Large()
{
    static LargeProject project;
    return project;
}

void Report(benchmark::State& state, qint64 bytes)
{
    state.SetItemsProcessed(state.iterations() * PhaseCount);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["phases/s"] = benchmark::Counter(double(state.iterations()) * PhaseCount, benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// Serialising alone, into memory.
void BM_WriteToMemory(benchmark::State& state)
{
    const MachineContainer& machines = Large().document.Machines();
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        Archive out(&bytes, Archive::Write);
        ProjectFile::Write(out, machines);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, size);
}

// What "Save" costs: temporary file, flush to disk, rename, folder sync.
void BM_SaveToFile(benchmark::State& state)
{
    Project& document = Large().document;
    for (auto _ : state) {
        QString error;
        if (!document.Save(error))
            state.SkipWithError("save failed");
    }
    Report(state, QFileInfo(Large().path).size());
}

// What "Open" costs: clearing, reading every record, recomputing the times of
// every cycle.
void BM_OpenFromFile(benchmark::State& state)
{
    Project loaded;
    for (auto _ : state) {
        const Project::OpenResult result = loaded.Open(Large().path);
        if (!result.ok)
            state.SkipWithError("open failed");
    }
    Report(state, QFileInfo(Large().path).size());
}

} // namespace

BENCHMARK(BM_WriteToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
