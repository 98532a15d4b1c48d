#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QLineEdit;

// The property dialogs move every number between an element and its field
// through these functions, so that all fields show their values alike and
// refuse a value out of range with the same message: "Invalid value. Enter a
// value within the range " followed by the range, e.g. "(70~400)".
//
// ToWidget writes the value's text into the field and never fails.
// FromWidget reads the field's text (or `text`, when given, in its place) as
// a decimal number; a number within [minimum, maximum] is stored in `value`
// and true returned; otherwise `value` stays, `message` receives the
// validation message and false is returned.
enum class FieldDirection {
    ToWidget,
    FromWidget
};

// Shown as "%d"; read as the low byte of the unsigned number typed.
bool ExchangeUInt8(QLineEdit* field, quint8& value, quint8 minimum, quint8 maximum, FieldDirection direction,
                   QString& message, const std::optional<QString>& text = std::nullopt);
// Shown as "%lu". 16-bit values go through it with a 16-bit maximum.
bool ExchangeUInt32(QLineEdit* field, quint32& value, quint32 minimum, quint32 maximum, FieldDirection direction,
                    QString& message, const std::optional<QString>& text = std::nullopt);
bool ExchangeUInt16(QLineEdit* field, quint16& value, quint16 minimum, quint16 maximum, FieldDirection direction,
                    QString& message, const std::optional<QString>& text = std::nullopt);
// Shown as "%d".
bool ExchangeInt32(QLineEdit* field, qint32& value, qint32 minimum, qint32 maximum, FieldDirection direction,
                   QString& message, const std::optional<QString>& text = std::nullopt);

// A decimal number shown with `decimals` decimals. With compareAbsolute the
// range applies to the value's magnitude while the sign is kept: a signed
// speed of -120 passes the range (0~150).
struct FloatField
{
    float minimum;
    float maximum;
    int decimals;
    bool compareAbsolute = false;
};
bool ExchangeFloat(QLineEdit* field, float& value, const FloatField& range, FieldDirection direction, QString& message,
                   const std::optional<QString>& text = std::nullopt);

// The range message of each kind (what follows "... within the range ").
QString RangeMessage(const QString& rangeText);

// Sets (on) or clears bit n of a 32-bit flag word.
void SetFlagBit(quint32& flags, int bit, bool on);
// The value as "%.*f" shows it, read back: what the user sees is what is
// kept.
float RoundToDecimals(float value, int decimals);
