#include "common/graph.h"

#include "common/stringtable.h"
#include "shell/varenmixapp.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Length of the small marks at the ends of the axes and at the tick labels.
constexpr int MarkLength = 3;
// Gap between a text and the line it belongs to.
constexpr int TextGap = 4;

const QColor FrameColor(Qt::black);
const QColor GridColor(200, 200, 200);
const QColor TextColor(Qt::black);

// Lines every `percent` of `size` pixels (less the reserve at both ends),
// from `start`, while they stay inside.
std::vector<int> GridLines(int start, int size, int percent)
{
    std::vector<int> lines;
    if (percent <= 0 || size <= 2 * CGraph::PlotReserve)
        return lines;
    const double step = (size - 2 * CGraph::PlotReserve) * 0.01 * percent;
    for (int k = 1;; ++k) {
        const int at = static_cast<int>(start + CGraph::PlotReserve + k * step);
        if (at >= start + size)
            break;
        lines.push_back(at);
    }
    return lines;
}

// `count` places spread evenly over `length` pixels from `origin` in
// `direction` (+1 right, -1 up), the ends left free.
std::vector<int> EvenPlaces(int origin, int length, int direction, int count)
{
    std::vector<int> places;
    for (int k = 1; k <= count; ++k)
        places.push_back(origin + direction * static_cast<int>(static_cast<double>(k) * length / (count + 1)));
    return places;
}

} // namespace

CGraph::CGraph(QWidget* frame, int verticalGridStep, int horizontalGridStep, bool twoSided)
    : verticalGridStep(verticalGridStep)
    , horizontalGridStep(horizontalGridStep)
    , twoSided(twoSided)
{
    setObjectName(QStringLiteral("Graph"));
    setAccessibleName(StringTable::tr("Chart"));
    setMinimumSize(2 * Margin + 20, 2 * Margin + 20);
    if (frame) {
        // The frame is the window's chart area: the chart fills it and
        // follows it when the window is resized.
        QLayout* layout = frame->layout();
        if (!layout)
            layout = new QVBoxLayout(frame);
        layout->addWidget(this);
    }
    UpdateGeometry();
}

CGraph::~CGraph() = default;

void CGraph::Clear()
{
    tracings.clear();
    axisTitle.clear();
    xLabels.clear();
    yLabels.clear();
    caption.clear();
    xRange = 0.0;
    yRange = 0.0;
    hasContent = false;
    update();
}

void CGraph::SetTwoSided(bool on)
{
    twoSided = on;
    UpdateGeometry();
    update();
}

void CGraph::SetAxisTitle(const QString& title)
{
    axisTitle = title;
    update();
}

void CGraph::SetXLabels(const QStringList& labels)
{
    xLabels = labels;
    update();
}

void CGraph::SetYLabels(const QStringList& labels)
{
    yLabels = labels;
    update();
}

void CGraph::SetCaption(const QString& text)
{
    caption = text;
    update();
}

GraphTracing& CGraph::AddTracing(const QColor& pen, bool connect, double xRange, double yRange)
{
    tracings.push_back(std::make_unique<GraphTracing>(pen, connect, xRange, yRange));
    return *tracings.back();
}

bool CGraph::AddPoint(double x, double y, Qt::GlobalColor color)
{
    if (tracings.empty()) {
        VARENMIX_LOG();
        return false;
    }
    tracings.back()->AddPoint(x, y, color);
    return true;
}

void CGraph::Recompute()
{
    xRange = 0.0;
    yRange = 0.0;
    for (const auto& tracing : tracings) {
        xRange = std::max(xRange, tracing->XScale());
        yRange = std::max(yRange, tracing->YScale());
    }
    UpdateGeometry();
    hasContent = true;
    update();
}

void CGraph::CopyContentFrom(const CGraph& other)
{
    verticalGridStep = other.verticalGridStep;
    horizontalGridStep = other.horizontalGridStep;
    twoSided = other.twoSided;
    axisTitle = other.axisTitle;
    xLabels = other.xLabels;
    yLabels = other.yLabels;
    caption = other.caption;
    tracings.clear();
    for (const auto& tracing : other.tracings)
        tracings.push_back(std::make_unique<GraphTracing>(*tracing));
    xRange = other.xRange;
    yRange = other.yRange;
    hasContent = other.hasContent;
    UpdateGeometry();
    update();
}

// The plot area and the axis follow the widget's size; the scale follows
// them and the ranges.
void CGraph::UpdateGeometry()
{
    plot = QRect(QPoint(Margin, Margin), QPoint(width() - Margin, height() - Margin));
    axis = twoSided ? (plot.top() + plot.bottom()) / 2 : plot.bottom();
    const int plotWidth = plot.right() - plot.left();
    mapping.left = plot.left();
    mapping.axis = axis;
    mapping.xFactor = xRange != 0.0 ? (plotWidth - PlotReserve) / xRange : 0.0;
    mapping.yFactor = yRange != 0.0 ? (axis - plot.top() - PlotReserve) / yRange : 0.0;
    for (const auto& tracing : tracings)
        tracing->ComputePixels(mapping);
}

std::vector<int> CGraph::VerticalGridLines() const
{
    return GridLines(plot.left(), plot.right() - plot.left(), verticalGridStep);
}

std::vector<int> CGraph::HorizontalGridLines() const
{
    return GridLines(plot.top(), plot.bottom() - plot.top(), horizontalGridStep);
}

// Labels are spread over the scaled length, so that label k of n stands
// where k/(n+1) of the range is drawn: the cycle chart's times at 25, 50 and
// 75 percent sit on their own places.
std::vector<int> CGraph::XLabelPositions() const
{
    return EvenPlaces(plot.left(), plot.right() - plot.left() - PlotReserve, +1, static_cast<int>(xLabels.size()));
}

std::vector<int> CGraph::YLabelPositions() const
{
    return EvenPlaces(axis, axis - plot.top() - PlotReserve, -1, static_cast<int>(yLabels.size()));
}

QSize CGraph::sizeHint() const
{
    return QSize(400, 200);
}

void CGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintOn(painter);
}

void CGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateGeometry();
}

void CGraph::PaintOn(QPainter& painter) const
{
    painter.save();
    PaintGrid(painter);
    PaintFrameAndAxes(painter);
    PaintTexts(painter);
    if (hasContent) {
        for (const auto& tracing : tracings) {
            if (!tracing) {
                VARENMIX_LOG();
                continue;
            }
            tracing->Paint(painter);
        }
    }
    painter.restore();
}

void CGraph::PaintFrameAndAxes(QPainter& painter) const
{
    painter.setPen(QPen(FrameColor, 1));
    painter.setBrush(Qt::NoBrush);
    // drawRect(QRect) would outline one pixel beyond right and bottom.
    painter.drawRect(plot.left(), plot.top(), plot.right() - plot.left(), plot.bottom() - plot.top());
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    painter.drawLine(plot.left(), axis, plot.right(), axis);
    // End marks: out to the left of the vertical axis, down from the
    // horizontal one.
    for (int y : {plot.top(), plot.bottom()})
        painter.drawLine(plot.left() - MarkLength, y, plot.left(), y);
    for (int x : {plot.left(), plot.right()})
        painter.drawLine(x, axis, x, axis + MarkLength);
    for (int x : XLabelPositions())
        painter.drawLine(x, axis, x, axis + MarkLength);
    for (int y : YLabelPositions())
        painter.drawLine(plot.left() - MarkLength, y, plot.left(), y);
}

void CGraph::PaintGrid(QPainter& painter) const
{
    painter.setPen(QPen(GridColor, 1));
    for (int x : VerticalGridLines())
        painter.drawLine(x, plot.top() + 1, x, plot.bottom() - 1);
    for (int y : HorizontalGridLines())
        painter.drawLine(plot.left() + 1, y, plot.right() - 1, y);
}

void CGraph::PaintTexts(QPainter& painter) const
{
    // In pixels of this widget, so that a printed copy scaled to the page
    // keeps the proportions of the screen.
    QFont textFont = font();
    textFont.setPixelSize(QFontInfo(font()).pixelSize());
    painter.setFont(textFont);
    painter.setPen(TextColor);
    const QFontMetrics metrics(textFont);

    // X labels just above the horizontal axis, centred on their place.
    const std::vector<int> xPlaces = XLabelPositions();
    for (std::size_t i = 0; i < xPlaces.size(); ++i) {
        const QString& label = xLabels.at(static_cast<int>(i));
        painter.drawText(xPlaces[i] - metrics.horizontalAdvance(label) / 2, axis - TextGap - metrics.descent(), label);
    }
    // Y labels right of the vertical axis, centred on their height.
    const std::vector<int> yPlaces = YLabelPositions();
    for (std::size_t i = 0; i < yPlaces.size(); ++i) {
        const QString& label = yLabels.at(static_cast<int>(i));
        painter.drawText(plot.left() + TextGap, yPlaces[i] + (metrics.ascent() - metrics.descent()) / 2, label);
    }
    // The axis title beside the top of the vertical axis, the caption at the
    // top right.
    const int topLine = plot.top() + TextGap + metrics.ascent();
    painter.drawText(plot.left() + TextGap, topLine, axisTitle);
    painter.drawText(plot.right() - TextGap - metrics.horizontalAdvance(caption), topLine, caption);
}
