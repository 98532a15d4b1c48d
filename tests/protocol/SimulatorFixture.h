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

class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lets a test family change the simulator's options before it starts.
    virtual void Configure(mixersim::Options& options) { (void)options; }

    // Opens COM1 at 19200 8N1 with `attempts` tries of readTotalConstant ms.
    CMixerCommand& OpenLink(int attempts = 1, int readTotalConstant = 300);
    CMixerCommand& mixer() { return *m_mixer; }

    mixersim::Simulator& sim() { return *m_sim; }
    void Memory(const std::function<void(mixersim::MachineMemory&)>& change) { m_sim->updateMemory(change); }
    void Faults(const std::function<void(mixersim::Faults&)>& change) { m_sim->updateFaults(change); }

    // Waits until `count` characters wait on the line for the client to
    // read (the simulator's writes reach it through the kernel's buffer
    // worker). The limit only guards against a hang.
    bool WaitUntilClientCanRead(int count);

    // Request frames the machine received since the last call, complete.
    std::vector<std::string> TakeFrames();
    // The same frames as "<mnemonic> <data part>" for readable comparisons
    // ("RV ", "SS 03##0A02012C0032").
    std::vector<std::string> TakeRequests();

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
