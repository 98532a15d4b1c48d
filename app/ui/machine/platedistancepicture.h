#pragma once

#include <QWidget>

// The gap between the mixer's clamping plates, drawn to scale: the upper
// plate hangs at the distance in millimetres above the lower one, the
// machine's maximum height (its encoder parameter 2) being the full height
// of the picture. A distance outside 0..maximum is drawn at the nearer end.
class PlateDistancePicture : public QWidget
{
    Q_OBJECT

public:
    explicit PlateDistancePicture(QWidget* parent = nullptr);

    // Both repaint only when the value changes.
    void SetMaximumHeight(double millimetres);
    void SetDistance(double millimetres);
    double MaximumHeight() const { return maximumHeight; }
    double Distance() const { return distance; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The share of the full height the gap takes, 0..1.
    double GapShare() const;

    double maximumHeight = 0.0;
    double distance = 0.0;
};
