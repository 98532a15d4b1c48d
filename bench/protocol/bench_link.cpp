// How close the link comes to what the line allows.
//
// 1. The library against a raw loop, both talking to the same peer in the
//    same way: a peer process on the master side of one pseudo-terminal that
//    answers every request (up to its carriage return) with a valid
//    ReadProtVersion answer of the table's 25 characters. The raw loop writes
//    the 10 characters of the request and reads until the 25 of the answer
//    are in, waiting with poll() as any client must whose reads can time out;
//    the library sends ReadProtVersion (availability gate off, so one frame
//    per transaction). The two run in alternating rounds and each keeps its
//    best round, so that both see the same quiet moments; the median of the
//    rounds' own ratios is given too (steadier under load), and the load
//    average with the figures. Shown for reference: a raw loop that also
//    drops the input queue before each request, as the protocol asks of the
//    link (one more system call), and one that blocks in read() without any
//    time limit. Many short rounds rather than a few long ones: a round's
//    ratio then compares moments close together.
//    This is done twice, with the peer and the measuring thread held on one
//    CPU and on two: the scheduler would otherwise choose for each round, and
//    a round trip on one CPU (two task switches) takes a third of one across
//    two (a wake-up of the other CPU), which would swamp the library's share.
//    Target: the library >= 0.95 x the raw loop on a quiet machine.
// 2. The library's own work per transaction, on a port in memory that has
//    the answer ready the moment the request is written: what the library
//    adds to any line.
// 3. The library against the simulator (its own thread, full command set).
// 4. With the simulator pacing its line at 19200 and at 115200 baud: time per
//    transaction against the line's own minimum, (10 + 25) characters x 10
//    bits / baud rate. Target: <= 1.05.
//
// Usage: protocol_bench_link [transactions] [paced transactions]
//        protocol_bench_link --link-only [transactions]
//            only the library against the peer (both on one CPU), for
//            counting its system calls:
//            strace -c -o calls.txt protocol_bench_link --link-only 20000
//            (without -f strace follows the measuring thread alone, not the peer)

#include "CMixerCommand.h"
#include "CMixerCommandAccess.h"
#include "Frame.h"
#include "LinkPeer.h"
#include "MixerLink.h"
#include "TempDir.h"
#include "tools/mixersim/Simulator.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

using namespace linkbench;

constexpr int kPeerPort = 2;

int OpenRaw(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    return fd;
}

bool PollRead(int fd, char* buffer, int count)
{
    int got = 0;
    while (got < count) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 2000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer + got, static_cast<size_t>(count - got));
        if (n <= 0)
            return false;
        got += static_cast<int>(n);
    }
    return true;
}

bool BlockingRead(int fd, char* buffer, int count)
{
    int got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, buffer + got, static_cast<size_t>(count - got));
        if (n <= 0)
            return false;
        got += static_cast<int>(n);
    }
    return true;
}

// What a raw client does before each request: nothing, or drop what is
// waiting in the input queue as the link must before every request (so that
// noise or a late answer is not read as this request's answer).
enum class BeforeRequest { Nothing, PurgeInput };

// Write the request, read the answer, as fast as the pty and the peer allow.
double RawLoopPerSecond(const std::string& path, int transactions, bool (*read)(int, char*, int),
                        BeforeRequest before = BeforeRequest::Nothing)
{
    const int client = OpenRaw(path);
    const std::string request = kovrin::BuildRequest(99, "PV", "");
    char answer[kAnswerLength];
    const auto start = Clock::now();
    for (int i = 0; i < transactions; ++i) {
        if (before == BeforeRequest::PurgeInput)
            ::tcflush(client, TCIFLUSH);
        if (::write(client, request.data(), request.size()) != kRequestLength ||
            !read(client, answer, kAnswerLength)) {
            std::fprintf(stderr, "raw loop broke off at %d\n", i);
            break;
        }
    }
    const double elapsed = Seconds(Clock::now() - start);
    ::close(client);
    return transactions / elapsed;
}

// ReadProtVersion on COM<port>; the time of each in *secondsEach.
double LinkPerSecond(int port, int transactions, double* secondsEach = nullptr)
{
    CMixerCommand mixer;
    if (!mixer.OpenCommunication(port, 19200, 0, 8, 0, 0, 0, 1000, 0, 1)) {
        std::fprintf(stderr, "cannot open COM%d\n", port);
        return 0;
    }
    ReadProtVersionPerSecond(mixer, 1);   // warm up: first wake-ups, page faults
    const double perSecond = ReadProtVersionPerSecond(mixer, transactions);
    if (secondsEach)
        *secondsEach = 1 / perSecond;
    return perSecond;
}


// Microseconds of the library's own work per ReadProtVersion, best of rounds.
double LibraryWorkMicroseconds(int rounds, int perRound)
{
    CMixerCommand mixer;
    CMixerCommandAccess::Link(mixer)->AttachPort(std::make_unique<InstantPort>());
    mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 1000, 0, 1);
    double best = 0;
    for (int round = 0; round < rounds; ++round)
        best = std::max(best, ReadProtVersionPerSecond(mixer, perRound));
    return 1e6 / best;
}

// The best round of each, and the median of the rounds' own ratios: a round
// runs the raw loop and the library back to back, so under load its ratio
// compares like with like even when the best rounds fell on other moments.
struct Best {
    double raw = 0, link = 0, blocking = 0, purging = 0;
    std::vector<double> roundRatios;

    double MedianRatio() const { return Median(roundRatios); }
};

void PrintComparison(const Best& best)
{
    std::printf("  raw loop, poll + read:        %9.0f transactions/s\n", best.raw);
    std::printf("  ReadProtVersion via the link: %9.0f transactions/s (%.1f us each)\n", best.link,
                1e6 / best.link);
    std::printf("  ratio link / raw loop:        %9.3f  (target >= 0.95; median of the rounds' ratios %.3f)\n",
                best.link / best.raw, best.MedianRatio());
    std::printf("  raw loop, input purge + poll + read: %5.0f transactions/s (what the protocol asks; ratio link / it %.3f)\n",
                best.purging, best.link / best.purging);
    std::printf("  raw loop, blocking read:      %9.0f transactions/s (no time limit; ratio link / it %.3f)\n",
                best.blocking, best.link / best.blocking);
}

void PacedRun(mixersim::Simulator& sim, int baudRate, int transactions)
{
    sim.updateFaults([baudRate](mixersim::Faults& f) { f.baudRate = baudRate; });
    double each = 0;
    LinkPerSecond(1, transactions, &each);   // paced: the line, not the load, sets the pace
    const double lineMinimum = (kRequestLength + kAnswerLength) * 10.0 / baudRate;
    std::printf("paced %6d baud: %.3f ms per transaction, line minimum %.3f ms, ratio %.3f (target <= 1.05)\n",
                baudRate, each * 1e3, lineMinimum * 1e3, each / lineMinimum);
}

// Where the peer and the measuring thread run. On one CPU a transaction is
// two plain task switches, on two it waits for the other CPU to wake up; left
// to the scheduler, the raw loop and the library may each get either, and
// the comparison would measure the scheduler.
struct Placement {
    const char* name;
    int peerCpu;
    int clientCpu;
};

// Alternating rounds of the raw loop and the library against one peer.
Best CompareWithPeer(const std::string& portDir, const Placement& placement, int rounds, int perRound)
{
    Peer peer(placement.peerCpu);
    Best best;
    if (!peer.ok()) {
        std::fprintf(stderr, "cannot start the peer\n");
        return best;
    }
    const std::string link = portDir + "/COM" + std::to_string(kPeerPort);
    ::unlink(link.c_str());
    ::symlink(peer.slavePath().c_str(), link.c_str());
    RunOn({placement.clientCpu});
    for (int round = 0; round < rounds; ++round) {
        const double raw = RawLoopPerSecond(peer.slavePath(), perRound, PollRead);
        const double link = LinkPerSecond(kPeerPort, perRound);
        best.raw = std::max(best.raw, raw);
        best.link = std::max(best.link, link);
        best.roundRatios.push_back(link / raw);
        best.blocking = std::max(best.blocking, RawLoopPerSecond(peer.slavePath(), perRound, BlockingRead));
        best.purging = std::max(best.purging, RawLoopPerSecond(peer.slavePath(), perRound, PollRead,
                                                               BeforeRequest::PurgeInput));
    }
    RunOn(AllowedCpusAtStart());
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const bool linkOnly = argc > 1 && std::strcmp(argv[1], "--link-only") == 0;
    const int first = linkOnly ? 2 : 1;
    const int transactions = argc > first ? std::atoi(argv[first]) : 60000;
    const int pacedTransactions = argc > first + 1 ? std::atoi(argv[first + 1]) : 200;
    kovrin::MixerLink::SetProbePending(false);   // gate off: one frame per transaction
    // The simulator paces its answers one character time after another
    // (87 us at 115200 baud). With the kernel's usual 50 us of timer slack
    // on each of those waits it would pace a slower line than it models;
    // a UART has no slack. Threads started from here on inherit this.
    ::prctl(PR_SET_TIMERSLACK, 1UL);

    TempDir dir;
    ::setenv("MIXPORTDIR", dir.path().c_str(), 1);
    const std::vector<int>& cpus = AllowedCpusAtStart();
    if (cpus.empty()) {
        std::fprintf(stderr, "no CPU to run on\n");
        return 1;
    }

    if (linkOnly) {
        // The library alone, on the peer's CPU.
        Peer peer(cpus.front());
        const std::string link = dir.path() + "/COM" + std::to_string(kPeerPort);
        ::symlink(peer.slavePath().c_str(), link.c_str());
        RunOn({cpus.front()});
        std::printf("%.0f transactions/s\n", LinkPerSecond(kPeerPort, transactions));
        return 0;
    }

    std::vector<Placement> placements{{"peer and client on one CPU", cpus.front(), cpus.front()}};
    if (cpus.size() > 1)
        placements.push_back({"peer and client on two CPUs", cpus[1], cpus[0]});
    constexpr int kRounds = 41;
    const int perRound = std::max(transactions / kRounds, 100);
    for (const Placement& placement : placements) {
        const std::string before = LoadAverage();
        const Best best = CompareWithPeer(dir.path(), placement, kRounds, perRound);
        std::printf("%s: the same peer process for both, best of %d rounds of %d transactions\n"
                    "  (load average before %s, after %s)\n",
                    placement.name, kRounds, perRound, before.c_str(), LoadAverage().c_str());
        PrintComparison(best);
    }

    std::printf("the library's own work, on a port in memory: %.2f us per transaction\n",
                LibraryWorkMicroseconds(kRounds, perRound * 10));

    mixersim::Options options;
    options.portDir = dir.path();
    mixersim::Simulator sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", sim.lastError().c_str());
        return 1;
    }
    std::printf("the simulator, placed by the scheduler (load average %s):\n", LoadAverage().c_str());
    double simulator = 0;
    for (int round = 0; round < kRounds; ++round) {
        simulator = std::max(simulator, LinkPerSecond(1, perRound));
        sim.clearReceivedFrames();
    }
    std::printf("  ReadProtVersion via the link: %9.0f transactions/s (%.1f us each)\n", simulator,
                1e6 / simulator);

    for (int baudRate : {19200, 115200})
        PacedRun(sim, baudRate, pacedTransactions);
    sim.stop();
    return 0;
}
