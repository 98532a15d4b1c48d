/*
 * Reads out the shared gateway state and turns a result code with its item into the texts the
 * windows show. Each getter takes a snapshot under the state's lock. ErrorText looks the code up
 * in a fixed table, falls back to a numbered generic text, and puts the item in front.
 * CommErrorMessage adds the "Communication error" prefix.
 */
#include "CMixerCommand.h"
#include "comminterface.h"
#include "commlink.h"
#include "modeltr.h"

#include <algorithm>

// The module state the operations leave behind, and the texts made from its
// result code and item.

using namespace CommInterface::Detail;

namespace {

// Pairs a result code with its untranslated text; ModelTr translates it when it is looked up.
struct ErrorEntry
{
    int code;
    const char* text;
};

// QT_TRANSLATE_NOOP marks the texts for translation while storing them untranslated. The lookup is
// a linear search by code, so only the first entry for a code is ever used.
const ErrorEntry kErrorTexts[] = {
    {1, QT_TRANSLATE_NOOP("StringTable", "checksum error!")},
    {2, QT_TRANSLATE_NOOP("StringTable", "unknown command!")},
    {3, QT_TRANSLATE_NOOP("StringTable", "wrong package length!")},
    {4, QT_TRANSLATE_NOOP("StringTable", "wrong package format!")},
    {5, QT_TRANSLATE_NOOP("StringTable", "wrong field value!")},
    {6, QT_TRANSLATE_NOOP("StringTable", "answer too long!")},
    {7, QT_TRANSLATE_NOOP("StringTable", "invalid error number!")},
    {50, QT_TRANSLATE_NOOP("StringTable", "wrong unit number!")},
    {51, QT_TRANSLATE_NOOP("StringTable", "wrong language number!")},
    {52, QT_TRANSLATE_NOOP("StringTable", "wrong cycle number!")},
    {53, QT_TRANSLATE_NOOP("StringTable", "wrong phase number!")},
    {54, QT_TRANSLATE_NOOP("StringTable", "missing line number!")},
    {55, QT_TRANSLATE_NOOP("StringTable", "wrong clamping force value!")},
    {57, QT_TRANSLATE_NOOP("StringTable", "firmware update not enabled!")},
    {58, QT_TRANSLATE_NOOP("StringTable", "cycle not valid for execution!")},
    {59, QT_TRANSLATE_NOOP("StringTable", "data writing not enabled!")},
    {60, QT_TRANSLATE_NOOP("StringTable", "write-protected data!")},
    {61, QT_TRANSLATE_NOOP("StringTable", "missing key ID!")},
    {62, QT_TRANSLATE_NOOP("StringTable", "missing key function!")},
    {100, QT_TRANSLATE_NOOP("StringTable", "invalid command!")},
    {101, QT_TRANSLATE_NOOP("StringTable", "wrong setting!")},
    {102, QT_TRANSLATE_NOOP("StringTable", "no answer received!")},
    {200, QT_TRANSLATE_NOOP("StringTable", "invalid firmware file!")},
    {201, QT_TRANSLATE_NOOP("StringTable", "failed to read firmware file!")},
    {998, QT_TRANSLATE_NOOP("StringTable", "impossible to open communication port!")},
    {999, QT_TRANSLATE_NOOP("StringTable", "impossible to use data received!")},
};

} // namespace

namespace CommInterface {

bool DemoMode()
{
    return Demo();
}

int LastResult()
{
    return Result();
}

QString CurrentItem()
{
    return Snapshot().currentItem;
}

quint32 LastCycleChecksum()
{
    return Snapshot().lastCycleChecksum;
}

quint32 LastDataChecksum()
{
    return Snapshot().lastDataChecksum;
}

ReadCycleValues LastReadCycleValues()
{
    return Snapshot().lastReadCycleValues;
}

// The reset happens in one Update, so readers never see a half-reset state. It keeps demonstration
// mode, which only opening or closing the port sets from the setting.
void ResetState()
{
    Update([](GatewayState& state) {
        const bool demo = state.demoMode;
        state = GatewayState();
        state.demoMode = demo;
    });
}

ExecutionOutcome LastOutcome()
{
    // Result and item come from one snapshot, so both belong to the same moment even if the thread
    // changes the state in between.
    const GatewayState state = Snapshot();
    return {state.lastResult, state.currentItem};
}

QString ErrorText(const ExecutionOutcome& outcome)
{
    // Success gives an empty text, and CommErrorMessage turns that into no message at all.
    if (outcome.result == PROT_OK)
        return QString();
    const auto* entry = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                     [&](const ErrorEntry& e) { return e.code == outcome.result; });
    // An unlisted code such as 42 gives "error code 42". With item "send firmware" and code 102,
    // the result is "send firmware - no answer received!".
    QString text = entry != std::end(kErrorTexts)
        ? ModelTr(entry->text)
        : ModelTr(QT_TRANSLATE_NOOP("StringTable", "error code ")) + QString::number(outcome.result);
    if (!outcome.item.isEmpty())
        text = outcome.item + QStringLiteral(" - ") + text;
    return text;
}

QString ErrorText()
{
    return ErrorText(LastOutcome());
}

QString CommErrorMessage(const ExecutionOutcome& outcome)
{
    const QString text = ErrorText(outcome);
    if (text.isEmpty())
        return QString();
    return ModelTr(QT_TRANSLATE_NOOP("StringTable", "Communication error: ")) + text;
}

QString CommErrorMessage()
{
    return CommErrorMessage(LastOutcome());
}

} // namespace CommInterface
