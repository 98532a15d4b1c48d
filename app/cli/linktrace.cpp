/*
 * Writes each link event as one monitor-form line, timed from construction.
 */
#include "linktrace.h"

#include "commmonitorline.h"

LinkTrace::LinkTrace(const Console& console)
    : console(console)
    , origin(std::chrono::steady_clock::now())
{
}

void LinkTrace::OnLinkEvent(const kovrin::LinkEvent& event)
{
    console.Message(CommMonitorText(FormatLinkEvent(event, origin)));
}
