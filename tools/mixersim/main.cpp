// mixersim: a virtual gyroscopic mixer on a pseudo-terminal, linked as COMn.
#include "Json.h"
#include "MachineMemory.h"
#include "Simulator.h"
#include "StateJson.h"
#include "UniqueFd.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

const char kUsage[] =
    "usage: mixersim --port N [options]\n"
    "       mixersim --send SOCKET JSON\n"
    "\n"
    "Serves a simulated mixer on a pseudo-terminal linked as COMN in the port\n"
    "folder, prints the device it serves and runs until interrupted.\n"
    "\n"
    "  --port N            COM number of the link (required)\n"
    "  --dir DIR           port folder (default $MIXPORTDIR, else ~/.config/varenmix/ports)\n"
    "  --unit N            answer only unit address N (0-99; default: every address)\n"
    "  --baud N            pace the answers as a line at N baud\n"
    "  --tick-rate R       machine ticks per second (default 50, the machine's own)\n"
    "  --state FILE        load the machine memory from FILE (JSON)\n"
    "  --save              write the memory back to the state file on exit\n"
    "  --control PATH      accept JSON control lines on a Unix socket at PATH\n"
    "  --firmware-out FILE write each downloaded firmware image to FILE\n"
    "  --ce MODE           availability query: off, available, zero, two\n"
    "  --unavailable LIST  mnemonics the machine reports as unavailable, e.g. RD,SD\n"
    "  --faults JSON       fault settings, e.g. '{\"silenceEvery\":3}'\n"
    "  --trace             print every frame read and every answer on standard error\n"
    "\n"
    "--send connects to a running simulator's control socket, sends one JSON\n"
    "line and prints the answer.\n";

// Prints the message and then the full usage on standard error. Status 2 marks every command-line
// mistake, apart from the 1 used for runtime failures.
int usageError(const std::string& message)
{
    std::cerr << "mixersim: " << message << "\n\n" << kUsage;
    return 2;
}

// Accepts only a whole base-10 number within [min, max]. Clearing errno first catches ERANGE
// overflow, end == text rejects empty or non-numeric text, and *end rejects trailing characters
// such as "12x".
bool parseInt(const char* text, long min, long max, int& out)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < min || value > max)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Returns 0 only when the answer contains "ok":true, found by a plain substring search rather than
// a JSON parse.
int sendControl(const std::string& path, const std::string& line)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating NUL, which the memcpy copies along with it.
    if (path.size() >= sizeof address.sun_path)
        return usageError("socket path too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    mixersim::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid() || ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::cerr << "mixersim: cannot connect to " << path << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::string request = line + "\n";
    // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE. A short send also
    // counts as failure.
    if (::send(fd.get(), request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return 1;
    ::shutdown(fd.get(), SHUT_WR);
    // The write side is shut down first so the server sees end of input. The answer is then read
    // until the server closes the connection.
    std::string answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd.get(), buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<std::size_t>(n));
    std::cout << answer << std::flush;
    return answer.find("\"ok\":true") != std::string::npos ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    mixersim::Options options;
    // Zero marks --port as not given, since valid COM numbers are 1-255; this is checked after the
    // loop.
    options.comNumber = 0;
    // These stay as text until every option is read. They are then validated, and --ce and
    // --unavailable are applied only once the simulator has started.
    std::string ce, unavailable, faults;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options without a value are handled before this is checked, so "--save" as the last
        // argument works while a final "--port" fails.
        const bool hasValue = i + 1 < argc;
        // Advances i past the value so the value is not read again as an option.
        auto value = [&]() -> const char* { return argv[++i]; };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--save") {
            options.saveOnStop = true;
            continue;
        }
        if (arg == "--trace") {
            options.traceFrames = true;
            continue;
        }
        // --send ends parsing at once. Any options before it are ignored and no simulator is
        // started.
        if (arg == "--send") {
            if (i + 2 >= argc)
                return usageError("--send needs a socket path and a JSON line");
            return sendControl(argv[i + 1], argv[i + 2]);
        }
        if (!hasValue)
            return usageError("missing value after " + arg);
        if (arg == "--port") {
            if (!parseInt(value(), 1, 255, options.comNumber))
                return usageError("--port needs a COM number from 1 to 255");
        } else if (arg == "--dir") {
            options.portDir = value();
        } else if (arg == "--unit") {
            if (!parseInt(value(), 0, 99, options.unitAddress))
                return usageError("--unit needs an address from 0 to 99");
        } else if (arg == "--baud") {
            if (!parseInt(value(), 1, 10000000, options.baudRate))
                return usageError("--baud needs a positive rate");
        } else if (arg == "--tick-rate") {
            char* end = nullptr;
            const char* text = value();
            options.tickRate = std::strtod(text, &end);
            // !(tickRate >= 0) also rejects NaN, which fails every comparison.
            if (end == text || *end != '\0' || !(options.tickRate >= 0) || options.tickRate > 1e6)
                return usageError("--tick-rate needs a rate from 0 to 1000000");
        } else if (arg == "--state") {
            options.stateFile = value();
        } else if (arg == "--control") {
            options.controlSocket = value();
        } else if (arg == "--firmware-out") {
            options.firmwareOut = value();
        } else if (arg == "--ce") {
            ce = value();
        } else if (arg == "--unavailable") {
            unavailable = value();
        } else if (arg == "--faults") {
            faults = value();
        } else {
            return usageError("unknown option " + arg);
        }
    }
    if (options.comNumber == 0)
        return usageError("--port is required");
    if (options.saveOnStop && options.stateFile.empty())
        return usageError("--save needs --state FILE");

    mixersim::CeMode ceMode = mixersim::CeMode::Off;
    // An empty --ce leaves the memory's ce mode untouched in updateMemory below.
    if (!ce.empty() && !mixersim::ceModeFromName(ce, ceMode))
        return usageError("--ce must be off, available, zero or two");
    mixersim::Faults faultSettings;
    if (!faults.empty()) {
        std::string error;
        // The faults are parsed and merged before start, so bad JSON is reported as a usage error
        // without serving a port.
        const std::optional<mixersim::Json> json = mixersim::Json::parse(faults, &error);
        if (!json || !mixersim::mergeFaults(*json, faultSettings, error))
            return usageError("--faults: " + error);
    }

    // The signals are taken by sigwait() below; blocking them first keeps the
    // simulator's thread (which inherits the mask) from being interrupted.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    options.log = [](const std::string& text) { std::cerr << "mixersim: " << text << std::endl; };
    mixersim::Simulator simulator(options);
    if (!simulator.start()) {
        std::cerr << "mixersim: " << simulator.lastError() << "\n";
        return 1;
    }
    // This adds the names to the existing unavailable set rather than replacing it. Empty entries
    // such as the middle one in "RD,,SD" are skipped.
    simulator.updateMemory([&](mixersim::MachineMemory& memory) {
        if (!ce.empty())
            memory.ce = ceMode;
        std::stringstream list(unavailable);
        std::string mnemonic;
        while (std::getline(list, mnemonic, ','))
            if (!mnemonic.empty())
                memory.unavailable.insert(mnemonic);
    });
    if (!faults.empty()) {
        // Only when --faults was given do settings without their own baudRate take the --baud
        // rate.
        if (options.baudRate > 0 && faultSettings.baudRate == 0)
            faultSettings.baudRate = options.baudRate;
        simulator.setFaults(faultSettings);
    }

    // Writes one line of the form "COMn device link" to standard output and flushes it at once
    // with endl.
    std::cout << "COM" << options.comNumber << " " << simulator.devicePath() << " " << simulator.linkPath()
              << std::endl;

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives; which of the two arrived is not used.
    sigwait(&signals, &received);
    simulator.stop();
    // Any error the simulator reports by this point turns the exit status into 1.
    if (!simulator.lastError().empty()) {
        std::cerr << "mixersim: " << simulator.lastError() << "\n";
        return 1;
    }
    return 0;
}
