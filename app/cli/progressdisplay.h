#pragma once

#include <QString>

class Console;

// Shows how far a transfer has come on standard error: a bar redrawn in
// place on a terminal, otherwise plain lines (one when the step changes and
// one every tenth of the way), so that a log of a scripted run stays short.
class ProgressDisplay
{
public:
    enum class Style { Bar, Lines, None };

    ProgressDisplay(const Console& console, Style style);
    ~ProgressDisplay();

    // `label` names the current step; value runs from 0 to maximum.
    void Show(const QString& label, qint64 value, qint64 maximum);
    // Ends the display (the bar's line is closed).
    void Finish();

    // Bar on a terminal, lines otherwise; nothing when quiet.
    static Style StyleFor(const Console& console, bool quiet);

private:
    void DrawBar(const QString& label, int percent);

    const Console& console;
    Style style;
    QString lastLabel;
    int lastPercent = -1;
    int lastTenth = -1;
    bool barOpen = false;
};
