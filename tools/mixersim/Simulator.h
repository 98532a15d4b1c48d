// mixersim::Simulator - a virtual gyroscopic mixer on a pseudo-terminal.
//
// The simulator opens a pseudo-terminal, links its slave side as
// <portDir>/COMn and answers every request frame of the mixer protocol the way
// a machine does: exact answer lengths, result codes, and a machine memory
// (sequences, phases, messages, configuration, keys, devices, firmware) that
// the commands read and change. It runs on its own thread, driven by poll();
// nothing spins while the line is quiet.
//
// It shares no code with the protocol library on purpose: its frame parser and
// checksum are its own, so a fault in one side is not hidden by the same fault
// in the other.
//
// Typical use in a test:
//
//     mixersim::Options options;
//     options.portDir = tempDir;          // COM1 -> tempDir/COM1
//     mixersim::Simulator sim(options);
//     ASSERT_TRUE(sim.start()) << sim.lastError();
//     setenv("MIXPORTDIR", tempDir.c_str(), 1);
//     ... open COM1 with the client, send commands ...
//     EXPECT_EQ(sim.receivedFrames().at(0), "@05RV0..*\r");
//
// Control channel: control() takes one JSON object (one line) and returns one
// JSON object line; the socket given in Options::controlSocket accepts the
// same lines, one answer per request line, through the same code:
//
//   {"cmd":"get"}                          -> {"ok":true,"state":{...}} (the state file's form)
//   {"cmd":"set","state":{...}}            merges the given parts of the state; all or nothing
//   {"cmd":"reset"}                        back to the factory memory (line settings kept)
//   {"cmd":"bit","word":"status|alarms|inputs|outputs|switches","bit":N,"on":true}
//   {"cmd":"faults","set":{...}}           merges fault settings (names as in Faults, e.g.
//                                          {"silenceNext":2,"resultCodes":{"RV":{"code":50,"count":-1}}})
//   {"cmd":"faults","clear":true}          no faults at all
//   {"cmd":"frames"}                       -> {"ok":true,"frames":["@05RV0..*\r",...]}
//   {"cmd":"clearFrames"}
//   {"cmd":"start","sequence":N} / {"cmd":"stop"} / {"cmd":"halt"}   as "SC", "AS", "AT" do
//   {"cmd":"tick","count":N}               advances the machine clock by N ticks (any tick rate)
//   {"cmd":"firmware"}                     -> image size, lowest address, records, downloads
//   {"cmd":"save"}                         writes the state file now
// Errors answer {"ok":false,"error":"..."} and change nothing.
#pragma once

#include "Faults.h"
#include "MachineMemory.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mixersim {

struct Options {
    int comNumber = 1;              // the link is <portDir>/COM<comNumber>
    std::string portDir;            // empty: $MIXPORTDIR, else $XDG_CONFIG_HOME/varenmix/ports
                                    // (~/.config/varenmix/ports); created when missing
    int unitAddress = -1;           // -1: answer every unit address; 0..99: only that one
    int baudRate = 0;               // output pacing from the start (same as Faults::baudRate)
    double tickRate = 50.0;         // machine ticks per second of real time (the machine's own is
                                    // 50); larger runs cycles faster; 0 stops the clock, so time
                                    // moves only by advanceTicks() or the "tick" control command
    std::string stateFile;          // JSON state loaded at start() when the file exists
    bool saveOnStop = false;        // write the state back to stateFile at stop()
    std::string controlSocket;      // Unix stream socket for JSON control lines; empty: none
    std::string firmwareOut;        // the assembled image is written here after each end record
    std::size_t frameHistory = 100000;  // received frames kept; the oldest go first
    // Notable events (firmware written, a save that failed); none when empty.
    std::function<void(const std::string&)> log;
    bool traceFrames = false;       // also log every frame read and every answer sent
};

class Simulator {
public:
    explicit Simulator(Options options = {});
    ~Simulator();   // stops the simulator if it runs
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Opens the pseudo-terminal, creates the link (replacing a stale one),
    // loads the state file, opens the control socket and starts the thread.
    // false with lastError() set when any step fails; nothing is left behind.
    bool start();
    // Stops the thread, saves the state when asked to, removes the link (only
    // when it still points at this simulator's device) and the control socket.
    void stop();
    bool isRunning() const;
    std::string lastError() const;

    std::string devicePath() const;     // the pty slave, e.g. /dev/pts/7
    std::string linkPath() const;       // <portDir>/COMn

    // Every request frame exactly as read, from "@" to the final carriage
    // return, in arrival order (also frames that were not answered).
    std::vector<std::string> receivedFrames() const;
    void clearReceivedFrames();
    // Waits until at least `count` frames have been received since the last
    // clear; false on time-out.
    bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;
    // Waits until every answer produced so far has been written to the line.
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;

    // Machine memory and faults, copied out and in under the simulator's lock.
    MachineMemory memory() const;
    void setMemory(const MachineMemory& memory);
    void updateMemory(const std::function<void(MachineMemory&)>& change);
    Faults faults() const;
    void setFaults(const Faults& faults);
    void updateFaults(const std::function<void(Faults&)>& change);

    // Moves the machine clock on by `ticks` (1/50 s each) at once.
    void advanceTicks(uint32_t ticks);

    // The assembled firmware image from the lowest to the highest address
    // received, gaps filled with 0xFF; empty when nothing was received.
    std::vector<uint8_t> firmwareImage() const;
    uint32_t firmwareBaseAddress() const;

    // Applies one JSON control command (see above) and returns the JSON
    // answer line (without line end).
    std::string control(const std::string& jsonLine);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mixersim
