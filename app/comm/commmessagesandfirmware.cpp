/*
 * Exchanges the machine's translated display messages and sends firmware lines through the shared
 * link; in demonstration mode each operation succeeds at once without sending anything. Every link
 * call passes its result to Keep, which stores it for the error texts and decides whether the
 * caller goes on. The firmware calls first name their item, so a failure message says which step
 * failed.
 */
#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "machinetext.h"

#include <algorithm>

// The machine's display messages and the firmware download.

using namespace CommInterface::Detail;

namespace CommInterface {

bool ReadMessageInfo(int& count, int& maxLength)
{
    if (Demo()) {
        count = 100;
        maxLength = 3;
        return true;
    }
    int machineCount = 0, machineMaxLength = 0;
    if (!Keep(Link().ReadTranslatedMessageStruct(&machineCount, &machineMaxLength)))
        return false;
    count = machineCount;
    maxLength = machineMaxLength;
    return true;
}

bool SendTranslatedText(const MachineText& message, int maxLength)
{
    if (Demo())
        return true;
    TextBuffer text;
    message.ToChars(text.data(), kTextMax);
    // The text is cut at maxLength, clamped into the buffer: a maxLength of 300 ends it at index
    // 255, and a maxLength of -1 empties it.
    text.chars[std::size_t(std::clamp(maxLength, 0, kTextMax))] = '\0';
    return Keep(Link().SetTranslatedMessage(int(message.GetNumber()), text.data()));
}

bool ReadTranslatedText(int number, MachineText& message)
{
    if (Demo()) {
        message = MachineText(quint32(number), QString::asprintf("Testo %04d", number));
        return true;
    }
    TextBuffer text;
    if (!Keep(Link().ReadTranslatedMessage(number, kTextMax, text.data())))
        return false;
    message = MachineText(quint32(number), text.Text());
    return true;
}

bool StartFirmware()
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "command to start sending the firmware"));
    return Keep(Link().StartDownloadFw());
}

bool SendFirmwareLine(const QString& line)
{
    if (Demo())
        return true;
    SetItem(QT_TRANSLATE_NOOP("StringTable", "send firmware"));
    return Keep(Link().DownloadFwString(line.toLatin1().constData()));
}

} // namespace CommInterface
