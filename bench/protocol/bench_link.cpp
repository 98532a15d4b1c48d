// How close the link comes to what the line allows.
//
// 1. Transactions per second of ReadProtVersion against the simulator over a
//    pseudo-terminal (gate off), beside a raw loop that moves the same bytes
//    (10 out, 25 back) over the same kind of pseudo-terminal with a trivial
//    peer: the ratio shows what the link and the simulated machine cost.
//    The link is also timed against the raw loop's trivial peer answering a
//    fixed valid frame, which separates the library's cost from the
//    simulated machine's.
// 2. With the simulator pacing its line at 19200 baud: time per transaction
//    against the line's own minimum, (10 + 25) characters x 10 bits / 19200.
//
// Usage: protocol_bench_link [transactions] [paced transactions]

#include "CMixerCommand.h"
#include "MixerLink.h"
#include "PtyPair.h"
#include "TempDir.h"
#include "tools/mixersim/Simulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRequestLength = 10;   // "@99PV0" + checksum + "*" + CR
constexpr int kAnswerLength = 25;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

bool ReadExactly(int fd, char* buffer, int count)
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

// Write 10, read 25, as fast as a pty and two threads allow.
double RawLoopPerSecond(int transactions)
{
    PtyPair pty;
    const int client = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    ::tcgetattr(client, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(client, TCSANOW, &raw);
    std::thread peer([&pty, transactions] {
        char request[kRequestLength];
        const std::string answer(kAnswerLength, 'A');
        for (int i = 0; i < transactions; ++i) {
            if (!ReadExactly(pty.master(), request, kRequestLength))
                return;
            pty.Send(answer);
        }
    });
    const std::string request(kRequestLength, 'R');
    char answer[kAnswerLength];
    const auto start = Clock::now();
    for (int i = 0; i < transactions; ++i) {
        if (::write(client, request.data(), request.size()) != kRequestLength ||
            !ReadExactly(client, answer, kAnswerLength)) {
            std::fprintf(stderr, "raw loop broke off at %d\n", i);
            break;
        }
    }
    const double elapsed = Seconds(Clock::now() - start);
    peer.join();
    ::close(client);
    return transactions / elapsed;
}

// The link against the trivial peer: COM2 is linked to a pty whose master
// answers every 10-character request with one fixed "PV" answer.
double LinkToTrivialPeerPerSecond(const std::string& portDir, int transactions)
{
    PtyPair pty;
    const std::string link = portDir + "/COM2";
    ::symlink(pty.slavePath().c_str(), link.c_str());
    std::atomic<bool> stop{false};
    std::thread peer([&pty, &stop] {
        char request[kRequestLength];
        const std::string answer = "@99PV000" "0001000000000" "00*\r";
        while (!stop && ReadExactly(pty.master(), request, kRequestLength))
            pty.Send(answer);
    });
    CMixerCommand mixer;
    double perSecond = 0;
    if (mixer.OpenCommunication(2, 19200, 0, 8, 0, 0, 0, 1000, 0, 1)) {
        int first = 0;
        mixer.ReadProtVersion(&first, nullptr);
        const auto start = Clock::now();
        for (int i = 0; i < transactions; ++i)
            mixer.ReadProtVersion(&first, nullptr);
        perSecond = transactions / Seconds(Clock::now() - start);
    }
    stop = true;
    mixer.CloseCommunication();
    pty.CloseMaster();
    peer.join();
    ::unlink(link.c_str());
    return perSecond;
}

double LinkPerSecond(mixersim::Simulator& sim, int transactions, double* secondsEach)
{
    CMixerCommand mixer;
    if (!mixer.OpenCommunication(1, 19200, 0, 8, 0, 0, 0, 1000, 0, 1)) {
        std::fprintf(stderr, "cannot open COM1 of the simulator\n");
        return 0;
    }
    int first = 0;
    mixer.ReadProtVersion(&first, nullptr);   // warm up: first wake-ups, page faults
    sim.clearReceivedFrames();
    const auto start = Clock::now();
    int failures = 0;
    for (int i = 0; i < transactions; ++i)
        failures += mixer.ReadProtVersion(&first, nullptr) != PROT_OK;
    const double elapsed = Seconds(Clock::now() - start);
    if (failures != 0)
        std::fprintf(stderr, "%d of %d transactions failed\n", failures, transactions);
    *secondsEach = elapsed / transactions;
    return transactions / elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    const int transactions = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int pacedTransactions = argc > 2 ? std::atoi(argv[2]) : 200;
    kovrin::MixerLink::SetProbePending(false);   // gate off: one frame per transaction

    TempDir dir;
    ::setenv("MIXPORTDIR", dir.path().c_str(), 1);
    mixersim::Options options;
    options.portDir = dir.path();
    mixersim::Simulator sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", sim.lastError().c_str());
        return 1;
    }

    // The machine is shared: the three loops run in alternating rounds and
    // each keeps its best round, so that all see the same quiet moments.
    constexpr int kRounds = 7;
    const int perRound = std::max(transactions / kRounds, 100);
    double raw = 0, link = 0, trivial = 0, each = 0;
    for (int round = 0; round < kRounds; ++round) {
        raw = std::max(raw, RawLoopPerSecond(perRound));
        double roundEach = 0;
        const double roundLink = LinkPerSecond(sim, perRound, &roundEach);
        if (roundLink > link) {
            link = roundLink;
            each = roundEach;
        }
        trivial = std::max(trivial, LinkToTrivialPeerPerSecond(dir.path(), perRound));
    }
    std::printf("best of %d rounds of %d transactions\n", kRounds, perRound);
    std::printf("raw pty loop (10 out, 25 back): %9.0f transactions/s\n", raw);
    std::printf("ReadProtVersion via simulator:  %9.0f transactions/s (%.1f us each)\n", link, each * 1e6);
    std::printf("ratio link / raw:               %9.3f  (target >= 0.8)\n", link / raw);
    std::printf("ReadProtVersion, trivial peer:  %9.0f transactions/s, ratio to raw %.3f\n", trivial, trivial / raw);

    sim.updateFaults([](mixersim::Faults& f) { f.baudRate = 19200; });
    LinkPerSecond(sim, pacedTransactions, &each);   // paced: the line, not the load, sets the pace
    const double lineMinimum = (kRequestLength + kAnswerLength) * 10.0 / 19200.0;
    std::printf("paced 19200 baud: %.3f ms per transaction, line minimum %.3f ms, ratio %.3f (target <= 1.05)\n",
                each * 1e3, lineMinimum * 1e3, each / lineMinimum);
    sim.stop();
    return 0;
}
