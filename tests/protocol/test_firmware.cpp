// Firmware download against the simulated machine: real Intel HEX files made
// by objcopy from random bytes, the check before download mode, the start
// runs with their waits, and line ends.

#include "SimulatorFixture.h"

#include "CMixerCommandAccess.h"
#include "IntelHex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

namespace {

// Fixture for firmware tests: it writes files into m_dir, records each requested pause in m_waits,
// and keeps the bytes of the last generated image in m_image.
class FirmwareTest : public DirectSimulatorTest {
protected:
    // Opens the link with the firmware pauses recorded instead of waited.
    CMixerCommand& OpenRecordingWaits(int attempts = 1)
    {
        CMixerCommand& mixer = OpenLink(attempts);
        // Swaps the link's sleeper for one that only appends each duration to m_waits. The tests
        // then count pauses without waiting, and RealPauseAfterTheStartAndSingleLines uses plain
        // OpenLink to get real sleeps.
        CMixerCommandAccess::Link(mixer)->SetSleeper([this](std::chrono::milliseconds d) { m_waits.push_back(d); });
        return mixer;
    }

    // Random bytes and the Intel HEX file objcopy makes of them at `address`.
    std::string MakeHexFile(const std::string& name, size_t size, unsigned long address, bool withStart, bool lf)
    {
        // Seeding from size plus address makes each case's bytes repeatable from run to run and
        // different between cases.
        std::mt19937 random(static_cast<unsigned>(size + address));
        // Each call replaces the previous image, so m_image always matches the file just made.
        m_image.resize(size);
        for (uint8_t& byte : m_image)
            byte = static_cast<uint8_t>(random());
        const std::string binary = m_dir / (name + ".bin");
        std::ofstream(binary, std::ios::binary).write(reinterpret_cast<const char*>(m_image.data()),
                                                      static_cast<std::streamsize>(m_image.size()));
        const std::string hex = m_dir / (name + ".hex");
        std::ostringstream command;
        // --change-addresses places the data at address, and --set-start adds a start record,
        // which yields the record types each HexCase lists.
        command << "objcopy -I binary -O ihex --change-addresses " << address;
        if (withStart)
            command << " --set-start " << address;
        // Both paths are single-quoted for the shell that std::system runs.
        command << " '" << binary << "' '" << hex << "'";
        // A failed objcopy is reported with its full command, but the path is still returned.
        EXPECT_EQ(std::system(command.str().c_str()), 0) << command.str();
        // objcopy's CR LF output is kept for the lf == false cases; otherwise every CR is removed
        // to give LF-only lines.
        if (lf) {
            std::string text = ReadText(hex);
            text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
            std::ofstream(hex, std::ios::binary) << text;
        }
        return hex;
    }

    // Binary mode keeps CR characters, so line-end checks see the file as written.
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::vector<std::chrono::milliseconds> m_waits;
    std::vector<uint8_t> m_image;
};

struct HexCase {
    const char* name;
    size_t size;
    unsigned long address;
    bool withStart;
    bool lf;
    std::vector<int> types;   // record types the file must contain
};

// Runs the firmware fixture once per HexCase.
class FirmwareFileTest : public FirmwareTest, public ::testing::WithParamInterface<HexCase> {};

} // namespace

TEST_P(FirmwareFileTest, ImageArrivesByteForByte)
{
    const HexCase& c = GetParam();
    const std::string path = MakeHexFile(c.name, c.size, c.address, c.withStart, c.lf);
    const std::string text = ReadText(path);
    // The record type sits 7 characters after each colon: one for the colon, two for the byte
    // count and four for the address.
    for (int type : c.types) {
        char marker[8];
        std::snprintf(marker, sizeof marker, "%02X", type);
        bool found = false;
        for (size_t at = text.find(':'); at != std::string::npos && !found; at = text.find(':', at + 1))
            found = text.compare(at + 7, 2, marker) == 0;
        EXPECT_TRUE(found) << "no record of type " << marker;
    }
    // The file must pass the same check DownloadFw applies, or the download below would be
    // refused.
    ASSERT_TRUE(CheckIntelHexText(text).ok());

    CMixerCommand& mixer = OpenRecordingWaits();
    // The simulator must end up with the same bytes at the same base address that objcopy was
    // given.
    EXPECT_EQ(mixer.DownloadFw(path.c_str()), PROT_OK);
    EXPECT_EQ(sim().firmwareImage(), m_image);
    EXPECT_EQ(sim().firmwareBaseAddress(), c.address);

    // "Wi" once, then each line exactly once, with a line feed whatever the
    // file used, and nothing after the end record.
    const std::vector<std::string> frames = TakeFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(RequestOf(frames[0]), "Wi ");
    // Each line, the last one included, ends in a newline, so counting newlines counts records.
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(frames.size(), 1 + lines);
    for (size_t i = 1; i < frames.size(); ++i) {
        const std::string request = RequestOf(frames[i]);
        EXPECT_EQ(request.substr(0, 4), "WI :");
        EXPECT_EQ(request.back(), '\n');
        EXPECT_EQ(request.find('\r'), std::string::npos);
    }
    EXPECT_EQ(RequestOf(frames.back()), "WI :00000001FF\n");
}

// The segments case starts 16 bytes below 0x20000 and runs 4096 bytes, crossing a 64 KiB boundary;
// the linear case lies above the 1 MiB reach of segment addresses. Test names come from
// HexCase::name.
INSTANTIATE_TEST_SUITE_P(
    Files, FirmwareFileTest,
    ::testing::Values(HexCase{"plainCrLf", 3000, 0, false, false, {0, 1}},
                      HexCase{"plainLf", 3000, 0, false, true, {0, 1}},
                      HexCase{"segments", 4096, 0x1FFF0, true, false, {0, 1, 2, 3}},
                      HexCase{"linear", 2500, 0x0801FF00, true, true, {0, 1, 4, 5}}),
    [](const ::testing::TestParamInfo<HexCase>& info) { return info.param.name; });

TEST_F(FirmwareTest, BadFilesNeverStartDownloadMode)
{
    const std::string good = MakeHexFile("good", 200, 0, false, false);
    std::string text = ReadText(good);
    // The search starts past the first record, which has 43 characters, so it finds the second
    // colon; offset 12 is inside that record's data, after colon, count, address and type.
    text[text.find(':', 30) + 12] ^= 1;   // one digit of the second record
    const std::string corrupted = m_dir / "corrupted.hex";
    std::ofstream(corrupted, std::ios::binary) << text;
    const std::string noEnd = m_dir / "noend.hex";
    // Everything up to the end record, which leaves the data records intact but drops
    // ":00000001FF".
    std::ofstream(noEnd, std::ios::binary) << ReadText(good).substr(0, ReadText(good).find(":00000001FF"));

    CMixerCommand& mixer = OpenRecordingWaits();
    EXPECT_EQ(mixer.DownloadFw(corrupted.c_str()), FW_FILE_INVALID);
    EXPECT_EQ(mixer.DownloadFw(noEnd.c_str()), FW_FILE_INVALID);
    EXPECT_EQ(mixer.DownloadFw((m_dir / "missing.hex").c_str()), FW_FILE_INVALID);
    EXPECT_EQ(mixer.DownloadFw(nullptr), FW_FILE_INVALID);
    // Only a regular file is read: a folder, a pipe without a writer (whose
    // opening would wait for one), an endless device.
    const std::string fifo = m_dir / "pipe.hex";
    // A pipe that nobody writes to; opening it for reading would block, so it must be rejected
    // before it is opened.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {m_dir.path(), fifo, std::string("/dev/zero")})
        EXPECT_EQ(mixer.DownloadFw(path.c_str()), FW_FILE_INVALID) << path;
    // None of the bad inputs sent a frame, entered download mode or paused, so every check happens
    // before "Wi".
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_FALSE(sim().memory().firmware.downloadMode);
    EXPECT_TRUE(m_waits.empty());
}

TEST_F(FirmwareTest, StartRunsUntilTheMachineAnswersAndWaitsAfterEach)
{
    CMixerCommand& mixer = OpenRecordingWaits();
    // With this result fault on "Wi", StartDownloadFw sends "Wi" three times before PROT_OK and
    // pauses 500 ms after each, the last one included.
    Faults([](mixersim::Faults& f) { f.resultCodes["Wi"] = {0x39, 2}; });
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_OK);
    EXPECT_EQ(TakeRequests(), (Names{"Wi ", "Wi ", "Wi "}));
    EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>(3, 500ms)));

    // A machine that refuses download mode: fifteen runs, its code returned.
    m_waits.clear();
    Memory([](mixersim::MachineMemory& m) {
        m.firmware = mixersim::FirmwareMemory();
        m.firmware.downloadEnabled = false;
    });
    // Refused every time, it gives up after fifteen runs with a pause after each and returns the
    // machine's code.
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_NO_CONDITION_BOOT);
    EXPECT_EQ(TakeFrames().size(), 15u);
    EXPECT_EQ(m_waits.size(), 15u);
}

TEST_F(FirmwareTest, ExtraWaitFromTheEnvironment)
{
    // WAITFW adds one more pause of that many milliseconds after the usual 500 ms.
    ScopedEnv wait("WAITFW", "3000");
    CMixerCommand& mixer = OpenRecordingWaits();
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_OK);
    EXPECT_EQ(m_waits, (std::vector<std::chrono::milliseconds>{500ms, 3000ms}));
}

// No sleeper is swapped in here, so the measured time must cover the real 500 ms pause.
TEST_F(FirmwareTest, RealPauseAfterTheStartAndSingleLines)
{
    CMixerCommand& mixer = OpenLink();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mixer.StartDownloadFw(), PROT_OK);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
    // A null line returns PROT_OK and sends nothing, as the request list shows.
    EXPECT_EQ(mixer.DownloadFwString(nullptr), PROT_OK);
    // A single line is sent as given: no newline is added to it.
    EXPECT_EQ(mixer.DownloadFwString(":0400000001020304F2"), PROT_OK);
    EXPECT_EQ(TakeRequests(), (Names{"Wi ", "WI :0400000001020304F2"}));
    // A record the machine refuses ends with its code.
    EXPECT_NE(mixer.DownloadFwString(":0400000001020304F3"), PROT_OK);
}
