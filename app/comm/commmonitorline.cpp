/*
 * Turns one link event into the monitor's row of texts, and a row into one line for text output.
 * FormatLinkEvent fills the cells from the event, measuring time from the caller's origin. It adds
 * result and round trip only for what came back, and flags the row whenever NoteOf finds something
 * to say. CommMonitorText then joins whichever cells are filled.
 */
#include "commmonitorline.h"

#include "comminterface.h"
#include "modeltr.h"

#include "LinkObserver.h"

#include <QStringList>

namespace {

using Kind = kovrin::LinkEvent::Kind;

// Rounds to one decimal: 1234.56 becomes "1234.6".
QString Milliseconds(double milliseconds)
{
    return QString::number(milliseconds, 'f', 1);
}

QString ResultText(int result)
{
    // Code 0 reads "OK". Any other code goes through ErrorText with an empty item, so no item
    // prefix appears: 102 gives "102 no answer received!".
    const QString text = result == 0 ? ModelTr(QT_TRANSLATE_NOOP("StringTable", "OK"))
                                     : CommInterface::ErrorText(ExecutionOutcome{result, QString()});
    return QString::number(result) + QLatin1Char(' ') + text;
}

// Why an event deserves the user's eye; empty for an ordinary exchange.
QString NoteOf(const kovrin::LinkEvent& event)
{
    // Several notes can combine: a failed write, the retry count and the kind's own note, joined
    // by a comma and a space.
    QStringList notes;
    if (event.kind == Kind::SendFailed)
        notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "write failed"));
    // Attempts count from 1, so only a repeated request is noted, e.g. "retry 2 of 5".
    if (event.IsRequest() && event.attempt > 1)
        notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "retry %1 of %2")).arg(event.attempt).arg(event.attempts);
    // The switch names every kind, SendFailed among them, so that kind's note comes only from the
    // check above and never twice.
    switch (event.kind) {
    case Kind::Answer:
        if (event.result != 0)
            notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "refused"));
        break;
    case Kind::OtherAnswer:
        notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "answer to another request, skipped"));
        break;
    case Kind::Incomplete:
        notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "answer cut short"));
        break;
    case Kind::NoAnswer:
        notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "time-out"));
        break;
    case Kind::Interrupted:
        notes << ModelTr(QT_TRANSLATE_NOOP("StringTable", "interrupted"));
        break;
    case Kind::Sent:
    case Kind::SendFailed:
        break;
    }
    return notes.join(QStringLiteral(", "));
}

} // namespace

QString VisibleFrame(std::string_view frame)
{
    QString text;
    text.reserve(int(frame.size()));
    // Bytes are compared unsigned, so 0xE9 is escaped rather than taken as a negative char. '<' is
    // escaped too, so a literal "<CR>" in the frame shows as "<0x3C>CR>" and the text reads back
    // unambiguously.
    for (const char c : frame) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            text += QLatin1String("<CR>");
        else if (byte == '\n')
            text += QLatin1String("<LF>");
        else if (byte < 0x20 || byte > 0x7E || byte == '<')
            text += QLatin1String("<0x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'))
                + QLatin1Char('>');
        else
            text += QLatin1Char(c);
    }
    return text;
}

CommMonitorLine FormatLinkEvent(const kovrin::LinkEvent& event, std::chrono::steady_clock::time_point origin)
{
    CommMonitorLine line;
    // A double-valued millisecond duration: an event 1234567 µs after the origin gives 1234.567,
    // shown as "1234.6".
    const std::chrono::duration<double, std::milli> sinceOrigin = event.time - origin;
    line.cells[CommMonitorLine::Time] = Milliseconds(sinceOrigin.count());
    line.cells[CommMonitorLine::Direction] = event.IsRequest() ? QStringLiteral("TX") : QStringLiteral("RX");
    line.cells[CommMonitorLine::Frame] = VisibleFrame(event.frame);
    line.mnemonic = QLatin1String(event.mnemonic);
    line.cells[CommMonitorLine::Command] = line.mnemonic + QLatin1Char(' ') + QLatin1String(event.methodName);
    // Requests leave Result and RoundTrip empty, and CommMonitorText then omits them. A round trip
    // of 2100 µs shows as "2.1".
    if (!event.IsRequest()) {
        line.cells[CommMonitorLine::Result] = ResultText(event.result);
        line.cells[CommMonitorLine::RoundTrip] = Milliseconds(double(event.roundTripMicroseconds) / 1000.0);
    }
    line.cells[CommMonitorLine::Note] = NoteOf(event);
    line.flagged = !line.cells[CommMonitorLine::Note].isEmpty();
    return line;
}

QString CommMonitorText(const CommMonitorLine& line)
{
    const auto& cells = line.cells;
    // The time is right-justified to nine characters so the lines align, and the parts are joined
    // by two spaces.
    QStringList parts{cells[CommMonitorLine::Time].rightJustified(9) + QLatin1String(" ms"),
                      cells[CommMonitorLine::Direction], cells[CommMonitorLine::Command]};
    if (!cells[CommMonitorLine::Frame].isEmpty())
        parts << cells[CommMonitorLine::Frame];
    if (!cells[CommMonitorLine::Result].isEmpty())
        parts << cells[CommMonitorLine::Result];
    if (!cells[CommMonitorLine::RoundTrip].isEmpty())
        parts << cells[CommMonitorLine::RoundTrip] + QLatin1String(" ms");
    if (!cells[CommMonitorLine::Note].isEmpty())
        parts << QLatin1Char('[') + cells[CommMonitorLine::Note] + QLatin1Char(']');
    return parts.join(QLatin1String("  "));
}

// The titles must follow the order of the Column enumeration.
std::array<QString, CommMonitorLine::ColumnCount> CommMonitorHeaders()
{
    return {ModelTr(QT_TRANSLATE_NOOP("StringTable", "Time (ms)")),
            ModelTr(QT_TRANSLATE_NOOP("StringTable", "Direction")),
            ModelTr(QT_TRANSLATE_NOOP("StringTable", "Frame")),
            ModelTr(QT_TRANSLATE_NOOP("StringTable", "Command")),
            ModelTr(QT_TRANSLATE_NOOP("StringTable", "Result")),
            ModelTr(QT_TRANSLATE_NOOP("StringTable", "Round trip (ms)")),
            ModelTr(QT_TRANSLATE_NOOP("StringTable", "Note"))};
}
