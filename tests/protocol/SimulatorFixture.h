#pragma once

// A simulated mixer on COM1 of a private port folder, and one link to it.
// The link is created by OpenLink(), after the test has set whatever
// environment (MIXLOG, MIXDEBUG, MIXTRACE) it wants the link to read.

#include "CMixerCommand.h"
#include "MixerLink.h"
#include "TempDir.h"

#include "tools/mixersim/Simulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Read time-outs, in ms, of the links the tests open. An answer can take
// seconds to come when a busy machine leaves the simulator's thread
// unscheduled, so a link that expects one waits that long, which costs
// nothing while answers come. Where the machine stays silent on purpose,
// nothing can come and a short wait will do; a call that needs an answer
// after a silent attempt pays the middle figure once.
constexpr int kAnswerWaitMs = 5000;
constexpr int kAfterSilenceWaitMs = 2000;
constexpr int kSilenceWaitMs = 150;
// The pause between two characters after which a link takes a paced answer
// (the simulator pays it out at the line's pace) for ended, where a cut
// answer should end its attempt soon: long enough for the pauses a busy
// machine puts into the pacing when it leaves the simulator's thread
// unscheduled, short enough to keep the cut answers cheap.
constexpr int kPacedGapMs = 200;

class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets a test family change the simulator's options before it starts.
    virtual void Configure(mixersim::Options& options) { (void)options; }

    // Opens COM1 at 19200 8N1 with `attempts` tries of readTotalConstant ms,
    // an answer ending after readInterval ms without a character (0: none).
    CMixerCommand& OpenLink(int attempts = 1, int readTotalConstant = kAnswerWaitMs, int readInterval = 0);
    // Sets the open link's time-out to kSilenceWaitMs for the calls that
    // follow, when the machine is about to stay silent.
    void ExpectSilence(int attempts = 1);
    CMixerCommand& mixer() { return *m_mixer; }

    mixersim::Simulator& sim() { return *m_sim; }
    void Memory(const std::function<void(mixersim::MachineMemory&)>& change) { m_sim->updateMemory(change); }
    void Faults(const std::function<void(mixersim::Faults&)>& change) { m_sim->updateFaults(change); }

    // Waits until `count` characters wait on the line for the client to
    // read (the simulator's writes reach it through the kernel's buffer
    // worker). The limit only guards against a hang.
    bool WaitUntilClientCanRead(int count);

    // Request frames the machine received since the last call, complete.
    // A frame no answer followed may still be on its way to the machine when
    // the call that sent it returns: the test names how many it expects.
    std::vector<std::string> TakeFrames(size_t expected = 0);
    // The same frames as "<mnemonic> <data part>" for readable comparisons
    // ("RV ", "SS 03##0A02012C0032").
    std::vector<std::string> TakeRequests(size_t expected = 0);

    TempDir m_dir;

private:
    std::unique_ptr<ScopedEnv> m_portDir;
    std::unique_ptr<ScopedEnv> m_logDir;
    std::unique_ptr<ScopedEnv> m_trace;
    std::unique_ptr<mixersim::Simulator> m_sim;
    std::unique_ptr<CMixerCommand> m_mixer;
};

// For tests of the commands themselves: the "CE" probe, asked once per
// process, has its own tests; here commands go straight out. Inline, because
// the public-API test links only the names the library exports.
class DirectSimulatorTest : public SimulatorTest {
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        kovrin::MixerLink::SetProbePending(false);
    }
};

// "<mnemonic> <data>" of a request frame; the mnemonic is the letters after
// the unit address up to the "0" separator (two letters for every command a
// method sends).
std::string RequestOf(const std::string& frame);
