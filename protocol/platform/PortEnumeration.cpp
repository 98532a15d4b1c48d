/*
 * Lists the COM numbers present on Linux from two sources: entries named COM<n> in a port folder,
 * and the fixed map from number to driver device, checked against the kernel's tty folder.
 * ListSerialPorts collects numbers in a set, so they come out ascending and without repeats. A
 * folder entry settles its number even when its target is missing, so the fixed map is not
 * consulted for it. EnumerateSerialPorts copies that list into a caller's int array and fills
 * unused slots with -1.
 */
#include "PortEnumeration.h"

#include "CMixerCommand.h"
#include "KovrinPlatform.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace kovrin {

namespace {

// "COM<n>" (letters in any case, as Windows compares them) -> n, else 0.
int PortNumberOfEntry(const std::string& name)
{
    // Names under four characters fail here, so a bare "COM" gives 0.
    if (name.size() < 4 || std::toupper(static_cast<unsigned char>(name[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
        std::toupper(static_cast<unsigned char>(name[2])) != 'M')
        return 0;
    long long number = 0;
    for (size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return 0;
        number = number * 10 + (name[i] - '0');
        // Digits are summed in a long long, so one step past INT_MAX still fits and is caught,
        // e.g. "COM2147483648" gives 0.
        if (number > INT_MAX)
            return 0;
    }
    return static_cast<int>(number);
}

} // namespace

std::vector<int> ListSerialPorts(const std::string& portDirectory, const std::string& sysTtyDirectory)
{
    std::set<int> present;
    std::set<int> decidedByEntry;
    std::error_code error;
    // A missing or unreadable folder sets error and the loop never runs.
    for (fs::directory_iterator it(portDirectory, error), end; !error && it != end; it.increment(error)) {
        const int number = PortNumberOfEntry(it->path().filename().string());
        if (number <= 0)
            continue;
        // Recorded before the target test, so a dangling entry still blocks the fixed device
        // below.
        decidedByEntry.insert(number);
        std::error_code targetError;
        if (fs::exists(it->path(), targetError))
            present.insert(number);
    }
    // FixedPortDevicePath returns "" for the first number past its ranges, which ends the loop.
    for (int number = 1;; ++number) {
        const std::string device = FixedPortDevicePath(number);
        if (device.empty())
            break;
        if (decidedByEntry.count(number) != 0)
            continue;
        const std::string name = fs::path(device).filename().string();
        std::error_code sysError;
        // E.g. 33 maps to /dev/ttyUSB0, so this tests <sysTtyDirectory>/ttyUSB0/device.
        if (fs::exists(sysTtyDirectory + "/" + name + "/device", sysError))
            present.insert(number);
    }
    return {present.begin(), present.end()};
}

} // namespace kovrin

bool EnumerateSerialPorts(int* ports, int count)
{
    if (count < 0 || (count > 0 && ports == nullptr))
        return false;
    for (int i = 0; i < count; ++i)
        ports[i] = -1;
    // With no room at all the list is "full" before the first port.
    if (count == 0)
        return false;
    int stored = 0;
    for (int number : kovrin::ListSerialPorts(PortDirectory(), "/sys/class/tty")) {
        ports[stored++] = number;
        // A full array returns false even when the last port just fit: with count 2 and two ports,
        // true is never reached.
        if (stored == count)
            return false;
    }
    return true;
}
