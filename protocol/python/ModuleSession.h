#pragma once
// The module's one link and one table database. MixerInit/PortInit create a
// session and Quit drops it; every convenience object keeps a weak reference
// to the session that existed when it was made. Once that session is gone
// (Quit, or a newer init replaced it) the reference no longer resolves and
// the object refuses its commands instead of reaching a link that was closed
// or belongs to another machine.

#include "CMixerCommand.h"
#include "CWMDB.h"

#include <memory>
#include <optional>
#include <string>

namespace kovrin_python {

class ModuleSession {
public:
    ModuleSession() = default;
    ModuleSession(const ModuleSession&) = delete;
    ModuleSession& operator=(const ModuleSession&) = delete;

    CMixerCommand& Link() { return link_; }
    CWMDB& Database() { return database_; }

private:
    CMixerCommand link_;
    CWMDB database_;
};

// The session the module holds now, or null before any init and after Quit.
std::shared_ptr<ModuleSession> CurrentSession();

// Module functions, as scripts call them. dataDir: the folder of the local
// tables; without one the tables' default folder is used.
bool MixerInit(int mixerId, const std::optional<std::string>& dataDir);
bool PortInit(int port, const std::optional<std::string>& dataDir);
bool Quit();

// Serial settings every module link is opened with, apart from the port,
// baud rate and framing that MixerInit takes from the machine table.
struct ModuleLinkTimings {
    static constexpr int kReadTotalMultiplier = 120;
    static constexpr int kReadTotalConstant = 100;
    static constexpr int kReadInterval = 20;
    static constexpr int kAttempts = 5;
};

}  // namespace kovrin_python
