#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <string_view>

namespace kovrin {
struct LinkEvent;
}

// How the communication monitor and "varenmix-cli --trace" show one event of
// the machine link: pure formatting, no widgets, texts in the program's
// language.
//
// A line holds, in the monitor's column order:
//   Time        ms since the monitor's origin, one decimal ("1234.5")
//   Direction   "TX" for a request written, "RX" for what came back (or did not)
//   Frame       the bytes with control characters made visible: carriage
//               return "<CR>", line feed "<LF>", any other byte outside
//               printable ASCII, and "<" itself, as "<0xNN>"; so the text
//               reads back to exactly the bytes of the line
//   Command     mnemonic and method name ("RV ReadVersion")
//   Result      for what came back: the code and the program's text for it
//               ("0 OK", "102 no answer received!")
//   Round trip  ms from the start of the request's write, one decimal
//   Note        why the line is highlighted: a retry, a time-out, an answer
//               cut short, one to another request, a refusal, a failed write
//               or an interruption; empty for an ordinary exchange
struct CommMonitorLine
{
    enum Column { Time, Direction, Frame, Command, Result, RoundTrip, Note, ColumnCount };

    std::array<QString, ColumnCount> cells;
    // The command's mnemonic alone, by which the monitor filters.
    QString mnemonic;
    // A retry or a receive that failed: shown highlighted, and the note says why.
    bool flagged = false;
};

CommMonitorLine FormatLinkEvent(const kovrin::LinkEvent& event, std::chrono::steady_clock::time_point origin);

// The frame as the monitor shows it (see above).
QString VisibleFrame(std::string_view frame);

// The line as one text, for standard error and the monitor's saved file:
// time, direction, command, then those of frame, result, round trip and
// note that it has ("  1234.5 ms  RX  RV ReadVersion  @99RV00...*<CR>  0 OK
// 2.1 ms"); the note in brackets.
QString CommMonitorText(const CommMonitorLine& line);

// The column titles, in column order.
std::array<QString, CommMonitorLine::ColumnCount> CommMonitorHeaders();
