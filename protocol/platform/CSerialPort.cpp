#include "CSerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kovrin {

namespace {

using Clock = std::chrono::steady_clock;

struct BaudEntry {
    int rate;
    speed_t code;
};

// The rates a PC serial port offers. Windows also knows 14400, 56000 and
// 128000, which termios cannot set: those are refused rather than rounded.
constexpr BaudEntry kBaudRates[] = {
    {110, B110},     {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},   {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    // Round up: waking a fraction early would only cost another poll().
    return static_cast<int>(std::min<std::int64_t>((left + 999) / 1000, 24LL * 3600 * 1000));
}

} // namespace

PortOpenProblem OpenProblemOfError(int error)
{
    switch (error) {
    case 0:
        return PortOpenProblem::None;
    // ENXIO: a device node without its hardware (a /dev/ttyS of a UART the
    // board does not have); ENODEV: a driver that has gone.
    case ENOENT: case ENXIO: case ENODEV: case ENOTDIR: case ELOOP:
        return PortOpenProblem::NoSuchDevice;
    case EACCES: case EPERM:
        return PortOpenProblem::PermissionDenied;
    case EBUSY:
        return PortOpenProblem::Busy;
    case ENOTTY:
        return PortOpenProblem::NotASerialPort;
    default:
        return PortOpenProblem::OtherError;
    }
}

CSerialPort::CSerialPort(std::string name, const std::string& devicePath, int wakeDescriptor)
    : m_wakeFd(wakeDescriptor)
{
    m_config.name = std::move(name);
    m_config.baudRate = 9600;
    Open(devicePath);
}

CSerialPort::~CSerialPort()
{
    Release();
}

void CSerialPort::Open(const std::string& devicePath)
{
    if (devicePath.empty()) {
        m_openError = ENOENT;
        return;
    }
    // O_NONBLOCK so that neither the open (modem lines) nor a read can hang:
    // all waiting is done with poll() against the time-outs.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_openError = errno;
        return;
    }
    // Two locks, because neither suffices alone: TIOCEXCL makes the kernel
    // refuse further opens of the terminal, but not to root, and it is only
    // honoured for the terminal itself; flock() is advisory but binds root
    // too and is what other serial tools check. A second VarenMIX link (or
    // the same program twice) thus fails cleanly with EBUSY instead of two
    // programs interleaving frames on one line.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_openError = (errno == EWOULDBLOCK) ? EBUSY : errno;
        ::close(fd);
        return;
    }
    termios current{};
    if (::tcgetattr(fd, &current) != 0) {
        m_openError = errno;   // not a terminal
        ::flock(fd, LOCK_UN);
        ::close(fd);
        return;
    }
    ::ioctl(fd, TIOCEXCL);
    m_fd = fd;
    m_savedSettings = current;
    m_restoreSettings = true;

    termios raw = current;
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD;
    raw.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB | PARODD | CMSPAR | CSIZE);
    raw.c_cflag |= CS8;
    raw.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    // VMIN 1 with the non-blocking descriptor: an empty line reads as EAGAIN,
    // so a read of 0 can only mean a hang-up (with VMIN 0 the two look the
    // same). Time-outs are poll()'s business, not VTIME's.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    m_settings = current;
    if (!Apply(raw)) {
        m_openError = errno;
        Release();
        return;
    }
    OpenInputWaitSet();
}

// A transaction waits for input once or more every time. poll() would put
// the line and the wake event on their wait queues and take them off again
// on every wait, which on a fast line costs as much as a system call more;
// an epoll set holds both for the life of the port, so each wait is one call
// that registers nothing. Without it (the system refused one) waits use
// poll(), as writes always do: they wait only when the output queue is full.
void CSerialPort::OpenInputWaitSet()
{
    const int set = ::epoll_create1(EPOLL_CLOEXEC);
    if (set < 0)
        return;
    epoll_event line{};
    line.events = EPOLLIN;
    line.data.fd = m_fd;
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.fd = m_wakeFd;
    if (::epoll_ctl(set, EPOLL_CTL_ADD, m_fd, &line) != 0 ||
        (m_wakeFd >= 0 && ::epoll_ctl(set, EPOLL_CTL_ADD, m_wakeFd, &wake) != 0)) {
        ::close(set);
        return;
    }
    m_inputWaitSet = set;
}

void CSerialPort::Release()
{
    if (m_inputWaitSet >= 0)
        ::close(m_inputWaitSet);
    m_inputWaitSet = -1;
    if (m_fd < 0)
        return;
    if (m_restoreSettings)
        ::tcsetattr(m_fd, TCSANOW, &m_savedSettings);
    ::ioctl(m_fd, TIOCNXCL);
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

bool CSerialPort::Apply(const termios& settings)
{
    if (m_fd < 0)
        return false;
    if (::tcsetattr(m_fd, TCSANOW, &settings) != 0 && !FramingIgnoredByPseudoTerminal(settings))
        return false;
    m_settings = settings;
    return true;
}

bool CSerialPort::FramingIgnoredByPseudoTerminal(const termios& wanted) const
{
    // A pseudo-terminal has no UART: its driver always reports 8 bits without
    // parity, and glibc turns that into EINVAL when other framing was asked
    // for. Character framing means nothing on such a line (the simulator
    // takes any), so the port accepts it there when everything else was
    // applied; a real port still refuses what its UART cannot do.
    struct stat info {};
    constexpr unsigned kFirstPtySlaveMajor = 136;   // UNIX98 pty slaves: 136..143
    if (errno != EINVAL || ::fstat(m_fd, &info) != 0 || !S_ISCHR(info.st_mode) ||
        major(info.st_rdev) < kFirstPtySlaveMajor || major(info.st_rdev) > kFirstPtySlaveMajor + 7)
        return false;
    termios applied{};
    if (::tcgetattr(m_fd, &applied) != 0)
        return false;
    constexpr tcflag_t kForced = PARENB | CSIZE;
    return (applied.c_cflag & ~kForced) == (wanted.c_cflag & ~kForced) && applied.c_iflag == wanted.c_iflag &&
           applied.c_oflag == wanted.c_oflag && applied.c_lflag == wanted.c_lflag &&
           ::cfgetospeed(&applied) == ::cfgetospeed(&wanted);
}

int CSerialPort::SetBaudRate(int baudRate)
{
    const auto* entry = std::find_if(std::begin(kBaudRates), std::end(kBaudRates),
                                     [baudRate](const BaudEntry& e) { return e.rate == baudRate; });
    if (entry == std::end(kBaudRates) || m_fd < 0)
        return 0;
    termios settings = m_settings;
    ::cfsetispeed(&settings, entry->code);
    ::cfsetospeed(&settings, entry->code);
    if (!Apply(settings))
        return 0;
    m_config.baudRate = baudRate;
    return 1;
}

int CSerialPort::SetParityDataStop(int parity, int dataBits, int stopBits)
{
    static constexpr tcflag_t kParityFlags[] = {
        0,                          // none
        PARENB | PARODD,            // odd
        PARENB,                     // even
        PARENB | PARODD | CMSPAR,   // mark: "odd" sticky parity is always 1
        PARENB | CMSPAR,            // space: "even" sticky parity is always 0
    };
    static constexpr tcflag_t kSizeFlags[] = {CS5, CS6, CS7, CS8};
    if (m_fd < 0 || parity < 0 || parity > 4 || dataBits < 5 || dataBits > 8 || stopBits < 0 || stopBits > 2)
        return 0;
    termios settings = m_settings;
    settings.c_cflag &= ~(PARENB | PARODD | CMSPAR | CSIZE | CSTOPB);
    settings.c_cflag |= kParityFlags[parity] | kSizeFlags[dataBits - 5];
    // POSIX has no one and a half stop bits; a UART sends two in that case
    // for 5-bit characters anyway, so both 1 and 2 select CSTOPB.
    if (stopBits != 0)
        settings.c_cflag |= CSTOPB;
    if (parity != 0)
        settings.c_iflag |= INPCK;
    else
        settings.c_iflag &= ~INPCK;
    if (!Apply(settings))
        return 0;
    m_config.parity = parity;
    m_config.dataBits = dataBits;
    m_config.stopBits = stopBits;
    return 1;
}

int CSerialPort::SetFlowControl(int flowControl, int /*xonLimit*/, int /*xoffLimit*/, char xonChar, char xoffChar)
{
    // The XON/XOFF limits are buffer thresholds of the Windows driver; the
    // termios line discipline chooses its own and has no setting for them.
    if (m_fd < 0 || flowControl < 0 || flowControl > 2)
        return 0;
    termios settings = m_settings;
    settings.c_cflag &= ~CRTSCTS;
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (flowControl == 1) {
        settings.c_cflag |= CRTSCTS;
    } else if (flowControl == 2) {
        settings.c_iflag |= IXON | IXOFF;
        settings.c_cc[VSTART] = static_cast<cc_t>(xonChar);
        settings.c_cc[VSTOP] = static_cast<cc_t>(xoffChar);
    }
    if (!Apply(settings))
        return 0;
    m_config.flowControl = flowControl;
    return 1;
}

int CSerialPort::SetReadTimeouts(int interval, int totalMultiplier, int totalConstant)
{
    // A negative interval stands for Windows' MAXDWORD ("return with what has
    // arrived"); negative totals have no meaning.
    if (m_fd < 0 || totalMultiplier < 0 || totalConstant < 0)
        return 0;
    m_timeouts.readInterval = interval;
    m_timeouts.readTotalMultiplier = totalMultiplier;
    m_timeouts.readTotalConstant = totalConstant;
    return 1;
}

int CSerialPort::SetWriteTimeouts(int totalMultiplier, int totalConstant)
{
    if (m_fd < 0 || totalMultiplier < 0 || totalConstant < 0)
        return 0;
    m_timeouts.writeTotalMultiplier = totalMultiplier;
    m_timeouts.writeTotalConstant = totalConstant;
    return 1;
}

int CSerialPort::GetCommTimeouts(CommTimeouts* timeouts) const
{
    if (m_fd < 0 || timeouts == nullptr)
        return 0;
    *timeouts = m_timeouts;
    return 1;
}

CSerialPort::Readiness CSerialPort::PollOnce(short events, int timeoutMs) const
{
    pollfd entries[] = {{m_fd, events, 0}, {m_wakeFd, POLLIN, 0}};
    const nfds_t count = m_wakeFd >= 0 ? 2 : 1;
    Readiness readiness;
    readiness.count = ::poll(entries, count, timeoutMs);
    readiness.woken = readiness.count > 0 && (entries[1].revents & POLLIN) != 0;
    readiness.ready = readiness.count > 0 && (entries[0].revents & events) != 0;
    return readiness;
}

CSerialPort::Readiness CSerialPort::WaitForInputOnce(int timeoutMs) const
{
    epoll_event happened[2];
    Readiness readiness;
    readiness.count = ::epoll_wait(m_inputWaitSet, happened, 2, timeoutMs);
    for (int i = 0; i < readiness.count; ++i) {
        if (happened[i].data.fd == m_wakeFd)
            readiness.woken = true;
        else if ((happened[i].events & EPOLLIN) != 0)
            readiness.ready = true;
    }
    return readiness;
}

CSerialPort::Wait CSerialPort::WaitFor(short events, Clock::time_point deadline)
{
    for (;;) {
        const int timeoutMs = deadline == Clock::time_point::max() ? -1 : MillisecondsUntil(deadline);
        const Readiness readiness =
            events == POLLIN && m_inputWaitSet >= 0 ? WaitForInputOnce(timeoutMs) : PollOnce(events, timeoutMs);
        // A signal is no reason to end a wait: the time left is waited on.
        if (readiness.count < 0 && errno == EINTR)
            continue;
        if (readiness.count == 0)
            return Wait::TimedOut;
        if (readiness.woken)
            return Wait::Woken;   // stopped from outside: no fault of the line
        if (readiness.ready)
            return Wait::Ready;
        // Hang-up or error without data: the device is gone (a pty whose
        // simulator ended, a USB adapter pulled out). Waiting longer would
        // only spin on the same condition.
        m_errors |= CE_DEVICE;
        return Wait::DeviceGone;
    }
}

int CSerialPort::ReadNow(char* buffer, int count)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, static_cast<size_t>(count));
        if (n > 0)
            return static_cast<int>(n);
        if (n < 0 && errno == EINTR)
            continue;
        // The descriptor is non-blocking, so an empty line gives EAGAIN; end
        // of file (0) means the terminal was hung up (a pty whose machine
        // side closed), and anything else is a device failure.
        if (n < 0 && errno == EAGAIN)
            return 0;
        m_errors |= CE_DEVICE;
        return -1;
    }
}

int CSerialPort::Read(char* buffer, int count)
{
    if (m_fd < 0)
        return -1;
    if (count <= 0 || buffer == nullptr)
        return 0;
    const auto start = Clock::now();
    const bool returnAtOnce = m_timeouts.readInterval < 0;
    const std::optional<std::chrono::milliseconds> total = ReadTotal(m_timeouts, count);
    const auto interval = std::chrono::milliseconds(std::max(m_timeouts.readInterval, 0));
    Clock::time_point lastCharacter{};
    int got = 0;
    // Wait first, then read what is there: an answer is never waiting right
    // after its request went out, so reading first would only cost a call.
    bool mayHaveData = returnAtOnce;
    while (got < count) {
        if (!mayHaveData) {
            Clock::time_point deadline = total ? start + *total : Clock::time_point::max();
            if (got > 0 && interval.count() > 0)
                deadline = std::min(deadline, lastCharacter + interval);
            if (got > 0 && deadline <= Clock::now())
                break;
            if (WaitFor(POLLIN, deadline) != Wait::Ready)
                break;
        }
        const int n = ReadNow(buffer + got, count - got);
        if (n < 0)
            return got > 0 ? got : -1;
        if (n > 0) {
            got += n;
            lastCharacter = Clock::now();
            mayHaveData = returnAtOnce;   // then only what is already there
            continue;
        }
        // Nothing there: with "return at once" (negative interval) the read
        // ends as soon as something came or when no total limit applies.
        if (returnAtOnce && (got > 0 || !total))
            break;
        mayHaveData = false;
    }
    return got;
}

int CSerialPort::ReadAvailable(char* buffer, int count, Clock::time_point deadline)
{
    if (m_fd < 0)
        return -1;
    if (count <= 0 || buffer == nullptr)
        return 0;
    // Waiting first costs nothing when characters are there already (poll()
    // answers at once) and saves the read that would find nothing.
    for (;;) {
        const Wait wait = WaitFor(POLLIN, deadline);
        if (wait == Wait::DeviceGone)
            return -1;
        if (wait != Wait::Ready)
            return 0;
        const int n = ReadNow(buffer, count);
        // Ready but empty: another reader was quicker (or a spurious wake);
        // wait on for what is left of the time.
        if (n != 0)
            return n;
    }
}

int CSerialPort::Write(const char* data, int count)
{
    if (m_fd < 0 || data == nullptr)
        return -1;
    const bool hasTotal = m_timeouts.writeTotalMultiplier > 0 || m_timeouts.writeTotalConstant > 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(
                                             static_cast<std::int64_t>(m_timeouts.writeTotalMultiplier) * count +
                                             m_timeouts.writeTotalConstant);
    int written = 0;
    while (written < count) {
        const ssize_t n = ::write(m_fd, data + written, static_cast<size_t>(count - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            m_errors |= CE_DEVICE;
            break;
        }
        if (hasTotal && deadline <= Clock::now())
            break;
        if (WaitFor(POLLOUT, hasTotal ? deadline : Clock::time_point::max()) != Wait::Ready)
            break;
    }
    return written;
}

int CSerialPort::PurgeComm(unsigned long flags)
{
    if (m_fd < 0)
        return 0;
    const bool output = (flags & (PURGE_TXABORT | PURGE_TXCLEAR)) != 0;
    const bool input = (flags & (PURGE_RXABORT | PURGE_RXCLEAR)) != 0;
    if (!output && !input)
        return 1;
    const int queue = (output && input) ? TCIOFLUSH : (output ? TCOFLUSH : TCIFLUSH);
    return ::tcflush(m_fd, queue) == 0 ? 1 : 0;
}

int CSerialPort::ClearCommError(CommStatus* status, unsigned long* errors)
{
    if (m_fd < 0)
        return 0;
    if (errors != nullptr)
        *errors = m_errors;
    m_errors = 0;
    if (status != nullptr) {
        int waiting = 0;
        status->inQueue = ::ioctl(m_fd, FIONREAD, &waiting) == 0 ? static_cast<unsigned long>(waiting) : 0;
        waiting = 0;
        status->outQueue = ::ioctl(m_fd, TIOCOUTQ, &waiting) == 0 ? static_cast<unsigned long>(waiting) : 0;
    }
    return 1;
}

} // namespace kovrin
