/*
 * Runs a simulated machine on a pseudo-terminal behind the public Simulator, which forwards to
 * Impl. start() loads the optional state file, opens the pty link, an optional control socket and
 * an eventfd, then runs loop() on its own thread. stop() raises a flag, wakes that thread, joins
 * it and may save the state. loop() waits in ppoll on these descriptors with a timeout taken from
 * the next paced output byte or machine tick. It then reads frames, queues their answers in an
 * OutputSchedule, advances the cycle clock and writes due bytes, all under mutex_, which every
 * public call also takes.
 */
#include "Simulator.h"

#include "ControlCommands.h"
#include "ControlServer.h"
#include "CycleRunner.h"
#include "FileUtil.h"
#include "FirmwareImage.h"
#include "FrameAssembler.h"
#include "Json.h"
#include "OutputSchedule.h"
#include "PseudoTerminal.h"
#include "Responder.h"
#include "StateJson.h"
#include "UniqueFd.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace mixersim {

namespace {

using Clock = std::chrono::steady_clock;

// Anything beyond this waiting to go out means nobody reads the line; new
// answers are dropped rather than queued without end.
constexpr std::size_t kMaxPendingOutput = 1u << 20;
// Each character on the line costs ten bit times, so at 9600 baud one character takes 10/9600 s,
// about 1.04 ms.
constexpr int kBitsPerCharacter = 10;   // start bit, 8 data bits, stop bit

// A frame as one readable line: control characters as escapes.
std::string printable(const std::string& text)
{
    // Builds the line one byte at a time: carriage return and line feed become \r and \n, other
    // bytes below 0x20 or from 0x7F up become \xNN in upper-case hex, and everything else is
    // copied.
    std::string out;
    for (unsigned char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            // Eight bytes hold the four characters of \xNN plus the terminator.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Gives the time one character takes at baudRate; a zero or negative rate gives a zero duration,
// which callers treat as unpaced output.
Clock::duration characterTime(int baudRate)
{
    if (baudRate <= 0)
        return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(kBitsPerCharacter) / baudRate));
}

}  // namespace

// Holds all simulator state behind the public class and serves as the ControlTarget that
// runControl works on through the overrides below.
class Simulator::Impl final : public ControlTarget {
public:
    explicit Impl(Options options) : options_(std::move(options)) {}
    ~Impl() override { stop(); }

    bool start();
    void stop();

    // ControlTarget: called with mutex_ held.
    MachineMemory& memory() override { return memory_; }
    Faults& faults() override { return faults_; }
    // Every change to faults_ goes through here, so responder_ restarts from the new settings.
    void faultsChanged() override { responder_.restartFaults(); }
    std::vector<std::string>& frames() override { return frames_; }
    void advance(uint32_t ticks) override { advanceCycle(memory_, ticks); }
    bool save(std::string& error) override;

    // Adds one to the eventfd counter so a ppoll in loop() returns at once; the write result is
    // ignored because a counter that cannot take more is already nonzero and so already wakes the
    // loop.
    void wake() const
    {
        if (wake_.valid()) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(wake_.get(), &one, sizeof one);
        }
    }

    void log(const std::string& text) const
    {
        if (options_.log)
            options_.log(text);
    }

    Options options_;
    // Guards every field below; loop() holds it except while it waits in ppoll, and every public
    // accessor takes it.
    mutable std::mutex mutex_;
    // Notified after each loop pass and at stop(), so waitForFrames and waitUntilIdle test their
    // conditions again.
    mutable std::condition_variable changed_;
    MachineMemory memory_;
    Faults faults_;
    // Declared after memory_ and faults_ because members are built in declaration order and it
    // keeps references to both.
    Responder responder_{memory_, faults_};
    std::vector<std::string> frames_;
    FrameAssembler assembler_;
    OutputSchedule output_;
    PseudoTerminal pty_;
    ControlServer control_;
    // Used only to interrupt the ppoll in loop().
    UniqueFd wake_;
    std::thread thread_;
    // Atomic because loop() reads it in its while condition without the lock.
    std::atomic<bool> stopRequested_{false};
    bool running_ = false;
    std::string lastError_;
    std::string linkPath_;
    std::string devicePath_;

private:
    bool fail(const std::string& error);
    bool loadState();
    void writeFirmware();
    void loop();
    void readLine(Clock::time_point now);
    void answer(const FrameAssembler::Frame& frame, Clock::time_point now);
    void writeLine(Clock::time_point now);
    void runClock(Clock::time_point now);
    std::optional<Clock::time_point> nextDeadline() const;

    // Set after a short write; while set, the master is polled for POLLOUT and output deadlines
    // are ignored.
    bool writeBlocked_ = false;
    bool clockRunning_ = false;
    // Tick n of a running cycle falls at clockOrigin_ + n / tickRate; ticksDone_ counts the ticks
    // already applied.
    Clock::time_point clockOrigin_{};
    uint64_t ticksDone_ = 0;
};

// ------------------------------------------------------------------ start/stop

bool Simulator::Impl::fail(const std::string& error)
{
    // Records the error, closes the control socket, pty and eventfd whichever of them were opened,
    // and returns false so callers can write return fail(...).
    lastError_ = error;
    control_.close();
    pty_.close();
    wake_.reset();
    return false;
}

bool Simulator::Impl::loadState()
{
    if (options_.stateFile.empty() || ::access(options_.stateFile.c_str(), F_OK) != 0)
        return true;    // a new state file is written by the first save
    std::string error;
    const std::optional<std::string> text = readWholeFile(options_.stateFile, error);
    if (!text)
        return fail(error);
    const std::optional<Json> json = Json::parse(*text, &error);
    if (!json)
        return fail(options_.stateFile + ": not a valid state file: " + error);
    // Merges into a copy and assigns it only on success, so a state file with an error anywhere
    // leaves memory_ as it was.
    MachineMemory loaded = memory_;
    if (!mergeMemory(*json, loaded, error))
        return fail(options_.stateFile + ": " + error);
    memory_ = std::move(loaded);
    return true;
}

bool Simulator::Impl::start()
{
    // The whole start runs under mutex_; a second start while running returns true and changes
    // nothing.
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_)
        return true;
    lastError_.clear();
    if (options_.comNumber < 1)
        return fail("the COM number must be 1 or more");
    if (!loadState())
        return false;
    // Applied after loadState, so these options override the unit address and baud rate from the
    // state file.
    if (options_.unitAddress >= 0)
        memory_.unitAddress = options_.unitAddress;
    if (options_.baudRate > 0)
        faults_.baudRate = options_.baudRate;

    std::string error;
    const std::string directory = portDirectory(options_.portDir);
    if (!makeDirectories(directory, error))
        return fail(error);
    const std::string link = directory + "/COM" + std::to_string(options_.comNumber);
    // The link is checked before the pty is opened, so a link that linkIsFree rejects fails before
    // any device exists.
    if (!PseudoTerminal::linkIsFree(link, error) || !pty_.open(error) || !pty_.link(link, error))
        return fail(error);
    if (!options_.controlSocket.empty() && !control_.listen(options_.controlSocket, error))
        return fail(error);
    // Nonblocking, so neither wake() nor the drain in loop() can stall.
    wake_.reset(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!wake_.valid())
        return fail("cannot create an event descriptor");

    devicePath_ = pty_.devicePath();
    linkPath_ = pty_.linkPath();
    // writeFirmware reads memory_ without taking mutex_ itself; answer() calls the responder with
    // the lock held.
    responder_.setFirmwareComplete([this] { writeFirmware(); });
    stopRequested_ = false;
    running_ = true;
    // The thread starts last, after every descriptor and path it uses is set.
    thread_ = std::thread(&Impl::loop, this);
    return true;
}

void Simulator::Impl::stop()
{
    {
        // The flag is set and the loop woken under the lock, but the lock is released before join
        // because loop() needs mutex_ to finish its pass.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_)
            return;
        stopRequested_ = true;
        wake();
    }
    thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // Saves only after the thread has ended, so the state written is final; a failed save is
    // recorded and logged, and stopping goes on.
    if (options_.saveOnStop && !options_.stateFile.empty()) {
        std::string error;
        if (!save(error)) {
            lastError_ = error;
            log(error);
        }
    }
    control_.close();
    pty_.close();
    wake_.reset();
    // Dropping unsent output leaves output_ empty, so waitUntilIdle callers return true.
    output_.clear();
    running_ = false;
    changed_.notify_all();
}

bool Simulator::Impl::save(std::string& error)
{
    if (options_.stateFile.empty()) {
        error = "no state file given";
        return false;
    }
    // What the machine is doing right now is not restored from a file.
    Json state = memoryToJson(memory_);
    state.erase("running");
    // Written with two-space indentation and a final newline.
    return writeFileAtomically(options_.stateFile, state.dump(2) + "\n", error);
}

void Simulator::Impl::writeFirmware()
{
    // Writing is optional; with no firmwareOut the image is only kept in memory_.
    if (options_.firmwareOut.empty())
        return;
    uint32_t base = 0;
    // flattenImage reports the lowest address through base; the log shows it in decimal.
    const std::vector<uint8_t> image = flattenImage(memory_.firmware, &base);
    std::string error;
    if (!writeFileAtomically(options_.firmwareOut, std::string(image.begin(), image.end()), error))
        log("firmware image not written: " + error);
    else
        log("firmware image written to " + options_.firmwareOut + " (" + std::to_string(image.size())
            + " bytes from address " + std::to_string(base) + ")");
}

// ------------------------------------------------------------------ the loop

void Simulator::Impl::loop()
{
    // Paced answers leave at exact character times; the default timer slack
    // of 50 us would add to every one of them.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // Reused on every pass; the first three entries are the eventfd, the pty master and the watch
    // descriptor, so indexes 0, 1 and 2 below refer to them, and control_ appends its own after
    // them.
    std::vector<pollfd> fds;
    while (!stopRequested_) {
        std::optional<Clock::time_point> deadline;
        fds.clear();
        {
            // The descriptor list and deadline are gathered under the lock, which is then dropped
            // for ppoll so public calls can run while the loop waits.
            std::lock_guard<std::mutex> lock(mutex_);
            fds.push_back(pollfd{wake_.get(), POLLIN, 0});
            fds.push_back(pollfd{pty_.masterFd(), static_cast<short>(POLLIN | (writeBlocked_ ? POLLOUT : 0)), 0});
            fds.push_back(pollfd{pty_.watchFd(), POLLIN, 0});
            control_.collect(fds);
            deadline = nextDeadline();
        }

        timespec timeout {};
        timespec* wait = nullptr;
        // No deadline means ppoll waits until a descriptor fires; a past deadline clamps to zero.
        // Example: 2.5 ms left becomes tv_sec 0, tv_nsec 2500000.
        if (deadline) {
            const auto left = std::max(Clock::duration::zero(), *deadline - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
            timeout.tv_nsec = static_cast<long>(ns % 1000000000);
            wait = &timeout;
        }
        // An interrupted wait goes round again; any other error ends the loop.
        if (::ppoll(fds.data(), fds.size(), wait, nullptr) < 0 && errno != EINTR)
            break;

        std::lock_guard<std::mutex> lock(mutex_);
        const Clock::time_point now = Clock::now();
        // Drains the eventfd counter so the next ppoll blocks again.
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(wake_.get(), &count, sizeof count);
        }
        if (fds[2].revents & POLLIN)
            pty_.handleWatchEvents();
        if (fds[1].revents & POLLIN)
            readLine(now);
        // The client's queue has room again, so the block is cleared and writeLine below tries
        // again.
        if (fds[1].revents & POLLOUT)
            writeBlocked_ = false;
        // Socket control lines go through the same runControl as Simulator::control, with mutex_
        // held.
        control_.dispatch(fds, [this](const std::string& line) { return runControl(*this, line); });
        // Ticks are advanced before writing, and writeLine takes a fresh time so bytes that fell
        // due during this pass go out now.
        runClock(now);
        writeLine(Clock::now());
        changed_.notify_all();
    }
}

void Simulator::Impl::readLine(Clock::time_point now)
{
    // Complete frames are collected first and answered only after all available input has been
    // fed, all with the same arrival time.
    std::vector<FrameAssembler::Frame> complete;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pty_.masterFd(), buffer, sizeof buffer);
        // Zero or a negative result (nothing left, or an error) ends the reading.
        if (n <= 0)
            break;
        assembler_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), now, complete);
        // A short read took all there was; asking again would only cost a
        // system call that answers "nothing".
        if (static_cast<std::size_t>(n) < sizeof buffer)
            break;
    }
    for (const FrameAssembler::Frame& frame : complete)
        answer(frame, now);
}

void Simulator::Impl::answer(const FrameAssembler::Frame& frame, Clock::time_point now)
{
    // When the history is full, the oldest half plus one are dropped in one step: with 100000
    // kept, 50001 go and the new frame brings it to 50000.
    if (frames_.size() >= options_.frameHistory && !frames_.empty())
        frames_.erase(frames_.begin(), frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() / 2 + 1));
    frames_.push_back(frame.text);

    // The frame is recorded before answering, so it appears in the history even when respond gives
    // no answer.
    std::optional<Outgoing> out = responder_.respond(frame.text);
    if (options_.traceFrames)
        log("<- " + printable(frame.text) + (out ? "  -> " + printable(out->bytes) : "  (no answer)"));
    // With over 1 MiB already waiting, the answer is dropped; the frame itself stays recorded.
    if (!out || output_.pendingBytes() > kMaxPendingOutput)
        return;
    // On a real line the request is still arriving until its last character
    // is through; the answer cannot begin before that.
    const Clock::duration perChar = characterTime(faults_.baudRate);
    Clock::time_point start = now;
    // At 9600 baud a 12-character frame whose first character came at t cannot be answered before
    // t + 12 × 1.04 ms, about 12.5 ms; then out->delay is added, and perChar paces each byte.
    if (perChar > Clock::duration::zero())
        start = std::max(now, frame.started + perChar * static_cast<long>(frame.text.size()));
    output_.add(std::move(out->bytes), start + out->delay, perChar);
}

void Simulator::Impl::writeLine(Clock::time_point now)
{
    if (writeBlocked_)
        return;
    // due() returns only bytes whose time has come; they leave the queue only through consumed(),
    // so unwritten bytes stay queued.
    const std::string bytes = output_.due(now);
    if (bytes.empty())
        return;
    const ssize_t n = ::write(pty_.masterFd(), bytes.data(), bytes.size());
    if (n > 0)
        output_.consumed(static_cast<std::size_t>(n));
    if (n < static_cast<ssize_t>(bytes.size()))
        writeBlocked_ = true;   // the client's input queue is full: wait for room
}

// The machine clock runs only while a cycle runs, starting from the moment
// the cycle was seen running, so an idle machine has no timer at all.
void Simulator::Impl::runClock(Clock::time_point now)
{
    // A stopped cycle or a tick rate of zero drops the origin, so the next run counts from a fresh
    // moment.
    if (!memory_.cycle.running || options_.tickRate <= 0) {
        clockRunning_ = false;
        return;
    }
    // The first pass that sees a running cycle only sets the origin; no ticks are counted yet.
    if (!clockRunning_) {
        clockRunning_ = true;
        clockOrigin_ = now;
        ticksDone_ = 0;
        return;
    }
    const double elapsed = std::chrono::duration<double>(now - clockOrigin_).count();
    // At 50 ticks per second, 0.07 s after the origin floor(3.5) = 3 ticks are due; with 1 done, 2
    // are advanced. Counting from the origin keeps rounding from building up across passes.
    const auto due = static_cast<uint64_t>(std::floor(elapsed * options_.tickRate));
    if (due > ticksDone_) {
        const uint64_t ticks = due - ticksDone_;
        ticksDone_ = due;
        // Clamped to 32 bits for advanceCycle, while ticksDone_ still counts every due tick.
        advanceCycle(memory_, static_cast<uint32_t>(std::min<uint64_t>(ticks, UINT32_MAX)));
    }
    // The cycle may end inside advanceCycle; the clock then stops at once.
    if (!memory_.cycle.running)
        clockRunning_ = false;
}

// The earliest of the next output byte and the next tick; while writing is blocked only the tick
// counts, since POLLOUT wakes the loop.
std::optional<Clock::time_point> Simulator::Impl::nextDeadline() const
{
    std::optional<Clock::time_point> deadline;
    if (!writeBlocked_)
        deadline = output_.nextDue();
    if (memory_.cycle.running && options_.tickRate > 0) {
        // Tick n+1 is due at origin + (ticksDone_ + 1) / tickRate; at 50 per second the fourth
        // tick lands 80 ms after the origin. A running cycle whose clock has not started asks for
        // now, so ppoll returns at once and runClock sets the origin.
        const Clock::time_point tick = clockRunning_
            ? clockOrigin_ + std::chrono::duration_cast<Clock::duration>(
                  std::chrono::duration<double>(static_cast<double>(ticksDone_ + 1) / options_.tickRate))
            : Clock::now();
        deadline = deadline ? std::min(*deadline, tick) : tick;
    }
    return deadline;
}

// ------------------------------------------------------------------ Simulator

Simulator::Simulator(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Simulator::~Simulator() = default;

// Impl::start and Impl::stop take mutex_ themselves, so these forward without locking.
bool Simulator::start() { return impl_->start(); }

void Simulator::stop() { impl_->stop(); }

bool Simulator::isRunning() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->running_;
}

std::string Simulator::lastError() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->lastError_;
}

std::string Simulator::devicePath() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->devicePath_;
}

std::string Simulator::linkPath() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->linkPath_;
}

std::vector<std::string> Simulator::receivedFrames() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    // Returns a copy so the caller reads it without holding the lock.
    return impl_->frames_;
}

void Simulator::clearReceivedFrames()
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    impl_->frames_.clear();
}

bool Simulator::waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(impl_->mutex_);
    // The predicate is tested first and again after each notification from loop() or stop(); false
    // means the timeout passed with fewer frames.
    return impl_->changed_.wait_for(lock, timeout, [this, count] { return impl_->frames_.size() >= count; });
}

bool Simulator::waitUntilIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(impl_->mutex_);
    // An empty output_ is seen after the loop pass that wrote the last byte, or after stop()
    // cleared it.
    return impl_->changed_.wait_for(lock, timeout, [this] { return impl_->output_.empty(); });
}

MachineMemory Simulator::memory() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->memory_;
}

void Simulator::setMemory(const MachineMemory& memory)
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    impl_->memory_ = memory;
    // Waking makes the loop recompute its deadline, so a cycle switched on here starts its clock
    // without waiting for line traffic.
    impl_->wake();
}

void Simulator::updateMemory(const std::function<void(MachineMemory&)>& change)
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    change(impl_->memory_);
    impl_->wake();
}

Faults Simulator::faults() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->faults_;
}

void Simulator::setFaults(const Faults& faults)
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    impl_->faults_ = faults;
    // Both fault setters call faultsChanged after the change and before waking the loop.
    impl_->faultsChanged();
    impl_->wake();
}

void Simulator::updateFaults(const std::function<void(Faults&)>& change)
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    change(impl_->faults_);
    impl_->faultsChanged();
    impl_->wake();
}

void Simulator::advanceTicks(uint32_t ticks)
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    // Ticks given here advance the cycle at once, whatever tickRate is; the wake lets the loop
    // notice a cycle that ended.
    impl_->advance(ticks);
    impl_->wake();
}

std::vector<uint8_t> Simulator::firmwareImage() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return flattenImage(impl_->memory_.firmware, nullptr);
}

uint32_t Simulator::firmwareBaseAddress() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    uint32_t base = 0;
    // The whole image is flattened only to learn its lowest address.
    flattenImage(impl_->memory_.firmware, &base);
    return base;
}

std::string Simulator::control(const std::string& jsonLine)
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    // Same path as socket control lines; the wake lets a change such as a started cycle reach the
    // loop at once.
    std::string answer = runControl(*impl_, jsonLine);
    impl_->wake();
    return answer;
}

}  // namespace mixersim
