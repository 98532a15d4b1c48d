// The cycle chart as a user sees it: the chart is rendered into an image and
// the image is searched for the colours, lines and texts it must show; the
// printed chart is written to a PDF file and its page is read back.

#include "../model/cyclefixture.h"
#include "uifixture.h"
#include "uitesthelpers.h"

#include "common/cyclegraph.h"
#include "common/graph.h"
#include "common/graphprinting.h"
#include "common/printtarget.h"
#include "shell/varenmix.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QtEndian>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Cyan = qRgb(0, 255, 255);

// The columns of an image that hold a pixel of one colour.
std::set<int> ColumnsOf(const QImage& image, QRgb colour)
{
    std::set<int> columns;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                columns.insert(x);
    return columns;
}

// Pixels darker than the grid inside a rectangle: text or lines.
int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

class CycleChartView : public ::testing::Test
{
protected:
    CycleChartView()
    {
        SetTypicalLimits(machine);
        cycle.SetTotalTime(3000); // 60 s
        graph = CycleGraph::Make(nullptr);
        graph->resize(600, 300);
    }

    QImage Rendered()
    {
        EXPECT_TRUE(CycleGraph::Draw(*graph, cycle));
        return graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    Machine machine;
    Sequence cycle{&machine};
    std::unique_ptr<CGraph> graph;
};

TEST_F(CycleChartView, ASkippedPhaseIsCyanBetweenBlueSegments)
{
    AddPhase(cycle, 100, 500);
    AddPhase(cycle, 150, 500).SetSkipPhase(true);
    AddPhase(cycle, 120, 500);
    cycle.RecomputeDerived();
    const QImage image = Rendered();

    const std::set<int> blue = ColumnsOf(image, Blue);
    const std::set<int> cyan = ColumnsOf(image, Cyan);
    ASSERT_FALSE(blue.empty());
    ASSERT_FALSE(cyan.empty());
    EXPECT_LT(*blue.begin(), *cyan.begin());
    EXPECT_GT(*blue.rbegin(), *cyan.rbegin());
    // The cyan part spans the skipped phase: its ramp and its steady part.
    const GraphMapping scale = graph->Mapping();
    const Program& skipped = *cycle.FindPhase(2);
    const double rampStart = 10.0 + cycle.FindPhase(1)->AccelerationTime();
    EXPECT_NEAR(*cyan.begin(), scale.PixelOf(rampStart, 0).x(), 1);
    EXPECT_NEAR(*cyan.rbegin(), scale.PixelOf(rampStart + skipped.AccelerationTime() + 10.0, 0).x(), 1);
    // The skipped phase's steady part lies at its speed.
    const int steadyRow = scale.PixelOf(0, 150).y();
    const int middle = scale.PixelOf(rampStart + skipped.AccelerationTime() + 5.0, 0).x();
    EXPECT_EQ(image.pixel(middle, steadyRow), Cyan);
}

TEST_F(CycleChartView, TimeLabelsOfASixtySecondRangeSitAtTheirTimes)
{
    AddPhase(cycle, 100, 1000);
    const QImage image = Rendered();

    EXPECT_EQ(graph->XLabels(), (QStringList{"15.00", "30.00", "45.00"}));
    const std::vector<int> places = graph->XLabelPositions();
    ASSERT_EQ(places.size(), 3u);
    const QFontMetrics metrics(graph->font());
    for (int i = 0; i < 3; ++i) {
        const double seconds = 15.0 * (i + 1);
        EXPECT_NEAR(places[static_cast<std::size_t>(i)], graph->Mapping().PixelOf(seconds, 0).x(), 1) << seconds;
        // The label's text is drawn just above the axis at its place.
        const int width = metrics.horizontalAdvance(graph->XLabels().at(i));
        const QRect box(places[static_cast<std::size_t>(i)] - width / 2, graph->AxisPosition() - metrics.height() - 4,
                        width, metrics.height());
        EXPECT_GT(DarkPixels(image, box), 10) << seconds;
    }
    EXPECT_EQ(graph->AxisTitle(), "100.00 (RPM)");
    EXPECT_EQ(graph->Caption(), "Cycle duration = 21.00  (sec)");
    EXPECT_GT(DarkPixels(image, QRect(graph->PlotRect().topLeft() + QPoint(2, 2), QSize(60, metrics.height() + 4))),
              10);
}

TEST_F(CycleChartView, ACycleWithoutPhasesShowsFrameAxesAndGridOnly)
{
    const QImage image = Rendered();

    EXPECT_TRUE(ColumnsOf(image, Blue).empty());
    EXPECT_TRUE(ColumnsOf(image, Cyan).empty());
    const QRect plot = graph->PlotRect();
    const int middleX = (plot.left() + plot.right()) / 2;
    const int middleY = (plot.top() + plot.bottom()) / 2;
    for (const QPoint& onFrame : {QPoint(middleX, plot.top()), QPoint(middleX, plot.bottom()),
                                  QPoint(plot.left(), middleY), QPoint(plot.right(), middleY)})
        EXPECT_EQ(qGray(image.pixel(onFrame)), 0) << onFrame.x() << "," << onFrame.y();
    // A horizontal grid line every 12 % of the height: eight of them.
    const std::vector<int> rows = graph->HorizontalGridLines();
    EXPECT_EQ(rows.size(), 8u);
    for (int row : rows)
        EXPECT_EQ(image.pixel(plot.right() - 5, row), qRgb(200, 200, 200)) << row;
    EXPECT_TRUE(graph->VerticalGridLines().empty());
}

TEST_F(CycleChartView, CounterClockwisePhasesRunBelowAMidHeightAxis)
{
    AddPhase(cycle, 100, 500);
    AddPhase(cycle, -100, 500);
    const QImage image = Rendered();

    ASSERT_TRUE(graph->IsTwoSided());
    const QRect plot = graph->PlotRect();
    EXPECT_EQ(graph->AxisPosition(), (plot.top() + plot.bottom()) / 2);
    const GraphMapping scale = graph->Mapping();
    const int clockwiseRow = scale.PixelOf(0, 100).y();
    const int counterRow = scale.PixelOf(0, -100).y();
    EXPECT_LT(clockwiseRow, graph->AxisPosition());
    EXPECT_GT(counterRow, graph->AxisPosition());
    EXPECT_LT(counterRow, plot.bottom());
    EXPECT_EQ(image.pixel(scale.PixelOf(5.0, 0).x(), clockwiseRow), Blue);
    EXPECT_EQ(image.pixel(scale.PixelOf(16.0, 0).x(), counterRow), Blue);

    // Without counter-clockwise phases the axis goes back to the bottom.
    QString error;
    ASSERT_TRUE(cycle.DeletePhase(2, error)) << error.toStdString();
    ASSERT_TRUE(CycleGraph::Draw(*graph, cycle));
    EXPECT_FALSE(graph->IsTwoSided());
    EXPECT_EQ(graph->AxisPosition(), plot.bottom());
}

// The scale puts the origin at the axis and the greatest values just inside
// the top right corner; a two-sided chart has its axis at mid-height, with
// negative values below it.
TEST(Graph, PointsAreScaledIntoThePlotArea)
{
    for (bool twoSided : {false, true}) {
        SCOPED_TRACE(twoSided);
        CGraph graph(nullptr, 10, 10, twoSided);
        graph.resize(220, 120);
        graph.AddTracing(Qt::red, true, 50.0, -8.0);
        graph.AddPoint(0, 0);
        graph.AddPoint(50.0, 8.0);
        graph.AddPoint(25.0, -4.0);
        graph.Recompute();

        const QRect plot = graph.PlotRect();
        EXPECT_EQ(plot, QRect(QPoint(10, 10), QPoint(210, 110)));
        EXPECT_EQ(graph.AxisPosition(), twoSided ? 60 : 110);
        const auto& points = graph.Tracings().front()->Points();
        EXPECT_EQ(points[0].pixel, QPoint(10, graph.AxisPosition()));
        EXPECT_EQ(points[1].pixel, QPoint(plot.right() - CGraph::PlotReserve, plot.top() + CGraph::PlotReserve));
        EXPECT_GT(points[2].pixel.y(), graph.AxisPosition());
        // Grid lines every 10 % of the plot less its reserve, inside it.
        EXPECT_EQ(graph.VerticalGridLines().front(), 10 + 3 + static_cast<int>(194 * 0.1));
        EXPECT_LT(graph.VerticalGridLines().back(), plot.right());
    }
}

TEST(Graph, AChartFillsItsFrameAndFollowsIt)
{
    QWidget frame;
    frame.setLayout(new QVBoxLayout);
    frame.layout()->setContentsMargins(0, 0, 0, 0);
    const std::unique_ptr<CGraph> graph = CycleGraph::Make(&frame);
    EXPECT_EQ(graph->parentWidget(), &frame);
    EXPECT_EQ(graph->accessibleName(), "Cycle chart");
    frame.resize(500, 260);
    frame.show();
    QApplication::processEvents();
    EXPECT_EQ(graph->size(), QSize(500, 260));
    EXPECT_EQ(graph->PlotRect().right(), 490);
    frame.resize(640, 300);
    QApplication::processEvents();
    EXPECT_EQ(graph->PlotRect().bottom(), 290);
}

TEST(Graph, APointWithoutATracingIsLeftOut)
{
    CGraph graph(nullptr, 0, 0, false);
    EXPECT_FALSE(graph.AddPoint(1.0, 1.0));
    EXPECT_TRUE(graph.Tracings().empty());
}

// The content streams of a PDF file, inflated (Qt compresses them with zlib).
QByteArray PageContent(const QByteArray& pdf)
{
    QByteArray content;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        const qsizetype dictionary = pdf.lastIndexOf("<<", at);
        at = end + 9; // past "endstream", which ends in "stream" too
        if (!pdf.mid(dictionary, start - dictionary).contains("/FlateDecode"))
            continue;
        // qUncompress wants the expected size first; it grows the buffer
        // when the guess is short.
        QByteArray framed(4, '\0');
        qToBigEndian<quint32>(1u << 16, framed.data());
        framed += pdf.mid(start, end - start);
        content += qUncompress(framed);
    }
    return content;
}

class ChartPrinting : public CycleChartView
{
protected:
    QTemporaryDir folder;
};

TEST_F(ChartPrinting, PrintsTheChartOnOnePage)
{
    AddPhase(cycle, 100, 500);
    AddPhase(cycle, 150, 500).SetSkipPhase(true);
    AddPhase(cycle, 120, 500);
    ASSERT_TRUE(CycleGraph::Draw(*graph, cycle));
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    PdfFileTarget target(path);

    ASSERT_TRUE(PrintGraph(target, QStringLiteral("List of cycle phases"), *graph));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    const QByteArray content = PageContent(pdf);
    // Strokes in blue and in cyan, and text.
    EXPECT_TRUE(content.contains("0 0 1 SCN"));
    EXPECT_TRUE(content.contains("0 1 1 SCN"));
    EXPECT_TRUE(content.contains("BT"));
}

TEST_F(ChartPrinting, ACancelledPrintWritesNothing)
{
    struct Cancelled : PrintTarget
    {
        bool Prepare(QPrinter&) override { return false; }
    } cancelled;
    ASSERT_TRUE(CycleGraph::Draw(*graph, cycle));
    EXPECT_FALSE(PrintGraph(cancelled, QStringLiteral("List of cycle phases"), *graph));
}

} // namespace

namespace {

// The program prints through the print dialog over its main window; a test
// installs a PDF file in its place.
class ProgramPrinting : public UiTest::Fixture
{
};

TEST_F(ProgramPrinting, PrintAsksWithTheDialogOverTheMainWindowUnlessATargetIsInstalled)
{
    CGraph graph(nullptr, 0, CGraph::CycleChartGridStep, false);
    QWidget* dialogParent = nullptr;
    UiTest::OnNextModal([&dialogParent](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        dialogParent = dialog->parentWidget();
        dialog->reject();
    });
    EXPECT_FALSE(PrintGraph(ProgramPrintTarget(), QStringLiteral("List of cycle phases"), graph));
    EXPECT_EQ(dialogParent, static_cast<QWidget*>(main.get()));

    const QString path = PathOf(QStringLiteral("installed.pdf"));
    InstallPrintTarget(std::make_unique<PdfFileTarget>(path));
    EXPECT_TRUE(PrintGraph(ProgramPrintTarget(), QStringLiteral("List of cycle phases"), graph));
    InstallPrintTarget(nullptr);
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
