// Cost of validating a cycle, which the phase list pays on every change and
// the properties dialogs on every "OK". The worst case is a Multiple cycle
// whose repetition reaches thousands of phase copies; it should stay well
// within one display frame (16 ms).
//
// Run: model_bench_sequencecheck --benchmark_repetitions=15 --benchmark_report_aggregates_only=true

#include "machine.h"
#include "program.h"
#include "sequence.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void SetLimits(Machine& machine)
{
    CycleParameters p;
    p.SetRpmFactor(1.0f);
    p.SetMinSpeed(50.0f);
    p.SetNominalSpeed(200.0f);
    p.SetMaxSpeed(250.0f);
    p.SetMaxTimeAtMaxSpeed(500.0f);
    p.SetMaxTimeAboveNominal(3000.0f);
    p.SetPhasesAtLimitSpeed(4);
    machine.SetCycleParams(p);
}

void AddPhase(Sequence& cycle, qint16 speed, quint16 ticks)
{
    auto phase = std::make_unique<Program>(&cycle);
    phase->SetId(static_cast<quint32>(cycle.Phases().size() + 1));
    phase->SetSpeed(speed);
    phase->SetDuration(ticks);
    cycle.AppendPhase(std::move(phase));
}

// 16 phases of the shortest duration the ratio rule allows in the longest
// cycle (22 ticks in 65534), repeated about 2980 times.
std::unique_ptr<Sequence> WorstCase(Machine& machine)
{
    auto cycle = std::make_unique<Sequence>(&machine);
    cycle->SetOperatingMode(SequenceMode::Multiple);
    cycle->SetTotalTime(65534);
    cycle->SetAccelerationType(SequenceAcceleration::PreviousCycle);
    for (int i = 0; i < 16; ++i)
        AddPhase(*cycle, static_cast<qint16>(i % 2 ? 120 : -180), 22);
    cycle->RecomputeDerived();
    return cycle;
}

// What cycles look like in the field: a few phases in a 2-minute cycle.
std::unique_ptr<Sequence> TypicalCase(Machine& machine)
{
    auto cycle = std::make_unique<Sequence>(&machine);
    cycle->SetTotalTime(6000);
    cycle->SetCycleType(SequenceType::RealMixingTime);
    const qint16 speeds[] = {80, 150, 220, -150, 100, 60};
    for (qint16 speed : speeds)
        AddPhase(*cycle, speed, 900);
    cycle->RecomputeDerived();
    return cycle;
}

void Check(benchmark::State& state, std::unique_ptr<Sequence> (*make)(Machine&))
{
    Machine machine;
    SetLimits(machine);
    const auto cycle = make(machine);
    QString error;
    QStringList warnings;
    cycle->Check(error, warnings);
    if (!error.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        cycle->Check(error, warnings);
        benchmark::DoNotOptimize(error);
    }
    state.counters["copies"] = static_cast<double>(
        cycle->OperatingMode() == SequenceMode::Multiple ? cycle->ExpandMultiple()->Phases().size() : 0);
}

void BM_SequenceCheckWorst(benchmark::State& state) { Check(state, WorstCase); }
void BM_SequenceCheckTypical(benchmark::State& state) { Check(state, TypicalCase); }

// The expansion alone at its cap of 3000 copies (phases of one tick, which
// the ratio rule would refuse in a real cycle).
void BM_ExpandMultipleCap(benchmark::State& state)
{
    Machine machine;
    SetLimits(machine);
    Sequence cycle(&machine);
    cycle.SetOperatingMode(SequenceMode::Multiple);
    cycle.SetTotalTime(65534);
    for (int i = 0; i < 16; ++i)
        AddPhase(cycle, static_cast<qint16>(100 + i), 1);
    cycle.RecomputeDerived();
    for (auto _ : state)
        benchmark::DoNotOptimize(cycle.ExpandMultiple());
}

} // namespace

BENCHMARK(BM_SequenceCheckWorst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequenceCheckTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandMultipleCap)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
