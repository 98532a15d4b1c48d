#include "Responder.h"

#include "CommandTable.h"
#include "Frame.h"
#include "ResultCodes.h"

namespace mixersim {

namespace {

constexpr std::size_t kShortestRequest = 10;

// A fault with a count applies while the count is not used up; -1 never is.
bool take(int& count)
{
    if (count == 0)
        return false;
    if (count > 0)
        --count;
    return true;
}

}  // namespace

Responder::Responder(MachineMemory& memory, Faults& faults)
    : memory_(memory), faults_(faults)
{
    restartFaults();
}

void Responder::restartFaults()
{
    framesSinceFaults_ = 0;
    random_.seed(faults_.silenceSeed);
}

bool Responder::affected(const std::string& mnemonic) const
{
    return faults_.onlyMnemonics.empty() || faults_.onlyMnemonics.count(mnemonic) != 0;
}

bool Responder::silenced()
{
    ++framesSinceFaults_;
    bool silent = take(faults_.silenceNext);
    if (faults_.silenceEvery > 0 && framesSinceFaults_ % static_cast<uint64_t>(faults_.silenceEvery) == 0)
        silent = true;
    if (faults_.silencePercent > 0) {
        // Drawn for every frame, so the pattern depends on the seed only.
        std::uniform_int_distribution<int> percent(0, 99);
        if (percent(random_) < faults_.silencePercent)
            silent = true;
    }
    return silent;
}

bool Responder::drawn(int percent)
{
    if (percent <= 0 || percent >= 100)
        return percent >= 100;
    std::uniform_int_distribution<int> draw(0, 99);
    return draw(random_) < percent;
}

void Responder::applyAnswerFaults(std::string& answer)
{
    if (!faults_.wrongEcho.empty() && take(faults_.wrongEchoCount)) {
        const std::string body = answer.substr(0, 3) + faults_.wrongEcho + answer.substr(5, answer.size() - 5 - 4);
        answer = body + checksumText(body) + "*\r";
    }
    if (faults_.truncateTo >= 0 && static_cast<std::size_t>(faults_.truncateTo) < answer.size()
        && faults_.truncateCount != 0 && drawn(faults_.truncatePercent) && take(faults_.truncateCount))
        answer.resize(static_cast<std::size_t>(faults_.truncateTo));
    if (!faults_.garbage.empty() && faults_.garbageCount != 0 && drawn(faults_.garbagePercent)
        && take(faults_.garbageCount))
        answer = faults_.garbage + answer;
}

std::optional<Outgoing> Responder::respond(const std::string& frame)
{
    // Runts shorter than the shortest request are line noise.
    if (frame.size() < kShortestRequest)
        return std::nullopt;
    const Request request = parseRequest(frame);
    // A frame for another unit, or one whose address is unreadable, is not
    // for this machine.
    if (request.unit < 0 || (memory_.unitAddress >= 0 && request.unit != memory_.unitAddress))
        return std::nullopt;

    const bool faulty = affected(request.mnemonic);
    if (faulty && silenced())
        return std::nullopt;

    const std::string echo = request.mnemonic.substr(0, 2);
    const CommandInfo* command = findCommand(request.mnemonic);
    int code = result::kOk;
    std::string data;
    if (!request.checksumOk) {
        code = result::kChecksum;
    } else if (!request.wellFormed) {
        code = result::kFormat;
    } else if (!machine_.knows(memory_, request.mnemonic)) {
        // A mnemonic of the command set that this machine lacks is still
        // answered at its full length, so that the client's fixed-length read
        // ends at once; a mnemonic outside the set has no length of its own
        // and gets the bare frame.
        code = result::kUnknownCommand;
    } else if (auto forced = faults_.resultCodes.find(request.mnemonic);
               forced != faults_.resultCodes.end() && take(forced->second.count)) {
        code = forced->second.code;
    } else {
        Reply reply = machine_.execute(memory_, *command, request.data, firmwareComplete_);
        code = reply.result;
        data = std::move(reply.data);
    }
    if (code != result::kOk && data.empty())
        data = command != nullptr ? refusalData(*command, request.data) : std::string();

    Outgoing out;
    out.bytes = buildAnswer(request.unit, echo, code, data);
    if (faulty) {
        applyAnswerFaults(out.bytes);
        out.delay = std::chrono::milliseconds(faults_.delayMs);
    }
    return out;
}

}  // namespace mixersim
