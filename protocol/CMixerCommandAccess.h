#pragma once

// Internal door into a CMixerCommand's link, for the library's own tests and
// fuzzer (attach a scripted port, replace the firmware waits). Not installed.

#include "CMixerCommand.h"
#include "MixerLink.h"

struct CMixerCommandAccess {
    static kovrin::MixerLink* Link(CMixerCommand& command) { return command.m_link.get(); }
};
