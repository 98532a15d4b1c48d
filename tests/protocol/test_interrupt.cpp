// Stopping a link from another thread: a read on a silent line, the pauses
// of the firmware start, and the commands asked while the stop is on. Each
// case would run for tens of seconds (and end with another result) if the
// stop did not end the wait.

#include "SimulatorFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

class InterruptTest : public DirectSimulatorTest {
protected:
    // Interrupts the link from another thread once the machine has received
    // `frames` request frames.
    void InterruptAfterFrames(size_t frames)
    {
        m_stopper = std::thread([this, frames] {
            sim().waitForFrames(frames, 10s);
            mixer().Interrupt(true);
        });
    }
    void TearDown() override
    {
        if (m_stopper.joinable())
            m_stopper.join();
        DirectSimulatorTest::TearDown();
    }

    std::thread m_stopper;
};

} // namespace

TEST_F(InterruptTest, ReadOnASilentLineEndsAndNothingIsSentWhileOn)
{
    Faults([](mixersim::Faults& f) { f.silenceNext = 100; });
    CMixerCommand& mixer = OpenLink(3, 20000);
    InterruptAfterFrames(1);
    int first = -1;
    EXPECT_EQ(mixer.ReadProtVersion(&first, nullptr), PROT_INTERRUPTED);
    EXPECT_EQ(first, 0);
    m_stopper.join();
    EXPECT_EQ(TakeFrames().size(), 1u);   // no second attempt

    EXPECT_TRUE(mixer.IsInterrupted());
    EXPECT_EQ(mixer.ResetMixer(), PROT_INTERRUPTED);
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_INTERRUPTED);
    EXPECT_TRUE(TakeFrames().empty());

    mixer.Interrupt(false);
    Faults([](mixersim::Faults& f) { f = mixersim::Faults(); });
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
}

TEST_F(InterruptTest, InterruptedProbeAsksAgainNextTime)
{
    kovrin::MixerLink::SetProbePending(true);
    CMixerCommand& mixer = OpenLink();
    mixer.Interrupt(true);
    EXPECT_EQ(mixer.ResetMixer(), PROT_INTERRUPTED);
    EXPECT_TRUE(kovrin::MixerLink::ProbePending());
    mixer.Interrupt(false);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);
    EXPECT_FALSE(kovrin::MixerLink::ProbePending());
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"CE CE", "RT "}));
}

TEST_F(InterruptTest, FirmwareStartPausesEnd)
{
    // A machine that refuses download mode would hold the start for fifteen
    // runs and their pauses.
    Memory([](mixersim::MachineMemory& m) { m.firmware.downloadEnabled = false; });
    CMixerCommand& mixer = OpenLink();
    InterruptAfterFrames(1);
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_INTERRUPTED);
    m_stopper.join();
    EXPECT_LT(TakeFrames().size(), 15u);
}

TEST_F(InterruptTest, FirmwareExtraWaitEnds)
{
    ScopedEnv wait("WAITFW", "60000");
    CMixerCommand& mixer = OpenLink();
    InterruptAfterFrames(1);
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_INTERRUPTED);
}
