#include "machinetext.h"

#include "modellog.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

// "0012-[" : four digits, then the opening of the text.
const int NumberLength = 4;
const int TextStart = 6;
const int ShortestLine = 7; // "0012-[]"

} // namespace

QString MachineText::FormatLine() const
{
    return QString::asprintf("%04u-[", Number) + Text + QLatin1Char(']');
}

bool MachineText::ParseLine(const QString& line)
{
    if (line.size() < ShortestLine || line.at(NumberLength) != QLatin1Char('-')
        || line.at(NumberLength + 1) != QLatin1Char('[') || line.back() != QLatin1Char(']'))
        return false;
    // A number field that is not a number reads as 0, as it always has: the
    // line is still taken.
    bool isNumber = false;
    const uint number = line.left(NumberLength).toUInt(&isNumber);
    Number = isNumber ? number : 0;
    Text = line.mid(TextStart, line.size() - TextStart - 1);
    return true;
}

void MachineText::ToChars(char* buffer, unsigned max) const
{
    if (buffer == nullptr) {
        MODEL_LOG("no buffer for the message text");
        return;
    }
    const QByteArray bytes = Text.toLatin1();
    const auto length = static_cast<size_t>(bytes.size());
    if (length > max)
        MODEL_LOG("message text cut to the buffer");
    const size_t copied = std::min<size_t>(length, max);
    std::memcpy(buffer, bytes.constData(), copied);
    buffer[copied] = '\0';
}
