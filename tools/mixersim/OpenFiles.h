// Who has a file open, read from /proc.
#pragma once

#include <string>

namespace mixersim {

// Whether some process holds `path` open other than through the open file
// `ownDescriptor` of this process (or a copy of it: a dup, or a child's
// descriptor inherited by fork). Each process's /proc/PID/fd links are read:
// a link names its file without touching it, where a stat could hang on a
// dead network mount. Processes whose descriptors this user may not read
// (another user's) are not seen. When /proc itself cannot be read the answer
// is true: nothing is known, so nothing may be taken away from a client.
bool isOpenElsewhere(const std::string& path, int ownDescriptor);

}  // namespace mixersim
