/*
 * Draws transfer progress in the style StyleFor picks: a bar redrawn in place, plain lines, or
 * nothing. Show turns value and maximum into a percent and writes only when the label or the
 * visible amount changes. Finish closes an open bar line, and the destructor calls it again so a
 * bar is never left open.
 */
#include "progressdisplay.h"

#include "console.h"

#include <algorithm>

namespace {

constexpr int kBarWidth = 30;

int Percent(qint64 value, qint64 maximum)
{
    // A zero or negative maximum shows 0% rather than dividing by zero.
    if (maximum <= 0)
        return 0;
    // Example: 3 of 8 gives 37, because the division is integer. A value above the maximum is
    // clamped to 100.
    return int(std::clamp<qint64>(value * 100 / maximum, 0, 100));
}

}  // namespace

ProgressDisplay::ProgressDisplay(const Console& console, Style style)
    : console(console)
    , style(style)
{
}

ProgressDisplay::~ProgressDisplay()
{
    Finish();
}

ProgressDisplay::Style ProgressDisplay::StyleFor(const Console& console, bool quiet)
{
    if (quiet)
        return Style::None;
    return console.ErrorIsTerminal() ? Style::Bar : Style::Lines;
}

void ProgressDisplay::Show(const QString& label, qint64 value, qint64 maximum)
{
    const int percent = Percent(value, maximum);
    switch (style) {
    case Style::None:
        return;
    case Style::Bar:
        if (label != lastLabel || percent != lastPercent)
            DrawBar(label, percent);
        break;
    case Style::Lines:
        // Example: 37% then 39% share tenth 3 and print nothing new, and 40% prints a line.
        if (label != lastLabel || percent / 10 != lastTenth)
            console.Message(QStringLiteral("%1 %2%").arg(label).arg(percent));
        lastTenth = percent / 10;
        break;
    }
    lastLabel = label;
    lastPercent = percent;
}

void ProgressDisplay::DrawBar(const QString& label, int percent)
{
    // Example: 37% fills 11 of the 30 cells with '#' and 19 with '.'.
    const int filled = percent * kBarWidth / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(kBarWidth - filled, QLatin1Char('.'));
    // Carriage return and "erase to end of line" redraw the bar in place.
    console.Raw(QStringLiteral("\r\033[K[%1] %2% %3").arg(bar).arg(percent, 3).arg(label));
    barOpen = true;
}

void ProgressDisplay::Finish()
{
    // The newline is written only after a bar was drawn, so calling Finish twice writes it once.
    if (barOpen)
        console.Raw(QStringLiteral("\n"));
    barOpen = false;
}
