// Arbitrary bytes on the serial line into the simulated machine. The first
// byte chooses how the machine sits on the line; the rest arrives in chunks
// whose sizes come from the input too. Every answer must be a whole frame of
// the command's exact length, and the memory the commands leave behind must
// survive the state file's JSON.
#include "CommandTable.h"
#include "FrameAssembler.h"
#include "Json.h"
#include "Responder.h"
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

void checkAnswer(const std::string& frame, const std::string& answer, const MachineMemory& memory)
{
    check(answer.size() >= 12 && answer.compare(answer.size() - 2, 2, "*\r") == 0 && answer[0] == '@');
    unsigned sum = 0;
    for (std::size_t i = 0; i + 4 < answer.size(); ++i)
        sum ^= static_cast<unsigned char>(answer[i]);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", sum);
    check(answer.compare(answer.size() - 4, 2, digits) == 0);

    const std::string echo = answer.substr(3, 2);
    const bool twoCharacters = memory.ce == CeMode::TwoCharacters && echo == "CE";
    const int result = std::stoi(answer.substr(5, 2), nullptr, 16);
    std::string mnemonic = frame.substr(3, 2);
    if (frame.size() > 6 && frame[6] == '0' && findCommand(frame.substr(3, 3)) != nullptr)
        mnemonic = frame.substr(3, 3);
    const CommandInfo* command = findCommand(mnemonic);
    if (command == nullptr)
        check(answer.size() == 12);
    else if (!twoCharacters || result != 0)
        check(answer.size() == static_cast<std::size_t>(command->answerLength));
}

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
    if (size == 0)
        return 0;
    MachineMemory memory;
    Faults faults;
    const uint8_t setup = data[0];
    memory.ce = static_cast<CeMode>(setup & 3);
    if (setup & 4)
        memory.unitAddress = 5;
    if (setup & 8)
        memory.unavailable = {"RS", "SPO"};
    if (setup & 16)
        memory.firmware.downloadMode = true;
    memory.sequences[1].options = 1;
    memory.sequences[1].phases[0] = PhaseMemory{0x7, 100, 5};
    Responder responder(memory, faults);

    FrameAssembler assembler(512);
    std::vector<FrameAssembler::Frame> frames;
    FrameAssembler::Clock::time_point now{};
    std::size_t at = 1;
    while (at < size) {
        // A byte 0xF0..0xFF cuts the stream into a chunk of (byte & 15) + 1.
        std::size_t chunk = size - at;
        if (data[at] >= 0xF0) {
            chunk = std::min<std::size_t>(static_cast<std::size_t>(data[at] & 15) + 1, size - at - 1);
            ++at;
        }
        frames.clear();
        assembler.feed(std::string_view(reinterpret_cast<const char*>(data + at), chunk), now, frames);
        at += chunk;
        now += std::chrono::milliseconds(10);
        for (const FrameAssembler::Frame& frame : frames) {
            const std::optional<Outgoing> out = responder.respond(frame.text);
            if (out)
                checkAnswer(frame.text, out->bytes, memory);
        }
    }

    MachineMemory reloaded;
    std::string error;
    const std::optional<Json> json = Json::parse(memoryToJson(memory).dump(), &error);
    check(json.has_value() && mergeMemory(*json, reloaded, error));
    check(storedState(reloaded) == storedState(memory));
    return 0;
}
