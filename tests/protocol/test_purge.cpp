// Before every attempt the link clears what waits on the line. The output
// queue is cleared too whenever the last request may still be in it: when it
// went unanswered, and before the first request on a port. An answer proves
// that the whole request went out, so after one only the input is cleared.

#include "CMixerCommandAccess.h"
#include "ScriptedPort.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Purge, OutputQueueIsClearedUnlessTheLastRequestWasAnswered)
{
    kovrin::MixerLink::SetProbePending(false);
    CMixerCommand mixer;
    auto owned = std::make_unique<ScriptedPort>();
    ScriptedPort& port = *owned;
    CMixerCommandAccess::Link(mixer)->AttachPort(std::move(owned));
    ASSERT_TRUE(mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 100, 0, 2));

    const ScriptedPort::Answer silence{false, ""};
    const ScriptedPort::Answer reset{true, "00000*\r"};   // "@99RT", result 00, spare, checksum, end
    for (const auto& answer : {silence, reset, reset, silence, silence, reset})
        port.Queue(answer);
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);          // the first attempt goes unanswered
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);          // answered at once
    EXPECT_EQ(mixer.ResetMixer(), PROT_NO_REPONSE);  // both attempts unanswered
    EXPECT_EQ(mixer.ResetMixer(), PROT_OK);

    constexpr unsigned long both = kovrin::PURGE_TXCLEAR | kovrin::PURGE_RXCLEAR;
    constexpr unsigned long input = kovrin::PURGE_RXCLEAR;
    EXPECT_EQ(port.Purges(), (std::vector<unsigned long>{both, both, input, input, both, both}));
}
