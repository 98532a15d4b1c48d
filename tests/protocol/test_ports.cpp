// COM numbers on Linux: the port folder, the fixed device map, the state
// folder, and the port list.

#include "CMixerCommand.h"
#include "KovrinPlatform.h"
#include "TempDir.h"
#include "platform/PortEnumeration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using kovrin::ListSerialPorts;

// The port folder is checked for a COMn entry first, and the fixed map is used only when there is
// none.
TEST(PortPaths, EntryInThePortFolderWinsOverTheFixedMap)
{
    TempDir ports;
    ScopedEnv dir("MIXPORTDIR", ports.path().c_str());
    fs::create_symlink("/dev/null", ports / "COM3");
    // Its target does not exist, yet the entry still takes precedence over the fixed device, as
    // the check below shows.
    fs::create_symlink(ports / "gone", ports / "COM4");   // dangling: still decides
    EXPECT_EQ(PortDirectory(), ports.path());
    // The result is the entry itself, not the device the link names.
    EXPECT_EQ(PortDevicePath(3), ports / "COM3");
    EXPECT_EQ(PortDevicePath(4), ports / "COM4");

    struct MapCase {
        int port;
        const char* device;
    };
    // The map runs in blocks of 32. COM1–32 map to ttyS0–31, COM33–64 to ttyUSB0–31 and COM65–96
    // to ttyACM0–31, so COM33 is ttyUSB0 because 33−33 is 0. 97 and above, zero and negatives give
    // an empty string.
    for (const MapCase& c : {MapCase{1, "/dev/ttyS0"}, MapCase{32, "/dev/ttyS31"}, MapCase{33, "/dev/ttyUSB0"},
                             MapCase{64, "/dev/ttyUSB31"}, MapCase{65, "/dev/ttyACM0"}, MapCase{96, "/dev/ttyACM31"},
                             MapCase{97, ""}, MapCase{0, ""}, MapCase{-3, ""}})
        EXPECT_EQ(PortDevicePath(c.port), c.device) << c.port;
}

// Each inner block sets only the variables its checks depend on, with nullptr clearing one, so the
// fallback is seen before the override.
TEST(PortPaths, FoldersFollowTheEnvironment)
{
    TempDir home;
    ScopedEnv homeVar("HOME", home.path().c_str());
    {
        ScopedEnv portDir("MIXPORTDIR", nullptr);
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        // With neither MIXPORTDIR nor XDG_CONFIG_HOME set, the folder falls back to
        // HOME/.config/varenmix/ports.
        EXPECT_EQ(PortDirectory(), home / ".config/varenmix/ports");
        ScopedEnv xdg("XDG_CONFIG_HOME", (home / "cfg/").c_str());
        // The trailing slash of XDG_CONFIG_HOME does not carry into the result.
        EXPECT_EQ(PortDirectory(), home / "cfg/varenmix/ports");
    }
    {
        ScopedEnv logDir("MIXLOGDIR", nullptr);
        ScopedEnv state("XDG_STATE_HOME", nullptr);
        EXPECT_EQ(StateDirectory(), home / ".local/state/varenmix");
        EXPECT_TRUE(fs::is_directory(home / ".local/state/varenmix"));   // created on demand
        ScopedEnv logHere("MIXLOGDIR", (home / "logs/here/").c_str());
        // MIXLOGDIR takes precedence, again without its trailing slash. Its missing parent "logs"
        // is created along with "here".
        EXPECT_EQ(StateDirectory(), home / "logs/here");
        EXPECT_TRUE(fs::is_directory(home / "logs/here"));
    }
    {
        ScopedEnv trace("MIXTRACE", nullptr);
        ScopedEnv runtime("XDG_RUNTIME_DIR", home.path().c_str());
        // Without MIXTRACE the socket lives in XDG_RUNTIME_DIR as varenmix-trace.sock. A set
        // MIXTRACE is taken as the whole path.
        EXPECT_EQ(TraceSocketPath(), home / "varenmix-trace.sock");
        ScopedEnv named("MIXTRACE", "/tmp/elsewhere.sock");
        EXPECT_EQ(TraceSocketPath(), "/tmp/elsewhere.sock");
    }
    {
        ScopedEnv trace("MIXTRACE", nullptr);
        ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
        ScopedEnv logDir("MIXLOGDIR", (home / "state").c_str());
        // With no runtime folder either, the socket goes into the folder MIXLOGDIR names, as
        // trace.sock.
        EXPECT_EQ(TraceSocketPath(), home / "state/trace.sock");   // never a shared /tmp name
    }
}

// Both folders are arguments here, so each is built as a temporary tree.
TEST(PortEnumeration, EntriesAndRealSerialDevicesAscending)
{
    TempDir ports;
    TempDir sys;
    fs::create_directories(sys / "ttyS0/device");
    fs::create_directories(sys / "ttyS4/device");
    fs::create_directories(sys / "ttyS5");             // no device: not a real port
    fs::create_directories(sys / "ttyUSB1/device");
    fs::create_symlink("/dev/null", ports / "COM3");
    fs::create_symlink("/dev/null", ports / "com120");  // letters in any case
    fs::create_symlink(ports / "gone", ports / "COM5"); // dangling: hides ttyS4
    fs::create_symlink("/dev/null", ports / "COMX");
    std::ofstream(ports / "notes.txt") << "x";
    // ttyS0 gives 1 and ttyUSB1 gives 33+1=34, and the entries add 3 and 120. The dangling COM5 is
    // not listed yet still keeps ttyS4's 5 out. COMX and notes.txt are ignored, and the result is
    // ascending.
    EXPECT_EQ(ListSerialPorts(ports.path(), sys.path()), (std::vector<int>{1, 3, 34, 120}));
    // Missing folders give an empty list rather than an error.
    EXPECT_EQ(ListSerialPorts(ports / "missing", sys / "missing"), std::vector<int>{});
}

TEST(PortEnumeration, RoomForFewerPortsThanExist)
{
    TempDir ports;
    ScopedEnv dir("MIXPORTDIR", ports.path().c_str());
    // Whatever real ports this machine has come first (numbers below 97).
    const int fixed = static_cast<int>(ListSerialPorts(ports.path(), "/sys/class/tty").size());
    fs::create_symlink("/dev/null", ports / "COM101");
    fs::create_symlink("/dev/null", ports / "COM103");

    // Each slot starts at 7, which shows which slots the call writes.
    std::vector<int> list(fixed + 1, 7);
    EXPECT_FALSE(EnumerateSerialPorts(list.data(), fixed + 1));   // full: false at once
    // With one slot beyond the real ports, 101 fits in the last slot and 103 does not, so the call
    // returns false.
    EXPECT_EQ(list.back(), 101);

    list.assign(fixed + 4, 7);
    EXPECT_TRUE(EnumerateSerialPorts(list.data(), fixed + 4));
    EXPECT_EQ(list[fixed], 101);
    EXPECT_EQ(list[fixed + 1], 103);
    // Slots after the last port are set to -1, and the call returns true because every port
    // fitted.
    EXPECT_EQ(list[fixed + 2], -1);
    EXPECT_EQ(list[fixed + 3], -1);

    // A negative size, and a null array of any size, give false.
    EXPECT_FALSE(EnumerateSerialPorts(list.data(), -1));
    EXPECT_FALSE(EnumerateSerialPorts(nullptr, 0));   // no room at all
    EXPECT_FALSE(EnumerateSerialPorts(nullptr, 3));
}
