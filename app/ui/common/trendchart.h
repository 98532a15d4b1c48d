#pragma once

class CGraph;
class TrendRecorder;

// Draws the last part of a trend recording on a chart: speed, motor current
// and H-bridge voltage over time, newest at the right. The three are in
// different units, so each is drawn in percent of its own scale (its
// indicator's range on the status window, or more when the recording goes
// beyond it), and the caption names each line's colour and full scale.
namespace TrendChart {

// Seconds of recording the chart spans.
constexpr double SpanSeconds = 120.0;

void Show(CGraph& graph, const TrendRecorder& recorder);

} // namespace TrendChart
