// Arbitrary text as a control line (and so as a state file): the reader must
// refuse it cleanly or give a value that writes back to the same text, and
// no command may leave the machine in a state the state file cannot hold.
#include "ControlCommands.h"
#include "Json.h"
#include "StateJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mixersim;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

class Target final : public ControlTarget {
public:
    MachineMemory& memory() override { return memory_; }
    Faults& faults() override { return faults_; }
    void faultsChanged() override {}
    std::vector<std::string>& frames() override { return frames_; }
    void advance(uint32_t ticks) override { (void)ticks; }
    bool save(std::string& error) override
    {
        error = "no state file";
        return false;
    }

private:
    MachineMemory memory_;
    Faults faults_;
    std::vector<std::string> frames_{"@05RV071*\r"};
};

// The stored state as the state file holds it, without what the machine is
// doing at the moment (which a state file does not restore).
std::string storedState(const MachineMemory& memory)
{
    Json state = memoryToJson(memory);
    state.erase("running");
    return state.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Json> json = Json::parse(text, &error);
    if (json) {
        const std::string dumped = json->dump();
        const std::optional<Json> again = Json::parse(dumped, &error);
        check(again && again->dump() == dumped);
        check(Json::parse(json->dump(2))->dump() == dumped);
    }

    Target target;
    const std::string answer = runControl(target, text);
    check(Json::parse(answer).has_value());

    MachineMemory reloaded;
    check(mergeMemory(*Json::parse(memoryToJson(target.memory()).dump()), reloaded, error));
    check(storedState(reloaded) == storedState(target.memory()));
    Faults faults;
    check(mergeFaults(faultsToJson(target.faults()), faults, error));
    return 0;
}
