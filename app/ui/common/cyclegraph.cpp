#include "common/cyclegraph.h"

#include "elementinterface.h"

#include "common/graph.h"
#include "common/stringtable.h"

#include <algorithm>

namespace CycleGraph {

std::unique_ptr<CGraph> Make(QWidget* frame)
{
    auto graph = std::make_unique<CGraph>(frame, 0, CGraph::CycleChartGridStep, false);
    graph->setObjectName(QStringLiteral("CycleChart"));
    graph->setAccessibleName(StringTable::tr("Cycle chart"));
    return graph;
}

void Show(CGraph& graph, const CycleChart& chart)
{
    graph.Clear();
    // Counter-clockwise phases run at negative speeds: they get the lower
    // half of the chart instead of being drawn below its frame.
    graph.SetTwoSided(
        std::any_of(chart.points.begin(), chart.points.end(), [](const ChartPoint& point) { return point.y < 0.0; }));
    graph.AddTracing(Qt::blue, true, chart.xRange, chart.yRange);
    for (const ChartPoint& point : chart.points)
        graph.AddPoint(point.x, point.y, point.skipped ? Qt::cyan : Qt::transparent);
    graph.SetAxisTitle(chart.axisTitle);
    graph.SetXLabels(chart.xLabels);
    graph.SetCaption(chart.caption);
    // Screen readers announce the duration with the chart.
    graph.setAccessibleDescription(chart.caption);
    graph.Recompute();
}

bool Draw(CGraph& graph, const ElementInterface& source)
{
    CycleChart chart;
    if (!source.HasChart() || !source.Chart(chart)) {
        graph.Clear();
        return false;
    }
    Show(graph, chart);
    return true;
}

} // namespace CycleGraph
