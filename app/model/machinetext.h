#ifndef MACHINETEXT_H
#define MACHINETEXT_H

#include <QString>
#include <QtGlobal>

// One numbered text of the machine's display, as kept in the machine language
// file: one line "NNNN-[text]".
class MachineText
{
public:
    MachineText() = default;
    MachineText(quint32 number, const QString& text) : Number(number), Text(text) {}

    quint32 GetNumber() const { return Number; }
    void SetNumber(quint32 number) { Number = number; }
    const QString& GetText() const { return Text; }
    void SetText(const QString& text) { Text = text; }

    // The machine numbers its messages with 16 bits; higher bits never reach it.
    bool SameNumber(quint32 number) const { return quint16(Number) == quint16(number); }

    // "%04u-[" + text + "]"; a number of more than four digits is written in full.
    QString FormatLine() const;
    // Takes a trimmed file line. The text may itself hold "]" and blanks: only
    // the last character closes it.
    bool ParseLine(const QString& line);
    // The text as 8-bit characters for the message commands: at most max
    // characters (a longer text is cut, and the cut logged) and a closing zero,
    // so buffer must hold max + 1 bytes.
    void ToChars(char* buffer, unsigned max) const;

    bool operator==(const MachineText& other) const { return Number == other.Number && Text == other.Text; }
    bool operator!=(const MachineText& other) const { return !(*this == other); }

private:
    quint32 Number = 0;
    QString Text;
};

#endif // MACHINETEXT_H
