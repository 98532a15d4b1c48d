// CSerialPort on a real pseudo-terminal: exclusive use, raw characters, the
// Win32 setting values, COMMTIMEOUTS-style time-outs, purge and errors.
// Time-outs are checked from below (a read never ends early); from above
// only against limits far beyond them, which a busy machine's stalls of a
// few seconds cannot reach.

#include "PtyPair.h"
#include "platform/CSerialPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <thread>

using namespace kovrin;
using Clock = std::chrono::steady_clock;

namespace {

long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

termios SettingsOf(const std::string& path)
{
    // Another descriptor on the same terminal sees the settings the port
    // applied (root is not stopped by TIOCEXCL; flock is advisory).
    termios settings{};
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ::tcgetattr(fd, &settings);
    ::close(fd);
    return settings;
}

} // namespace

TEST(SerialPort, SecondOpenOfTheSamePortFailsCleanly)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    {
        CSerialPort first("COM1", pty.slavePath());
        ASSERT_TRUE(first.IsValid());
        CSerialPort second("COM1", pty.slavePath());
        EXPECT_FALSE(second.IsValid());
        EXPECT_EQ(second.OpenError(), EBUSY);
        EXPECT_EQ(second.Write("x", 1), -1);
        EXPECT_EQ(second.SetBaudRate(9600), 0);
    }
    CSerialPort again("COM1", pty.slavePath());
    EXPECT_TRUE(again.IsValid());
}

TEST(SerialPort, MissingDeviceIsInvalid)
{
    CSerialPort port("COM7", "/nonexistent/ttyX");
    EXPECT_FALSE(port.IsValid());
    EXPECT_EQ(port.OpenError(), ENOENT);
    CSerialPort unnamed("COM200", "");
    EXPECT_FALSE(unnamed.IsValid());
}

TEST(SerialPort, EveryByteTravelsUnchangedBothWays)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM1", pty.slavePath());
    ASSERT_TRUE(port.IsValid());
    ASSERT_NE(port.SetReadTimeouts(0, 0, 30000), 0);
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    pty.Send(all);
    std::string received(256, '\0');
    ASSERT_EQ(port.Read(received.data(), 256), 256);
    EXPECT_EQ(received, all);   // no CR/LF mapping, no XON/XOFF eaten, no signals
    ASSERT_EQ(port.Write(all.data(), 256), 256);
    EXPECT_EQ(pty.Receive(256, 30000), all);
}

TEST(SerialPort, SettingsUseTheWin32NumbersAndLandInTermios)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM3", pty.slavePath());
    ASSERT_TRUE(port.IsValid());

    // A pseudo-terminal keeps every flag but PARENB and CSIZE, which its
    // driver forces to "no parity, 8 bits"; the rest shows the mapping.
    struct ParityCase {
        int parity;
        tcflag_t flags;
    };
    for (const ParityCase& c : {ParityCase{0, 0}, ParityCase{1, PARODD}, ParityCase{2, 0},
                                ParityCase{3, PARODD | CMSPAR}, ParityCase{4, CMSPAR}}) {
        ASSERT_NE(port.SetParityDataStop(c.parity, 7, 2), 0) << c.parity;
        const termios t = SettingsOf(pty.slavePath());
        EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), c.flags) << c.parity;
        EXPECT_NE(t.c_cflag & CSTOPB, 0u);
        EXPECT_EQ((t.c_iflag & INPCK) != 0, c.parity != 0);
        EXPECT_EQ(port.GetCommConfigData().parity, c.parity);
        EXPECT_EQ(port.GetCommConfigData().dataBits, 7);
    }
    ASSERT_NE(port.SetParityDataStop(0, 8, 1), 0);   // one and a half: two on POSIX
    EXPECT_NE(SettingsOf(pty.slavePath()).c_cflag & CSTOPB, 0u);
    ASSERT_NE(port.SetParityDataStop(0, 8, 0), 0);
    ASSERT_NE(port.SetBaudRate(19200), 0);
    ASSERT_NE(port.SetFlowControl(1, 100, 100, 17, 19), 0);
    termios t = SettingsOf(pty.slavePath());
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
    EXPECT_NE(t.c_cflag & CRTSCTS, 0u);
    ASSERT_NE(port.SetFlowControl(2, 100, 100, 17, 19), 0);
    t = SettingsOf(pty.slavePath());
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_NE(t.c_iflag & IXON, 0u);
    EXPECT_EQ(t.c_cc[VSTART], 17);
    EXPECT_EQ(t.c_cc[VSTOP], 19);
    ASSERT_NE(port.SetFlowControl(0, 100, 100, 17, 19), 0);

    const SerialPortData& data = port.GetCommConfigData();
    EXPECT_EQ(data.name, "COM3");
    EXPECT_EQ(data.baudRate, 19200);
    EXPECT_EQ(data.parity, 0);
    EXPECT_EQ(data.dataBits, 8);
    EXPECT_EQ(data.stopBits, 0);
    EXPECT_EQ(data.flowControl, 0);

    ASSERT_NE(port.SetReadTimeouts(20, 120, 100), 0);
    ASSERT_NE(port.SetWriteTimeouts(0, 5000), 0);
    CommTimeouts timeouts;
    ASSERT_NE(port.GetCommTimeouts(&timeouts), 0);
    EXPECT_EQ(timeouts.readInterval, 20);
    EXPECT_EQ(timeouts.readTotalMultiplier, 120);
    EXPECT_EQ(timeouts.readTotalConstant, 100);
    EXPECT_EQ(timeouts.writeTotalConstant, 5000);
}

TEST(SerialPort, ValuesWithoutMeaningAreRefusedAndChangeNothing)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM1", pty.slavePath());
    ASSERT_TRUE(port.IsValid());
    EXPECT_EQ(port.SetBaudRate(14400), 0);   // Windows-only rate
    EXPECT_EQ(port.SetBaudRate(0), 0);
    EXPECT_EQ(port.SetParityDataStop(5, 8, 0), 0);
    EXPECT_EQ(port.SetParityDataStop(0, 9, 0), 0);
    EXPECT_EQ(port.SetParityDataStop(0, 4, 0), 0);
    EXPECT_EQ(port.SetParityDataStop(0, 8, 3), 0);
    EXPECT_EQ(port.SetFlowControl(3, 100, 100, 17, 19), 0);
    EXPECT_EQ(port.SetReadTimeouts(0, -1, 0), 0);
    EXPECT_EQ(port.SetWriteTimeouts(0, -5), 0);
    const SerialPortData& data = port.GetCommConfigData();
    EXPECT_EQ(data.baudRate, 9600);
    EXPECT_EQ(data.dataBits, 8);
    const termios t = SettingsOf(pty.slavePath());
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
}

TEST(SerialPort, ReadEndsAtTheTotalTimeOut)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM1", pty.slavePath());
    char buffer[32];

    // Nothing arrives: constant only, then multiplier x count.
    ASSERT_NE(port.SetReadTimeouts(0, 0, 150), 0);
    auto start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 10), 0);
    EXPECT_GE(MillisecondsSince(start), 145);
    EXPECT_LT(MillisecondsSince(start), 30000);

    ASSERT_NE(port.SetReadTimeouts(0, 20, 0), 0);
    start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 8), 0);
    EXPECT_GE(MillisecondsSince(start), 155);

    // Part of the answer arrives: the total limit still ends the read, with
    // what came.
    ASSERT_NE(port.SetReadTimeouts(0, 0, 200), 0);
    pty.Send("abc");
    ASSERT_TRUE(pty.WaitUntilPortHolds(3));
    start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 10), 3);
    EXPECT_GE(MillisecondsSince(start), 195);
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

TEST(SerialPort, ReadEndsAfterTheIntervalOnceCharactersCame)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM1", pty.slavePath());
    char buffer[32];

    // Characters that follow within the interval belong to the same read,
    // which ends as soon as all it wants have come. The interval is long
    // enough for any stall between the two writes.
    ASSERT_NE(port.SetReadTimeouts(5000, 0, 0), 0);
    std::thread machine([&pty] {
        pty.Send("ab");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        pty.Send("cdefghij");
    });
    const int joined = port.Read(buffer, 10);
    machine.join();
    EXPECT_EQ(joined, 10);
    EXPECT_EQ(std::string(buffer, 10), "abcdefghij");

    // Once characters came, a quiet interval ends the read, long before its
    // total limit.
    ASSERT_NE(port.SetReadTimeouts(50, 0, 60000), 0);
    pty.Send("abcd");
    ASSERT_TRUE(pty.WaitUntilPortHolds(4));
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(buffer, 10), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_GE(MillisecondsSince(start), 45);
    EXPECT_LT(MillisecondsSince(start), 30000);

    // A negative interval (Windows' MAXDWORD) returns what is there at once.
    ASSERT_NE(port.SetReadTimeouts(-1, 0, 0), 0);
    auto quick = Clock::now();
    EXPECT_EQ(port.Read(buffer, 10), 0);
    pty.Send("xyz");
    ASSERT_TRUE(pty.WaitUntilPortHolds(3));
    EXPECT_EQ(port.Read(buffer, 10), 3);
    EXPECT_LT(MillisecondsSince(quick), 30000);

    // All characters wanted are there: no waiting at all for the limits.
    ASSERT_NE(port.SetReadTimeouts(50, 0, 60000), 0);
    pty.Send("0123456789");
    ASSERT_TRUE(pty.WaitUntilPortHolds(10));
    EXPECT_EQ(port.Read(buffer, 10), 10);
}

TEST(SerialPort, PurgeDropsWhatWaitedOnTheLine)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM1", pty.slavePath());
    ASSERT_NE(port.SetReadTimeouts(0, 0, 100), 0);
    pty.Send("late answer");
    ASSERT_TRUE(pty.WaitUntilPortHolds(11));
    CommStatus status;
    ASSERT_NE(port.ClearCommError(&status, nullptr), 0);
    EXPECT_EQ(status.inQueue, 11u);
    ASSERT_NE(port.PurgeComm(PURGE_TXCLEAR), 0);
    ASSERT_NE(port.PurgeComm(PURGE_RXCLEAR), 0);
    char buffer[16];
    EXPECT_EQ(port.Read(buffer, 5), 0);
}

TEST(SerialPort, HangUpIsReportedOnceAndCleared)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    CSerialPort port("COM1", pty.slavePath());
    ASSERT_NE(port.SetReadTimeouts(0, 0, 60000), 0);
    pty.CloseMaster();
    char buffer[8];
    const auto start = Clock::now();
    EXPECT_LE(port.Read(buffer, 8), 0);
    EXPECT_LT(MillisecondsSince(start), 30000);   // a dead line ends the read at once
    EXPECT_TRUE(port.HasPendingError());
    unsigned long errors = 0;
    ASSERT_NE(port.ClearCommError(nullptr, &errors), 0);
    EXPECT_NE(errors & CE_DEVICE, 0u);
    EXPECT_FALSE(port.HasPendingError());
}
