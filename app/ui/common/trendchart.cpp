/*
 * Show rebuilds the whole chart on each call. It clears the graph and finds the first sample
 * inside the last SpanSeconds before the newest one. For each entry of Lines it then takes a scale
 * from ScaleOf over that same window, adds one tracing and plots every windowed sample as a
 * percent of that scale. A point's x is its time measured from the window's start, so the newest
 * sample sits at SpanSeconds. The legend text becomes both the caption and the accessible
 * description.
 */
#include "common/trendchart.h"

#include "common/graph.h"
#include "common/stringtable.h"
#include "common/trendrecorder.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace TrendChart {

namespace {

// One plotted quantity: the recorder value it reads, its translatable name, its unit, the scale
// drawn as 100% unless the data go beyond it, and its pen.
struct Line
{
    TrendRecorder::Value value;
    const char* name;
    const char* unit;
    double nominalScale;
    QColor pen;
};

const Line Lines[] = {
    {TrendRecorder::Speed, QT_TRANSLATE_NOOP("StringTable", "Speed"), "RPM", 300.0, QColor(0x1f, 0x5f, 0xbf)},
    {TrendRecorder::MotorCurrent, QT_TRANSLATE_NOOP("StringTable", "Motor current"), "A", 32.0,
     QColor(0xc6, 0x28, 0x28)},
    {TrendRecorder::BridgeVoltage, QT_TRANSLATE_NOOP("StringTable", "H-bridge voltage"), "V", 51.0,
     QColor(0x2e, 0x8b, 0x3e)},
};

// The nominal scale, or the greatest value shown rounded up to the next
// multiple of it, so that a line never leaves the chart.
double ScaleOf(const Line& line, const TrendRecorder& recorder, std::size_t from)
{
    double greatest = 0.0;
    for (std::size_t i = from; i < recorder.Size(); ++i)
        greatest = std::max(greatest, std::abs(recorder.At(i).values[line.value]));
    // Example: a greatest speed of 450 gives ceil(450 / 300) = 2 and a scale of 600. With no
    // sample in the window, greatest stays 0 and max(1.0, 0) keeps the nominal 300.
    return line.nominalScale * std::max(1.0, std::ceil(greatest / line.nominalScale));
}

} // namespace

void Show(CGraph& graph, const TrendRecorder& recorder)
{
    graph.Clear();
    graph.SetYLabels({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")});
    graph.SetXLabels({QStringLiteral("-1:30"), QStringLiteral("-1:00"), QStringLiteral("-0:30")});
    graph.SetAxisTitle(StringTable::tr("Time (min:sec)"));
    // An empty recorder puts the window at -120..0 seconds, and the loops below then plot nothing.
    const double end = recorder.IsEmpty() ? 0.0 : recorder.Newest().seconds;
    const double start = end - SpanSeconds;
    std::size_t from = 0;
    // Samples are kept oldest first, so the first one not older than start begins the window.
    while (from < recorder.Size() && recorder.At(from).seconds < start)
        ++from;

    QStringList legend;
    for (const Line& line : Lines) {
        const double scale = ScaleOf(line, recorder, from);
        // The legend shows each line's full scale, e.g. "Speed 600 RPM" once speed has reached
        // 450.
        legend << QStringLiteral("%1 %2 %3").arg(StringTable::tr(line.name), QString::number(scale), line.unit);
        graph.AddTracing(line.pen, true, SpanSeconds, 100.0);
        for (std::size_t i = from; i < recorder.Size(); ++i) {
            const TrendRecorder::Sample& sample = recorder.At(i);
            // Negative readings are drawn by their magnitude, as ScaleOf measures them: a speed of
            // 450 at scale 600 is drawn at 75.
            graph.AddPoint(sample.seconds - start, 100.0 * std::abs(sample.values[line.value]) / scale);
        }
    }
    graph.SetCaption(legend.join(QStringLiteral(" / ")));
    graph.setAccessibleDescription(graph.Caption());
    graph.Recompute();
}

} // namespace TrendChart
