/*
 * Keeps the four general display messages as UTF-8 in texts_ and moves them to and from the
 * machine over the session's link. Read fetches all four, converting each from machine text. Write
 * converts each with DisplayText and sends all four. Set changes one kept text and then writes
 * them all, and Get reads them all and then returns one.
 */
#include "GeneralMessages.h"

#include "MachineText.h"
#include "MessageRules.h"
#include "PythonText.h"

namespace kovrin_python {

bool GeneralMessages::Read()
{
    const auto session = Session();
    if (!session)
        return false;
    for (int index = 0; index < kMessageCount; ++index) {
        // The extra zeroed byte ends the string when the machine fills all kMessageLength
        // characters.
        char text[kMessageLength + 1] = {};
        // A failure stops here: earlier messages are already replaced, later ones keep their old
        // texts.
        if (!Record(session->Link().ReadGeneralMessage(index, kMessageLength, text)))
            return false;
        texts_[index] = MachineToUtf8(text);
    }
    return true;
}

bool GeneralMessages::Write()
{
    const auto session = Session();
    if (!session)
        return false;
    for (int index = 0; index < kMessageCount; ++index) {
        const auto machineText = DisplayText(texts_[index]);
        // The link drops a general message longer than the display without a
        // word and reports success; refuse it here so the script learns that
        // the machine did not get it.
        if (!machineText)
            return Record(PROT_PARAMETER_ERROR);
        if (!Record(session->Link().SetGeneralMessage(index, machineText->c_str())))
            return false;
    }
    return true;
}

bool GeneralMessages::Set(int index, const boost::python::object& text)
{
    const auto utf8 = TextArgument(text);
    if (!utf8)
        return false;
    if (!ValidIndex(index) || !FitsMessageBuffer(*utf8))
        return Record(PROT_PARAMETER_ERROR);
    // Stored before Write, so it stays changed even when the write fails.
    texts_[index] = *utf8;
    return Write();
}

boost::python::tuple GeneralMessages::Get(int index)
{
    if (!ValidIndex(index))
        return boost::python::make_tuple(false, ToPython(""));
    const bool ok = Read();
    // The kept text is returned even after a failed read, so it may be stale or "Undefined".
    return boost::python::make_tuple(ok, ToPython(texts_[index]));
}

bool GeneralMessages::ValidIndex(int index)
{
    if (index >= 0 && index < kMessageCount)
        return true;
    Record(PROT_PARAMETER_ERROR);
    return false;
}

}  // namespace kovrin_python
