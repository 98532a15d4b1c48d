/*
 * Moves numbers between line edits and variables in either direction. Towards the widget, the
 * value is written with a printf format. Back from it, the text (an explicit text if one is given,
 * else the field's, trimmed) is parsed and checked against an inclusive minimum and maximum, and
 * stored only when it passes. On failure the variable is left as it was, and message receives
 * "Invalid value…" with the range. Bytes and 16-bit values are widened and go through the same int
 * or quint32 path.
 */
#include "common/fieldexchange.h"

#include "common/stringtable.h"

#include <QLineEdit>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

QString SourceText(const QLineEdit* field, const std::optional<QString>& text)
{
    // An explicit text wins over the field. With neither, the text is empty, fails to parse and
    // yields the range message.
    if (text)
        return text->trimmed();
    return field ? field->text().trimmed() : QString();
}

void Show(QLineEdit* field, const QString& text)
{
    // A null field makes ToWidget a no-op that still reports success.
    if (field)
        field->setText(text);
}

// Whole numbers are read in full: a number that does not fit the field's
// type is out of its range, not wrapped into it, and text that is no number
// is refused rather than taken as 0.
std::optional<qint64> ReadWhole(const QString& text)
{
    bool ok = false;
    // Fails on empty text, trailing letters such as "12abc", or a number beyond qint64, so none of
    // these becomes 0.
    const qlonglong number = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

// Both the C decimal point and the comma of many European keyboards are
// taken, so that "1,5" is what the user meant.
std::optional<double> ReadDecimal(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <typename Value>
bool ExchangeWhole(QLineEdit* field, Value& value, Value minimum, Value maximum, FieldDirection direction,
                   QString& message, const std::optional<QString>& text, const char* format)
{
    // "%d" takes an int, "%lu" an unsigned long.
    using Shown = std::conditional_t<std::is_signed_v<Value>, int, unsigned long>;
    if (direction == FieldDirection::ToWidget) {
        // For qint32 the value is cast to int for "%d", and for quint32 to unsigned long for
        // "%lu", so the argument matches its format.
        Show(field, QString::asprintf(format, static_cast<Shown>(value)));
        return true;
    }
    const std::optional<qint64> number = ReadWhole(SourceText(field, text));
    // qint64 holds every qint32 and quint32 exactly. So "-1" against a quint32 minimum of 0 is
    // refused instead of wrapping to 4294967295.
    if (number && *number >= static_cast<qint64>(minimum) && *number <= static_cast<qint64>(maximum)) {
        value = static_cast<Value>(*number);
        return true;
    }
    // For example "(0~255)".
    const QString range = QStringLiteral("(") + QString::asprintf(format, static_cast<Shown>(minimum))
        + QStringLiteral("~") + QString::asprintf(format, static_cast<Shown>(maximum)) + QStringLiteral(")");
    message = RangeMessage(range);
    return false;
}

} // namespace

QString RangeMessage(const QString& rangeText)
{
    return StringTable::tr("Invalid value. Enter a value within the range ") + rangeText;
}

bool ExchangeUInt8(QLineEdit* field, quint8& value, quint8 minimum, quint8 maximum, FieldDirection direction,
                   QString& message, const std::optional<QString>& text)
{
    // A byte is shown as "%d" like any small number.
    int wide = value;
    // The minimum and maximum widen to int, so "300" for a byte with maximum 255 is refused. wide
    // is a copy, so value changes only on success.
    const bool ok = ExchangeWhole<int>(field, wide, minimum, maximum, direction, message, text, "%d");
    if (ok)
        value = static_cast<quint8>(wide);
    return ok;
}

bool ExchangeUInt32(QLineEdit* field, quint32& value, quint32 minimum, quint32 maximum, FieldDirection direction,
                    QString& message, const std::optional<QString>& text)
{
    return ExchangeWhole<quint32>(field, value, minimum, maximum, direction, message, text, "%lu");
}

bool ExchangeUInt16(QLineEdit* field, quint16& value, quint16 minimum, quint16 maximum, FieldDirection direction,
                    QString& message, const std::optional<QString>& text)
{
    quint32 wide = value;
    // The bounds keep wide within 16 bits, so the narrowing cast loses nothing.
    const bool ok = ExchangeUInt32(field, wide, minimum, maximum, direction, message, text);
    if (ok)
        value = static_cast<quint16>(wide);
    return ok;
}

bool ExchangeInt32(QLineEdit* field, qint32& value, qint32 minimum, qint32 maximum, FieldDirection direction,
                   QString& message, const std::optional<QString>& text)
{
    return ExchangeWhole<qint32>(field, value, minimum, maximum, direction, message, text, "%d");
}

bool ExchangeFloat(QLineEdit* field, float& value, const FloatField& range, FieldDirection direction, QString& message,
                   const std::optional<QString>& text)
{
    if (direction == FieldDirection::ToWidget) {
        Show(field, QString::asprintf("%.*f", range.decimals, static_cast<double>(value)));
        return true;
    }
    const std::optional<double> number = ReadDecimal(SourceText(field, text));
    if (number) {
        // The value counts as the user sees it, to the decimals shown.
        const double shown = RoundToDecimals(static_cast<float>(*number), range.decimals);
        // With compareAbsolute, "-3" is checked as 3 against the range but stored as -3.
        const double compared = range.compareAbsolute ? std::fabs(shown) : shown;
        if (compared >= RoundToDecimals(range.minimum, range.decimals)
            && compared <= RoundToDecimals(range.maximum, range.decimals)) {
            value = static_cast<float>(shown);
            return true;
        }
    }
    message = RangeMessage(QString::asprintf("(%.*f~%.*f)", range.decimals, static_cast<double>(range.minimum),
                                             range.decimals, static_cast<double>(range.maximum)));
    return false;
}

void SetFlagBit(quint32& flags, int bit, bool on)
{
    // A bit outside 0..31 is ignored, since shifting a quint32 by 32 or more is undefined.
    if (bit < 0 || bit >= std::numeric_limits<quint32>::digits)
        return;
    const quint32 mask = quint32(1) << bit;
    // For example, flags 0b0101 with bit 2 off gives 0b0001.
    flags = on ? (flags | mask) : (flags & ~mask);
}

float RoundToDecimals(float value, int decimals)
{
    // Rounds by printing and parsing back: 2.456f with 2 decimals prints "2.46" and returns 2.46f,
    // the same digits a field shows.
    return QString::asprintf("%.*f", decimals, static_cast<double>(value)).toFloat();
}
