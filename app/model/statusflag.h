#ifndef STATUSFLAG_H
#define STATUSFLAG_H

#include <QString>
#include <QtGlobal>

class StatusTextList;

// One bit of the machine's alarm or status flag set and the text shown while
// it is set.
class StatusFlag
{
public:
    StatusFlag(quint8 bit, const QString& text) : Bit(bit), Text(text) {}

    bool IsActive() const { return Active; }
    quint8 GetBit() const { return Bit; }
    const QString& GetText() const { return Text; }

    // Keeps the list in step: a flag that becomes active appends its text, one
    // that becomes inactive removes the first row with its text. An unchanged
    // state touches nothing.
    void SetActive(bool active, StatusTextList& list);

private:
    bool Active = false;
    quint8 Bit = 0;
    QString Text;
};

#endif // STATUSFLAG_H
