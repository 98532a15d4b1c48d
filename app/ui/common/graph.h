#pragma once

#include "common/graphtracing.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

// The program's line chart: a frame, two axes, an optional grid, tick
// labels, an axis title, a caption and any number of tracings (coloured
// polylines), each scaled into the plot area by the greatest ranges of all
// tracings. The phase list shows a cycle's speed profile with it; other
// windows draw their line charts and live trends with it.
//
// Use: Clear(), set the labels, AddTracing() and AddPoint() for each line,
// then Recompute(), which scales the points and repaints. The chart paints
// nothing of its tracings until the first Recompute() after a Clear().
class CGraph : public QWidget
{
    Q_OBJECT

public:
    // Inner margin between the widget's border and the plot area, and the
    // room the plot keeps free along its right and top edge (so that the
    // highest value does not sit on the frame).
    static constexpr int Margin = 10;
    static constexpr int PlotReserve = 3;
    // The phase list: a horizontal grid line every 12 percent of the height.
    static constexpr int CycleChartGridStep = 12;

    // With a frame (the window's chart area) the chart fills that frame and
    // follows its size; without one it stays hidden and is used only to
    // paint on a printer page (PaintOn()). Grid steps are in percent of the
    // plot width (vertical lines) and height (horizontal lines), 0 for none.
    // twoSided puts the horizontal axis at mid-height, for negative values.
    CGraph(QWidget* frame, int verticalGridStep, int horizontalGridStep, bool twoSided);
    ~CGraph() override;

    // Removes every tracing, label and the caption.
    void Clear();
    // Moves the horizontal axis to mid-height (true) or to the bottom.
    void SetTwoSided(bool on);
    void SetAxisTitle(const QString& title);
    void SetXLabels(const QStringList& labels);
    void SetYLabels(const QStringList& labels);
    void SetCaption(const QString& caption);
    // A new tracing, owned by the chart; later points go to it.
    GraphTracing& AddTracing(const QColor& pen, bool connect, double xRange, double yRange);
    // A point of the last tracing; false (and a log record) when there is
    // no tracing yet.
    bool AddPoint(double x, double y, Qt::GlobalColor color = Qt::transparent);
    // Takes the ranges from the tracings, scales every point and shows them.
    void Recompute();

    // Everything a chart shows, taken over from another chart (the printed
    // copy of a window's chart); the size stays.
    void CopyContentFrom(const CGraph& other);

    // Paints the chart into the painter's device at this widget's size, as
    // the widget shows it (a printer page, an image).
    void PaintOn(QPainter& painter) const;

    QRect PlotRect() const { return plot; }
    // Vertical position of the horizontal axis.
    int AxisPosition() const { return axis; }
    bool IsTwoSided() const { return twoSided; }
    int VerticalGridStep() const { return verticalGridStep; }
    int HorizontalGridStep() const { return horizontalGridStep; }
    double XRange() const { return xRange; }
    double YRange() const { return yRange; }
    GraphMapping Mapping() const { return mapping; }
    bool HasContent() const { return hasContent; }
    QString AxisTitle() const { return axisTitle; }
    QStringList XLabels() const { return xLabels; }
    QStringList YLabels() const { return yLabels; }
    QString Caption() const { return caption; }
    const std::vector<std::unique_ptr<GraphTracing>>& Tracings() const { return tracings; }

    // The places of the grid lines: x of the vertical ones, y of the
    // horizontal ones.
    std::vector<int> VerticalGridLines() const;
    std::vector<int> HorizontalGridLines() const;
    // Where the tick labels are centred: on the horizontal axis, and on the
    // vertical one.
    std::vector<int> XLabelPositions() const;
    std::vector<int> YLabelPositions() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateGeometry();
    void PaintFrameAndAxes(QPainter& painter) const;
    void PaintGrid(QPainter& painter) const;
    void PaintTexts(QPainter& painter) const;

    int verticalGridStep = 0;
    int horizontalGridStep = 0;
    bool twoSided = false;
    QRect plot;
    int axis = 0;
    double xRange = 0.0;
    double yRange = 0.0;
    GraphMapping mapping;
    bool hasContent = false;
    QString axisTitle;
    QStringList xLabels;
    QStringList yLabels;
    QString caption;
    std::vector<std::unique_ptr<GraphTracing>> tracings;
};
