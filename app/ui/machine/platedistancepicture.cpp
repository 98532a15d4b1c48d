/*
 * Setters store a value and schedule a repaint, and paintEvent places the upper plate above the
 * lower one by GapShare of the available travel.
 */
#include "machine/platedistancepicture.h"

#include "common/stringtable.h"

#include <QPainter>

#include <algorithm>

namespace {

// In pixels, for both plates; the travel loses it twice.
constexpr int PlateThickness = 8;

} // namespace

PlateDistancePicture::PlateDistancePicture(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(StringTable::tr("Plate distance"));
    setMinimumSize(60, 80);
}

void PlateDistancePicture::SetMaximumHeight(double millimetres)
{
    // Exact comparison: an equal value skips the repaint.
    if (millimetres == maximumHeight)
        return;
    maximumHeight = millimetres;
    update();
}

void PlateDistancePicture::SetDistance(double millimetres)
{
    if (millimetres == distance)
        return;
    distance = millimetres;
    update();
}

QSize PlateDistancePicture::sizeHint() const
{
    return QSize(80, 120);
}

double PlateDistancePicture::GapShare() const
{
    // Without a maximum height the machine has no scale: the plates are
    // shown closed rather than at a made-up opening.
    if (maximumHeight <= 0.0)
        return 0.0;
    return std::clamp(distance / maximumHeight, 0.0, 1.0);
}

void PlateDistancePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(4, 4, -5, -5);
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(area);

    // At the 80x120 hint the area spans y 4..114 (height 111), so travel = 111 - 16 = 95 and
    // lowerTop = 106. A distance of 20 with a maximum of 40 gives share 0.5 and int(47.5) = 47, so
    // upperTop = 106 - 8 - 47 = 51.
    const int travel = area.height() - 2 * PlateThickness;
    const int lowerTop = area.bottom() - PlateThickness;
    const int upperTop = lowerTop - PlateThickness - int(GapShare() * travel);
    const QRect lower(area.left() + 6, lowerTop, area.width() - 12, PlateThickness);
    const QRect upper(area.left() + 6, upperTop, area.width() - 12, PlateThickness);
    painter.fillRect(lower, QColor(0x26, 0x34, 0x45));
    painter.fillRect(upper, QColor(0x26, 0x34, 0x45));
    // The screw that moves the upper plate.
    painter.fillRect(QRect(area.center().x() - 2, area.top(), 4, upperTop - area.top()), Qt::gray);
}
