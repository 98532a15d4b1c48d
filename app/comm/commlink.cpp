#include "commlink.h"

#include "CMixerCommand.h"
#include "modeltr.h"

#include <QRandomGenerator>

#include <cstring>

namespace CommInterface::Detail {

namespace {

// Result 63 is what older machines answer for a command they do not know;
// like 104 it means "nothing to do here", not a failure.
constexpr int kUnknownToOldMachines = 63;

}  // namespace

GatewayState& State()
{
    static GatewayState state;
    return state;
}

CMixerCommand& Link()
{
    static CMixerCommand link;
    return link;
}

bool Demo()
{
    return State().demoMode;
}

bool Keep(int result)
{
    if (result == kUnknownToOldMachines || result == PROT_CMD_UNSUPPORTED)
        result = PROT_OK;
    State().lastResult = result;
    return result == PROT_OK;
}

bool Absent()
{
    State().lastResult = PROT_OK;
    return true;
}

bool OutOfRange()
{
    State().lastResult = PROT_PARAMETER_ERROR;
    return false;
}

void SetItem(const char* item)
{
    State().currentItem = ModelTr(item);
}

quint32 RandomBits()
{
    return QRandomGenerator::global()->generate();
}

int RandomNumber(int bound)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

QString RandomText()
{
    return QString::asprintf("%d", RandomNumber(100000));
}

QString TextBuffer::Text() const
{
    return QString::fromLatin1(chars.data(), int(::strnlen(chars.data(), chars.size())));
}

}  // namespace CommInterface::Detail
