#pragma once

#include <QColor>
#include <QPoint>

#include <vector>

class QPainter;

// Where a chart puts its values: x pixel = left + x * xFactor, y pixel =
// axis - y * yFactor, both truncated to whole pixels.
struct GraphMapping
{
    int left = 0;
    int axis = 0;
    double xFactor = 0.0;
    double yFactor = 0.0;

    QPoint PixelOf(double x, double y) const;
};

// One coloured polyline of a chart (CGraph). Each point may carry a colour of
// its own for the segment that ends at it, so that one tracing can show parts
// of a run differently (a skipped phase of a cycle). A plain value: nothing
// listens to a tracing, so it is no QObject, and the chart copies tracings
// when it prints.
class GraphTracing
{
public:
    struct Point
    {
        double x = 0.0;
        double y = 0.0;
        // Qt::transparent: the segment is drawn with the tracing's pen.
        Qt::GlobalColor color = Qt::transparent;
        // Computed by the chart (ComputePixels).
        QPoint pixel;
    };

    // The ranges are the extent of the values the tracing will hold; the
    // chart scales to the greatest range of its tracings. Signs are dropped.
    GraphTracing(const QColor& pen, bool connect, double xRange, double yRange);

    QColor Pen() const { return pen; }
    bool Connects() const { return connect; }
    double XScale() const { return xScale; }
    double YScale() const { return yScale; }
    const std::vector<Point>& Points() const { return points; }

    void AddPoint(double x, double y, Qt::GlobalColor color = Qt::transparent);
    void ComputePixels(const GraphMapping& mapping);
    // Connected tracings: a line from each point's predecessor to it, in the
    // point's own colour unless that is Qt::transparent; other tracings: a
    // dot per point. Lines are drawn `lineWidth` pixels wide.
    void Paint(QPainter& painter, int lineWidth = 1) const;

private:
    QColor pen;
    bool connect = true;
    double xScale = 0.0;
    double yScale = 0.0;
    std::vector<Point> points;
};
