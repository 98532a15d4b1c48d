#pragma once

#include "clisettings.h"
#include "console.h"
#include "interruptwatcher.h"
#include "progressdisplay.h"

#include <memory>

class Machine;
class MachineSession;
struct Invocation;

// What every command works with: the console, the private settings, the
// interrupt watcher, and the way to reach a machine.
class CliContext
{
public:
    explicit CliContext(const Invocation& invocation);
    ~CliContext();

    const Console& Out() const { return console; }
    CliSettings& Settings() { return settings; }
    InterruptWatcher& Interrupts() { return interrupts; }
    const InterruptWatcher& Interrupts() const { return interrupts; }
    bool Demo() const { return demo; }
    bool Json() const { return json; }
    ProgressDisplay::Style ProgressStyle() const;

    // The machine named on the command line: a machine of --project FILE
    // (--machine ID when the project has several), or the one at --port N
    // (--unit U, --baud RATE). In demonstration mode a default machine when
    // neither is given. Throws a usage or file failure.
    std::unique_ptr<Machine> TargetMachine(const Invocation& invocation) const;
    // Opens the port of `machine`; throws with the gateway's error. With
    // --trace every frame of the session goes to standard error.
    std::unique_ptr<MachineSession> Connect(const Machine& machine);

private:
    Console console;
    CliSettings settings;
    InterruptWatcher interrupts;
    bool demo = false;
    bool json = false;
    bool quiet = false;
    bool trace = false;
};
