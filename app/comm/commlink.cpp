/*
 * Shared helpers of the gateway operations. They keep one process-wide GatewayState guarded by one
 * mutex and one link object. Keep turns every link result into the stored last result and a
 * success flag. The module also makes the random values used in demonstration mode and converts
 * text buffers. Every state accessor takes the same non-recursive mutex, so a change passed to
 * Update must not call Result, Demo, SetItem or Update itself.
 */
#include "commlink.h"

#include "CMixerCommand.h"
#include "modeltr.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cstring>

namespace CommInterface::Detail {

namespace {

// Result 63 is what older machines answer for a command they do not know;
// like 104 it means "nothing to do here", not a failure.
constexpr int kUnknownToOldMachines = 63;

QMutex& StateLock()
{
    static QMutex lock;
    return lock;
}

GatewayState& StoredState()
{
    static GatewayState state;
    return state;
}

} // namespace

GatewayState Snapshot()
{
    QMutexLocker locker(&StateLock());
    return StoredState();
}

void Update(const std::function<void(GatewayState&)>& change)
{
    QMutexLocker locker(&StateLock());
    change(StoredState());
}

int Result()
{
    QMutexLocker locker(&StateLock());
    return StoredState().lastResult;
}

void SetResult(int result)
{
    QMutexLocker locker(&StateLock());
    StoredState().lastResult = result;
}

CMixerCommand& Link()
{
    static CMixerCommand link;
    return link;
}

bool Demo()
{
    QMutexLocker locker(&StateLock());
    return StoredState().demoMode;
}

// Result 63 and PROT_CMD_UNSUPPORTED are stored as PROT_OK, so a missing optional command leaves
// no error text.
bool Keep(int result)
{
    if (result == kUnknownToOldMachines || result == PROT_CMD_UNSUPPORTED)
        result = PROT_OK;
    SetResult(result);
    return result == PROT_OK;
}

// Records success for a "no such item" answer, so the caller's loop ends without an error.
bool Absent()
{
    SetResult(PROT_OK);
    return true;
}

bool OutOfRange()
{
    SetResult(PROT_PARAMETER_ERROR);
    return false;
}

void SetItem(const char* item)
{
    // The text is translated before the lock is taken, so the lock is held only for the
    // assignment.
    const QString text = ModelTr(item);
    Update([&](GatewayState& state) { state.currentItem = text; });
}

bool ReadEncoderRecord(EncoderParameters& encoder)
{
    unsigned long first = 0, second = 0, third = 0, fourth = 0;
    if (!Keep(Link().ReadEncoderParameters(&first, &second, &third, &fourth)))
        return false;
    encoder.first = quint32(first);
    encoder.second = quint16(second);
    encoder.third = quint16(third);
    encoder.fourth = quint16(fourth);
    return true;
}

bool WriteEncoderRecord(const EncoderParameters& encoder)
{
    return Keep(Link().SetEncoderParameters(encoder.third, encoder.second, encoder.first, encoder.fourth));
}

quint32 RandomBits()
{
    return QRandomGenerator::global()->generate();
}

int RandomNumber(int bound)
{
    // bounded returns 0 to bound - 1, so `bound` must be positive. RandomText passes 100000 and
    // gets 0 to 99999.
    return static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

QString RandomText()
{
    return QString::asprintf("%d", RandomNumber(100000));
}

EncoderParameters RandomEncoder()
{
    return {RandomBits(), quint16(RandomBits()), quint16(RandomBits()), quint16(RandomBits())};
}

QString TextBuffer::Text() const
{
    // strnlen stops at the first NUL or at the buffer's end, so a buffer filled without a
    // terminator still yields at most chars.size() characters.
    return QString::fromLatin1(chars.data(), int(::strnlen(chars.data(), chars.size())));
}

} // namespace CommInterface::Detail
