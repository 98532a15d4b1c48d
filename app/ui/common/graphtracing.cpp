/*
 * Scales a tracing's values into pixels and paints them. The chart calls ComputePixels with its
 * mapping whenever its geometry or ranges change, and Paint draws only those stored pixels. A
 * point added after the last ComputePixels stays at pixel (0,0) until the next one.
 */
#include "common/graphtracing.h"

#include <QPainter>
#include <QPen>

#include <cmath>

QPoint GraphMapping::PixelOf(double x, double y) const
{
    // Truncation, not rounding: with left 10, xFactor 3.7 and x 2, the pixel is 10 + 7.4 = 17.4,
    // drawn at 17.
    return QPoint(static_cast<int>(left + x * xFactor), static_cast<int>(axis - y * yFactor));
}

GraphTracing::GraphTracing(const QColor& pen, bool connect, double xRange, double yRange)
    : pen(pen)
    , connect(connect)
    , xScale(std::fabs(xRange))
    , yScale(std::fabs(yRange))
{
}

void GraphTracing::AddPoint(double x, double y, Qt::GlobalColor color)
{
    points.push_back({x, y, color, QPoint()});
}

void GraphTracing::ComputePixels(const GraphMapping& mapping)
{
    for (Point& point : points)
        point.pixel = mapping.PixelOf(point.x, point.y);
}

void GraphTracing::Paint(QPainter& painter, int lineWidth) const
{
    const Point* previous = nullptr;
    for (const Point& point : points) {
        const QColor color = point.color == Qt::transparent ? pen : QColor(point.color);
        painter.setPen(QPen(color, lineWidth));
        // A tracing that does not connect its points shows them as dots.
        if (!connect)
            painter.drawPoint(point.pixel);
        else if (previous)
            painter.drawLine(previous->pixel, point.pixel);
        // Previous starts null, so a connected tracing's first point draws nothing; its colour is
        // never shown.
        previous = &point;
    }
}
