#pragma once

#include <QString>

namespace Journey {

// Why the program cannot show its windows on an X server here (no Xvfb, or
// one that would not start); empty when it can. The journey is skipped with
// this reason rather than run on a platform that is not a window system.
QString NoDisplayReason();

} // namespace Journey
