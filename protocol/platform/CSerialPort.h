#pragma once

// A serial port on POSIX termios, with the behaviour the mixer link expects
// of a Windows COM port: exclusive use, raw characters, COMMTIMEOUTS-style
// read and write time-outs, purge and error clearing.

#include "CMixerCommand.h"
#include "SerialPortBase.h"

#include <chrono>
#include <termios.h>

namespace kovrin {

// What an errno value of a failed open means for the user.
PortOpenProblem OpenProblemOfError(int error);

class CSerialPort final : public SerialPortBase {
public:
    // Opens devicePath for port `name` ("COM<n>"). The port is left raw at
    // 9600 8N1 without flow control until configured. Check IsValid():
    // OpenError() then tells why it failed (an errno value; EBUSY when
    // another process holds the port). wakeDescriptor, when not -1, is
    // watched beside the line (a WakeEvent's): while it is readable every
    // wait of a read or write ends at once.
    CSerialPort(std::string name, const std::string& devicePath, int wakeDescriptor = -1);
    ~CSerialPort() override;
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    int OpenError() const { return m_openError; }

    int Read(char* buffer, int count) override;
    int ReadAvailable(char* buffer, int count, std::chrono::steady_clock::time_point deadline) override;
    int Write(const char* data, int count) override;
    bool IsValid() const override { return m_fd >= 0; }
    int SetBaudRate(int baudRate) override;
    int SetParityDataStop(int parity, int dataBits, int stopBits) override;
    int SetFlowControl(int flowControl, int xonLimit, int xoffLimit, char xonChar, char xoffChar) override;
    int SetReadTimeouts(int interval, int totalMultiplier, int totalConstant) override;
    int SetWriteTimeouts(int totalMultiplier, int totalConstant) override;
    int PurgeComm(unsigned long flags) override;
    int ClearCommError(CommStatus* status, unsigned long* errors) override;
    bool HasPendingError() const override { return m_errors != 0; }
    int GetCommTimeouts(CommTimeouts* timeouts) const override;
    const SerialPortData& GetCommConfigData() const override { return m_config; }

private:
    void Open(const std::string& devicePath);
    void Release();
    // Applies a changed copy of the current settings; keeps the old ones if
    // the driver refuses.
    bool Apply(const termios& settings);
    bool FramingIgnoredByPseudoTerminal(const termios& wanted) const;
    void OpenInputWaitSet();
    enum class Wait { Ready, TimedOut, Woken, DeviceGone };
    // Waits until the descriptor is ready for `events`, the deadline passed
    // (time_point::max(): no limit) or the wake descriptor was raised.
    // Records a device error on hang-up.
    Wait WaitFor(short events, std::chrono::steady_clock::time_point deadline);
    // One wait of poll() or of the input wait set: how many descriptors
    // reported (-1 on failure, errno set), and whether the wake event and
    // the line were among them.
    struct Readiness {
        int count = 0;
        bool woken = false;
        bool ready = false;
    };
    Readiness PollOnce(short events, int timeoutMs) const;
    Readiness WaitForInputOnce(int timeoutMs) const;
    // One non-blocking read: the count read, 0 when nothing was there, -1
    // (device error recorded) when the line is gone.
    int ReadNow(char* buffer, int count);

    int m_fd = -1;
    int m_wakeFd = -1;
    int m_inputWaitSet = -1;   // epoll: the line's input and the wake event
    int m_openError = 0;
    bool m_restoreSettings = false;
    termios m_savedSettings{};
    termios m_settings{};
    CommTimeouts m_timeouts;
    SerialPortData m_config;
    unsigned long m_errors = 0;
};

} // namespace kovrin
