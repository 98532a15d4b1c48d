#pragma once

#include "console.h"

#include "LinkObserver.h"

#include <chrono>

// "--trace": every frame the link writes and what comes back, one line each
// on standard error as the link works, in the communication monitor's form
// (commmonitorline.h), times counted from the start of the trace. Called on
// the communication thread: a line goes out in one write, so that it never
// mixes with a message of the command's own thread.
class LinkTrace final : public kovrin::LinkObserver
{
public:
    explicit LinkTrace(const Console& console);

    void OnLinkEvent(const kovrin::LinkEvent& event) override;

private:
    const Console console;
    const std::chrono::steady_clock::time_point origin;
};
