// kovrin-probe --port N [--baud B] [--unit U]
// Opens COM<N> (8N1, no flow control) and prints what the machine answers to
// the protocol version query: the quickest check that cable, port and
// machine talk to each other.

#include "CMixerCommand.h"
#include "KovrinPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void PrintUsage()
{
    std::fprintf(stderr, "usage: kovrin-probe --port N [--baud 9600] [--unit 99]\n");
}

bool ParseNumber(const char* text, int* value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < -2147483647L || parsed > 2147483647L)
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    int baud = 9600;
    int unit = 99;
    for (int i = 1; i < argc; ++i) {
        int* target = nullptr;
        if (std::strcmp(argv[i], "--port") == 0)
            target = &port;
        else if (std::strcmp(argv[i], "--baud") == 0)
            target = &baud;
        else if (std::strcmp(argv[i], "--unit") == 0)
            target = &unit;
        if (target == nullptr || i + 1 >= argc || !ParseNumber(argv[++i], target)) {
            PrintUsage();
            return 2;
        }
    }
    if (port <= 0) {
        PrintUsage();
        return 2;
    }

    CMixerCommand mixer;
    if (!mixer.SetMixerUnit(unit)) {
        std::fprintf(stderr, "kovrin-probe: unit address %d is outside 0..99\n", unit);
        return 2;
    }
    const std::string device = PortDevicePath(port);
    // 8N1 without flow control; read time-outs that suit 9600 baud and above.
    if (!mixer.OpenCommunication(port, baud, 0, 8, 0, 0, 10, 500, 50, 3)) {
        std::fprintf(stderr, "kovrin-probe: cannot open COM%d (%s)\n", port, device.c_str());
        return 1;
    }
    std::printf("COM%d (%s), %d baud, unit %d\n", port, device.c_str(), baud, unit);
    int first = 0;
    int second = 0;
    const int result = mixer.ReadProtVersion(&first, &second);
    if (result != PROT_OK) {
        std::printf("ReadProtVersion: error %d: %s\n", result, ProtocolErrorText(result));
        return 1;
    }
    std::printf("ReadProtVersion: %d %d\n", first, second);
    return 0;
}
