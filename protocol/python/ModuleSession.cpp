#include "ModuleSession.h"

#include "CWMDB.h"

#include <cctype>

namespace kovrin_python {
namespace {

// The module's one session. Only the module functions replace it; objects
// hold weak references (see LinkedObject).
std::shared_ptr<ModuleSession>& Current()
{
    static std::shared_ptr<ModuleSession> session;
    return session;
}

// A fresh session in place of the old one, on the data directory asked for.
// False when that directory was refused; the session exists all the same, as
// the link does after any failed init.
bool StartSession(const std::optional<std::string>& dataDir)
{
    Quit();
    Current() = std::make_shared<ModuleSession>();
    return !dataDir || Current()->Database().SetDataDir(dataDir->c_str());
}

// The machine table keeps parity as the letter the program shows ('N', 'O',
// 'E', 'M', 'S'); the link wants the serial value 0..4. A digit is taken as
// that value.
std::optional<int> ParityValue(char stored)
{
    switch (std::toupper(static_cast<unsigned char>(stored))) {
    case 'N': case '0': return 0;
    case 'O': case '1': return 1;
    case 'E': case '2': return 2;
    case 'M': case '3': return 3;
    case 'S': case '4': return 4;
    default: return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<ModuleSession> CurrentSession()
{
    return Current();
}

bool MixerInit(int mixerId, const std::optional<std::string>& dataDir)
{
    if (!StartSession(dataDir))
        return false;
    ModuleSession& session = *Current();
    CMixerTable machine(&session.Database());
    if (!machine.ReadMixerDataByID(mixerId))
        return false;
    const auto parity = ParityValue(machine.GetParity());
    if (!parity)
        return false;
    // The machine's unit address stays out: module links talk to address 99.
    return session.Link().OpenCommunication(machine.GetPort(), machine.GetBaud(), *parity, machine.GetDataB(),
                                            machine.GetStopB(), machine.GetFlowCtr() ? 1 : 0,
                                            ModuleLinkTimings::kReadTotalMultiplier,
                                            ModuleLinkTimings::kReadTotalConstant, ModuleLinkTimings::kReadInterval,
                                            ModuleLinkTimings::kAttempts);
}

bool PortInit(int port, const std::optional<std::string>& dataDir)
{
    if (!StartSession(dataDir))
        return false;
    constexpr int kBaudRate = 19200, kNoParity = 0, kDataBits = 8, kOneStopBit = 0, kNoFlowControl = 0;
    return Current()->Link().OpenCommunication(port, kBaudRate, kNoParity, kDataBits, kOneStopBit, kNoFlowControl,
                                               ModuleLinkTimings::kReadTotalMultiplier,
                                               ModuleLinkTimings::kReadTotalConstant,
                                               ModuleLinkTimings::kReadInterval, ModuleLinkTimings::kAttempts);
}

bool Quit()
{
    // Closing the port before the session goes makes the line free at once,
    // even while a method still holds the session for its last steps.
    if (auto& session = Current()) {
        session->Link().CloseCommunication();
        session.reset();
    }
    return true;
}

}  // namespace kovrin_python
