// Speed of the phase table: appending, walking Top to Eof, reading by key.
// Walking must grow linearly with the table (each Next is one indexed step
// from the current record), which the 10k/20k pairs and the fitted
// complexity show.
#include "CWMDB.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Each instance gets its own fresh directory under the system temp path; LOCALDIR is set to it
// before the CWMDB is constructed, and a second instance would overwrite the variable.
class ScratchTables
{
public:
    ScratchTables()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorsel-bench-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a mutable
        // string and m_path is copied only afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        ::setenv("LOCALDIR", m_path.c_str(), 1);
        m_db = std::make_unique<CWMDB>();
    }
    ~ScratchTables()
    {
        // The database is destroyed first, while its directory still exists, and only then is the
        // directory removed.
        m_db.reset();
        // The error_code overload keeps remove_all from throwing out of a destructor; a failed
        // removal leaves the directory behind.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    CWMDB* Db() { return m_db.get(); }

private:
    std::string m_path;
    std::unique_ptr<CWMDB> m_db;
};

// Phases of machines 1.., 20 cycles of 25 phases each per machine.
constexpr long kCyclesPerMachine = 20;
constexpr long kPhasesPerCycle = 25;

// Maps a running index to a unique (machine, cycle, phase) triple, 500 per machine: index 537
// gives prog 537 % 25 + 1 = 13, seq 21 % 20 + 1 = 2, mix 537 / 500 + 1 = 2.
void PhaseIds(long index, long& mix, long& seq, long& prog)
{
    prog = index % kPhasesPerCycle + 1;
    seq = index / kPhasesPerCycle % kCyclesPerMachine + 1;
    mix = index / (kPhasesPerCycle * kCyclesPerMachine) + 1;
}

bool AppendPhases(CProgramTable& phases, long count)
{
    for (long i = 0; i < count; ++i) {
        long mix, seq, prog;
        PhaseIds(i, mix, seq, prog);
        phases.SetMixID(mix);
        phases.SetSeqID(seq);
        phases.SetProgID(prog);
        // Values cycle with the index (speed 0..249, time 0..59.98) so records differ without
        // random numbers.
        phases.SetVel(static_cast<float>(i % 250));
        phases.SetAgiTime(static_cast<float>(i % 3000) / 50.0f);
        phases.SetValid(true);
        // Stops at the first failed append; callers treat false as a skipped benchmark.
        if (!phases.AppendProgram())
            return false;
    }
    return true;
}

void BM_AppendPhases(benchmark::State& state)
{
    const long count = state.range(0);
    for (auto _ : state) {
        // Only the appending is timed; making and removing the tables and directory fall outside,
        // which is costly with the three fixed iterations.
        state.PauseTiming();
        auto tables = std::make_unique<ScratchTables>();
        auto phases = std::make_unique<CProgramTable>(tables->Db());
        state.ResumeTiming();
        if (!AppendPhases(*phases, count))
            state.SkipWithError("append failed");
        state.PauseTiming();
        phases.reset();
        tables.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendPhases)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void Walk(benchmark::State& state, bool byKey)
{
    const long count = state.range(0);
    ScratchTables tables;
    CProgramTable phases(tables.Db());
    if (!AppendPhases(phases, count)) {
        state.SkipWithError("append failed");
        return;
    }
    // The same records are walked either in file order or in key order, depending on byKey.
    phases.SortByID(byKey);
    for (auto _ : state) {
        long seen = 0;
        for (phases.Top(); !phases.Eof(); phases.Next()) {
            phases.ReadProgram();
            benchmark::DoNotOptimize(phases.GetVel());
            ++seen;
        }
        // Counting the visited records guards against Eof ending the walk early, which would make
        // it look fast.
        if (seen != count)
            state.SkipWithError("walk missed records");
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Feeds the oN fit across the 10000 and 20000 runs.
    state.SetComplexityN(count);
}

void BM_WalkFileOrder(benchmark::State& state)
{
    Walk(state, false);
}
BENCHMARK(BM_WalkFileOrder)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_WalkKeyOrder(benchmark::State& state)
{
    Walk(state, true);
}
BENCHMARK(BM_WalkKeyOrder)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadByKey(benchmark::State& state)
{
    const long count = state.range(0);
    constexpr int kReads = 1000;
    ScratchTables tables;
    CProgramTable phases(tables.Db());
    if (!AppendPhases(phases, count)) {
        state.SkipWithError("append failed");
        return;
    }
    // A fixed seed gives the same keys on every run, and drawing them before the loop keeps the
    // random numbers out of the timing.
    std::mt19937 random(5);
    std::uniform_int_distribution<long> pick(0, count - 1);
    long ids[kReads][3];
    for (auto& id : ids)
        PhaseIds(pick(random), id[0], id[1], id[2]);
    for (auto _ : state) {
        for (const auto& id : ids)
            if (!phases.ReadProgramByID(id[0], id[1], id[2]))
                state.SkipWithError("key not found");
    }
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_ReadByKey)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The scripting module's way: a new table object for every call, which
// reopens the file each time. Must cost the same for any size of table.
void BM_TableObjectPerRead(benchmark::State& state)
{
    const long count = state.range(0);
    // The appending object is destroyed at the end of this scope, so each timed read starts from a
    // table object of its own.
    ScratchTables tables;
    {
        CProgramTable phases(tables.Db());
        if (!AppendPhases(phases, count)) {
            state.SkipWithError("append failed");
            return;
        }
    }
    int position = 0;
    for (auto _ : state) {
        CProgramTable phases(tables.Db());
        // Cycles through the 1-based positions 1..count: 0 gives 1, and count gives count % count
        // + 1 = 1 again.
        position = position % count + 1;
        if (!phases.ReadProgram(position))
            state.SkipWithError("read failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TableObjectPerRead)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
