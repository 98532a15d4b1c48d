// What a caller of libKovrin.so sees: the exported class, free functions and
// the Intel HEX check work through the shared library alone.

#include "CMixerCommand.h"
#include "IntelHex.h"
#include "KovrinPlatform.h"
#include "TempDir.h"
#include "tools/mixersim/Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(PublicApi, ProbeASimulatedMachineThroughTheSharedLibrary)
{
    TempDir dir;
    ScopedEnv ports("MIXPORTDIR", dir.path().c_str());
    ScopedEnv trace("MIXTRACE", "");
    mixersim::Options options;
    // The simulator puts its COM4 entry in the folder MIXPORTDIR names, so the library finds it
    // through the port folder.
    options.portDir = dir.path();
    options.comNumber = 4;
    mixersim::Simulator sim(options);
    ASSERT_TRUE(sim.start()) << sim.lastError();
    // Changed after start. The version read below returns these numbers.
    sim.updateMemory([](mixersim::MachineMemory& m) { m.protocolVersion = {2, 7}; });

    EXPECT_EQ(PortDevicePath(4), dir / "COM4");
    int list[3];
    // The return value is not checked. The test needs only 4 among the three slots written.
    EnumerateSerialPorts(list, 3);
    EXPECT_NE(std::find(std::begin(list), std::end(list), 4), std::end(list));

    CMixerCommand mixer;
    ASSERT_TRUE(mixer.OpenCommunication(4, 9600, 0, 8, 0, 0, 10, 500, 50, 3));
    int first = 0;
    int second = 0;
    EXPECT_EQ(mixer.ReadProtVersion(&first, &second), PROT_OK);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 7);
    EXPECT_EQ(mixer.ReadDLLVersion(), 1);
    EXPECT_STREQ(ProtocolErrorText(PROT_NO_REPONSE), "No response by the mixer.");
    // ":00000001FF" is the Intel HEX end-of-file record, which the check accepts without a fault.
    EXPECT_EQ(CheckIntelHexRecord(":00000001FF"), IntelHexFault::None);
    sim.stop();
}
