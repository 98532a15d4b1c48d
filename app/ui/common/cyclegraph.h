#pragma once

#include <memory>

class CGraph;
class ElementInterface;
class QWidget;
struct CycleChart;

// The cycle chart of the phase list: the cycle's speed against seconds, its
// ramps, steady parts and stop ramp as one blue line, skipped phases in
// cyan, the highest speed in the machine's unit as the axis title, the times
// at a quarter, half and three quarters of the range as labels, and the
// cycle's duration as the caption. A cycle that turns counter-clockwise
// (negative speeds) is drawn with the time axis at mid-height.
namespace CycleGraph {

// The phase list's chart in its window's chart area: a horizontal grid line
// every 12 percent of the height, the time axis at the bottom.
std::unique_ptr<CGraph> Make(QWidget* frame);

// Replaces what graph shows with a cycle's chart content.
void Show(CGraph& graph, const CycleChart& chart);

// Redraws graph from a list source (the phase list calls it after every
// change). False, with the chart left empty, when the source draws none.
bool Draw(CGraph& graph, const ElementInterface& source);

} // namespace CycleGraph
