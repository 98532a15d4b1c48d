#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

// The machine's bank of eight DIP switches, drawn from three pictures: the
// housing, and a switch standing on or off over each of its slots. The
// widget is as large as the housing picture.
class Switch : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Count = 8;

    explicit Switch(QWidget* parent = nullptr);

    // Switch index (0..7) on or off; repaints only when the state changes.
    // Other indexes are ignored.
    void SetSwitch(int index, bool on);
    bool IsOn(int index) const;
    // Where switch i stands in the housing: x = 27 + 26 i, y = 10.
    static QPoint PositionOf(int index);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background;
    QPixmap onPicture;
    QPixmap offPicture;
    std::array<bool, Count> states{};
};
