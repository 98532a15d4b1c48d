#pragma once

#include <string>
#include <vector>

namespace kovrin {

// The device that port number n has in the fixed COM map, or "" outside it.
std::string FixedPortDevicePath(int comNumber);

// Where path leads with its symbolic links followed: the path itself when
// it is none, the last target named when a link dangles (relative targets
// taken from the link's folder).
std::string LinkTarget(const std::string& path);

// The COM numbers present, ascending and without repeats: each entry COM<n> of
// portDirectory whose target exists (an entry decides for its number, so a
// dangling one hides the fixed device), and each fixed-map number whose
// device is a real serial port, i.e. has <sysTtyDirectory>/<name>/device.
std::vector<int> ListSerialPorts(const std::string& portDirectory, const std::string& sysTtyDirectory);

} // namespace kovrin
