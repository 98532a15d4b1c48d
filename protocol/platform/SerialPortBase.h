#pragma once

// The operations the mixer link needs of a serial port. The link talks only
// to this interface: CSerialPort implements it on termios, and tests or the
// fuzzer can put a scripted port in its place.
//
// Numbers keep their Win32 meaning, since machines' port settings are stored
// in projects and table files with those values: parity 0 none, 1 odd, 2 even,
// 3 mark, 4 space; stop bits 0 one, 1 one and a half, 2 two; flow control
// 0 none, 1 RTS/CTS, 2 XON/XOFF. Set..., PurgeComm, ClearCommError and
// GetCommTimeouts return non-zero on success.

#include <chrono>
#include <optional>
#include <string>

namespace kovrin {

// Purge flags of PurgeComm (the Win32 values).
constexpr unsigned long PURGE_TXABORT = 0x0001;
constexpr unsigned long PURGE_RXABORT = 0x0002;
constexpr unsigned long PURGE_TXCLEAR = 0x0004;
constexpr unsigned long PURGE_RXCLEAR = 0x0008;

// Error flags reported by ClearCommError (the Win32 values).
constexpr unsigned long CE_RXOVER = 0x0001;
constexpr unsigned long CE_OVERRUN = 0x0002;
constexpr unsigned long CE_RXPARITY = 0x0004;
constexpr unsigned long CE_FRAME = 0x0008;
constexpr unsigned long CE_BREAK = 0x0010;
// Not a Win32 flag: the device itself failed (hang-up, I/O error).
constexpr unsigned long CE_DEVICE = 0x8000;

struct CommStatus {
    unsigned long inQueue = 0;    // characters received and not yet read
    unsigned long outQueue = 0;   // characters written and not yet sent
};

// Time-outs in milliseconds with the COMMTIMEOUTS meaning: a read of n
// characters ends when n arrived, when readInterval passed without a
// character (counted from the first one), or when
// readTotalMultiplier * n + readTotalConstant passed since it began; a zero
// disables that limit. Writes likewise with the write pair.
struct CommTimeouts {
    int readInterval = 0;
    int readTotalMultiplier = 0;
    int readTotalConstant = 0;
    int writeTotalMultiplier = 0;
    int writeTotalConstant = 0;
};

// How long a read of count characters may take in all under these
// time-outs (multiplier x count + constant); nothing when neither is set.
inline std::optional<std::chrono::milliseconds> ReadTotal(const CommTimeouts& timeouts, int count)
{
    if (timeouts.readTotalMultiplier <= 0 && timeouts.readTotalConstant <= 0)
        return std::nullopt;
    return std::chrono::milliseconds(static_cast<long long>(timeouts.readTotalMultiplier) * count +
                                     timeouts.readTotalConstant);
}

// The port's configuration as last applied.
struct SerialPortData {
    std::string name;     // "COM<n>"
    int baudRate = 0;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
    int flowControl = 0;
};

class SerialPortBase {
public:
    virtual ~SerialPortBase() = default;

    // Reads up to count characters within the read time-outs; returns the
    // number read, 0 when nothing came, -1 on a device error.
    virtual int Read(char* buffer, int count) = 0;
    // Reads what has arrived, at most count characters, without the read
    // time-outs: waits until something is there or `deadline` passed
    // (time_point::max(): no limit), then returns at once. 0 when nothing
    // came (or the wait was ended from outside), -1 on a device error. The
    // link assembles its answer frames from these pieces.
    virtual int ReadAvailable(char* buffer, int count, std::chrono::steady_clock::time_point deadline) = 0;
    // Writes count characters within the write time-outs; returns the number
    // written, 0 or less on failure.
    virtual int Write(const char* data, int count) = 0;

    virtual bool IsValid() const = 0;
    virtual int SetBaudRate(int baudRate) = 0;
    virtual int SetParityDataStop(int parity, int dataBits, int stopBits) = 0;
    virtual int SetFlowControl(int flowControl, int xonLimit, int xoffLimit, char xonChar, char xoffChar) = 0;
    virtual int SetReadTimeouts(int interval, int totalMultiplier, int totalConstant) = 0;
    virtual int SetWriteTimeouts(int totalMultiplier, int totalConstant) = 0;
    virtual int PurgeComm(unsigned long flags) = 0;
    // Reports and clears the error state left by the last failed operation.
    virtual int ClearCommError(CommStatus* status, unsigned long* errors) = 0;
    // True while an error is recorded that ClearCommError has not cleared.
    virtual bool HasPendingError() const = 0;
    virtual int GetCommTimeouts(CommTimeouts* timeouts) const = 0;
    virtual const SerialPortData& GetCommConfigData() const = 0;
};

} // namespace kovrin
