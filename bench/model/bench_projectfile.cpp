// Saving and opening a large project: 20 machines, each with 254 cycles of
// 16 phases (81,280 phases in all). Target: at least 100,000 phases per
// second each way. The counters show the phase rate and the peak resident
// memory of the process so far (the project is built once, before the
// benchmarks run).
//
// The model's own memory is measured apart: the heap a loaded project holds,
// per phase and per cycle (without its phases), from projects of two sizes
// each way, so that a cost that grows faster than the project shows; and the
// peak memory of a fresh process that opens the 81,280-phase file, beside
// one that opens an empty project.
//
// Run: model_bench_projectfile --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "archive.h"
#include "largeproject.h"
#include "project.h"
#include "projectfile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const LargeProjectShape Shape;
const qint64 PhaseCount = Shape.PhaseCount();

double PeakResidentMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux reports KiB
}

struct LargeProject
{
    LargeProject()
    {
        BuildLargeProject(document.Machines(), Shape);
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

// Bytes the heap holds: what malloc handed out, in its arenas and mapped.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The heap a project of this shape holds once opened from its file.
double LoadedBytes(const QTemporaryDir& folder, const LargeProjectShape& shape)
{
    const QString path = folder.filePath(QStringLiteral("shape.vmp"));
    {
        Project written;
        BuildLargeProject(written.Machines(), shape);
        QString error;
        if (!written.SaveAs(path, error))
            qFatal("cannot save a measured project: %s", qPrintable(error));
    }
    malloc_trim(0);
    const double before = HeapInUse();
    auto loaded = std::make_unique<Project>();
    if (!loaded->Open(path).ok)
        qFatal("cannot open a measured project");
    return HeapInUse() - before;
}

// Bytes per phase and per cycle of an opened project, each from two sizes,
// the second twice the first: equal figures mean the model grows linearly.
// Argument 0: phase names repeat from cycle to cycle (they share one copy);
// 1: every name is different.
void BM_ModelMemory(benchmark::State& state)
{
    QTemporaryDir folder;
    const bool unique = state.range(0) != 0;
    auto shape = [unique](int machines, int phases) {
        LargeProjectShape s;
        s.machines = machines;
        s.phasesPerCycle = phases;
        s.uniqueTexts = unique;
        return s;
    };
    const LargeProjectShape base = shape(2, 8);
    const double baseBytes = LoadedBytes(folder, base);
    const double morePhases = LoadedBytes(folder, shape(2, 16));
    const double mostPhases = LoadedBytes(folder, shape(2, 32));
    const double moreCycles = LoadedBytes(folder, shape(4, 8));
    const double mostCycles = LoadedBytes(folder, shape(8, 8));
    for (auto _ : state) {
    }
    const double cycles = double(base.CycleCount());
    const double phaseBytes = (morePhases - baseBytes) / (cycles * 8);
    state.counters["phase_B"] = phaseBytes;
    state.counters["phase_B_at_2x"] = (mostPhases - morePhases) / (cycles * 16);
    // A cycle without its phases: the growth by cycles, less their phases.
    state.counters["cycle_B"] = (moreCycles - baseBytes) / cycles - 8 * phaseBytes;
    state.counters["cycle_B_at_2x"] = (mostCycles - moreCycles) / (2 * cycles) - 8 * phaseBytes;
}

// Peak resident memory of a new process of this program that only opens
// `path` (see main), in MiB.
double PeakToOpen(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execl("/proc/self/exe", "model_bench_projectfile", "--open-only", file.constData(), nullptr);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PeakToOpenLargeFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.vmp"));
    {
        Project nothing;
        QString error;
        if (!nothing.SaveAs(empty, error))
            qFatal("cannot save the empty project: %s", qPrintable(error));
    }
    double large = 0, none = 0;
    for (auto _ : state) {
        large = PeakToOpen(Large().path);
        none = PeakToOpen(empty);
    }
    if (large < 0 || none < 0)
        state.SkipWithError("the opening process failed");
    state.counters["peak_MB"] = large;
    state.counters["peak_empty_MB"] = none;
    state.counters["file_MB"] = double(QFileInfo(Large().path).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_WriteToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakToOpenLargeFile)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The measured process of BM_PeakToOpenLargeFile: open, and nothing else.
    if (argc == 3 && std::strcmp(argv[1], "--open-only") == 0) {
        QCoreApplication application(argc, argv);
        Project project;
        return project.Open(QString::fromLocal8Bit(argv[2])).ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
