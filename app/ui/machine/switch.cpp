/*
 * Paints the housing picture, then the on or off picture for each of the Count switches at
 * PositionOf. SetSwitch changes one state and repaints only that switch's area.
 */
#include "machine/switch.h"

#include "common/stringtable.h"

#include <QPainter>

Switch::Switch(QWidget* parent)
    : QWidget(parent)
    , background(QStringLiteral(":/Resources/Switch.png"))
    , onPicture(QStringLiteral(":/Resources/SwitchOn.png"))
    , offPicture(QStringLiteral(":/Resources/SwitchOff.png"))
{
    // The size is fixed from the housing picture loaded just above, so the widget never stretches
    // the drawing.
    setFixedSize(sizeHint());
    setAccessibleName(StringTable::tr("DIP switches"));
}

void Switch::SetSwitch(int index, bool on)
{
    // An index out of range or a state already set returns before anything repaints.
    if (index < 0 || index >= Count || states[std::size_t(index)] == on)
        return;
    states[std::size_t(index)] = on;
    // The area is sized by the new picture; for example, index 2 repaints from (79, 10).
    update(QRect(PositionOf(index), on ? onPicture.size() : offPicture.size()));
}

bool Switch::IsOn(int index) const
{
    return index >= 0 && index < Count && states[std::size_t(index)];
}

QPoint Switch::PositionOf(int index)
{
    return QPoint(27 + 26 * index, 10);
}

QSize Switch::sizeHint() const
{
    return background.size();
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
    for (int i = 0; i < Count; ++i)
        painter.drawPixmap(PositionOf(i), states[std::size_t(i)] ? onPicture : offPicture);
}
