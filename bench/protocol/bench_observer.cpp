// What watching a link costs the link.
//
// The same link, against the same peer process on a pseudo-terminal (the
// peer of bench_link: a valid ReadProtVersion answer to every request, one
// frame per transaction with the availability gate off), runs rounds of
// transactions without an observer and with one set, the two alternating
// within each round so that both see the same moments of a shared, noisy
// machine. The observer is the one the communication monitor uses: a
// LinkEventQueue that copies each event, read by another thread as the
// window reads it, woken once per batch and taking the batch a moment later.
// Printed: transactions per second of each (median of the rounds) and the
// median of the rounds' own ratios. Target: ratio >= 0.95 on this line, the
// fastest there is (a transaction in some 10 us); a serial line takes
// milliseconds per transaction, where the same cost is a thousand times
// smaller a share.
//
// The same again on a port in memory that answers at once, where nothing
// but the library's own work is measured: the observer's cost in
// microseconds per transaction.
//
// Usage: protocol_bench_observer [rounds] [transactions per round]
// Build it in Release for figures worth quoting.

#include "CMixerCommand.h"
#include "CMixerCommandAccess.h"
#include "LinkObserver.h"
#include "LinkPeer.h"
#include "MixerLink.h"
#include "TempDir.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace linkbench;
using namespace std::chrono_literals;

constexpr int kPeerPort = 2;
// As long as the window lets a batch gather.
constexpr auto kCollectTime = 30ms;

// The window's side of the queue on a thread of its own: woken when the
// queue turns non-empty, it waits the collect time and takes the batch.
class Reader {
public:
    explicit Reader(kovrin::LinkEventQueue& queue, int cpu) : m_queue(queue)
    {
        m_queue.SetWake([this] {
            std::lock_guard<std::mutex> lock(m_lock);
            m_woken = true;
            m_wake.notify_one();
        });
        m_thread = std::thread([this, cpu] {
            RunOn({cpu});
            Run();
        });
    }
    ~Reader()
    {
        m_queue.SetWake(nullptr);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
            m_wake.notify_one();
        }
        m_thread.join();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    long long Events() const { return m_events.load(); }
    long long Dropped() const { return m_dropped.load(); }

private:
    void Run()
    {
        kovrin::LinkEventQueue::Batch batch;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_wake.wait(lock, [this] { return m_woken || m_stop; });
                if (m_stop)
                    return;
                m_woken = false;
            }
            std::this_thread::sleep_for(kCollectTime);
            m_queue.Take(batch);
            m_events += static_cast<long long>(batch.events.size());
            m_dropped += static_cast<long long>(batch.dropped);
        }
    }

    kovrin::LinkEventQueue& m_queue;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_woken = false;
    bool m_stop = false;
    std::atomic<long long> m_events{0};
    std::atomic<long long> m_dropped{0};
    std::thread m_thread;
};

// Lets the reader take the last batch, then tells what it read.
void Finish(const Reader& reader)
{
    std::this_thread::sleep_for(3 * kCollectTime);
    std::printf("  events read by the window's side: %lld, dropped by a full queue: %lld\n", reader.Events(),
                reader.Dropped());
}

struct Comparison {
    std::vector<double> plain, observed, ratios;
};

// Alternating rounds, the order switched every round so that a trend in
// the machine's load favours neither.
Comparison Compare(CMixerCommand& mixer, const std::shared_ptr<kovrin::LinkEventQueue>& queue, int rounds,
                   int perRound)
{
    Comparison result;
    ReadProtVersionPerSecond(mixer, perRound / 10);   // warm up: first wake-ups, page faults
    for (int round = 0; round < rounds; ++round) {
        double plain = 0;
        double observed = 0;
        for (int half = 0; half < 2; ++half) {
            const bool watched = (half == 0) == (round % 2 == 0);
            mixer.SetObserver(watched ? queue : nullptr);
            (watched ? observed : plain) = ReadProtVersionPerSecond(mixer, perRound);
        }
        mixer.SetObserver(nullptr);
        result.plain.push_back(plain);
        result.observed.push_back(observed);
        result.ratios.push_back(observed / plain);
    }
    return result;
}

void Print(const char* title, const Comparison& c, int rounds, int perRound, const char* target)
{
    const double plain = Median(c.plain);
    const double observed = Median(c.observed);
    std::printf("%s: %d rounds of %d transactions each way (load average %s)\n", title, rounds, perRound,
                LoadAverage().c_str());
    std::printf("  without an observer: %9.0f transactions/s (%.2f us each)\n", plain, 1e6 / plain);
    std::printf("  with the monitor's:  %9.0f transactions/s (%.2f us each)\n", observed, 1e6 / observed);
    std::printf("  ratio with / without: %.3f (median of the rounds' ratios%s)\n", Median(c.ratios), target);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 15;
    const int perRound = argc > 2 ? std::max(std::atoi(argv[2]), 100) : 4000;
    kovrin::MixerLink::SetProbePending(false);   // gate off: one frame per transaction

    TempDir dir;
    ::setenv("MIXPORTDIR", dir.path().c_str(), 1);
    const std::vector<int>& cpus = AllowedCpusAtStart();
    if (cpus.empty()) {
        std::fprintf(stderr, "no CPU to run on\n");
        return 1;
    }
    // The peer and the link on one CPU (two plain task switches per
    // transaction, the steadiest figure on a shared machine); the reader
    // where the window's thread would be, on another CPU when there is one.
    const int linkCpu = cpus.front();
    const int readerCpu = cpus.size() > 1 ? cpus[1] : cpus.front();

    Peer peer(linkCpu);
    if (!peer.ok()) {
        std::fprintf(stderr, "cannot start the peer\n");
        return 1;
    }
    const std::string link = dir.path() + "/COM" + std::to_string(kPeerPort);
    ::symlink(peer.slavePath().c_str(), link.c_str());
    RunOn({linkCpu});
    {
        // The window's queue: as many events as it keeps lines.
        auto queue = std::make_shared<kovrin::LinkEventQueue>(10000);
        Reader reader(*queue, readerCpu);
        CMixerCommand mixer;
        if (!mixer.OpenCommunication(kPeerPort, 19200, 0, 8, 0, 0, 0, 1000, 0, 1)) {
            std::fprintf(stderr, "cannot open COM%d\n", kPeerPort);
            return 1;
        }
        Print("the link against a peer process on a pseudo-terminal", Compare(mixer, queue, rounds, perRound),
              rounds, perRound, "; target >= 0.95");
        Finish(reader);
    }
    {
        // Without a line the link is ten times faster than any window would
        // follow: the queue is made large enough that no event is dropped,
        // which would make watching look cheaper than it is.
        auto queue = std::make_shared<kovrin::LinkEventQueue>(10000000);
        Reader reader(*queue, readerCpu);
        CMixerCommand inMemory;
        CMixerCommandAccess::Link(inMemory)->AttachPort(std::make_unique<InstantPort>());
        inMemory.SetCommunication(19200, 0, 8, 0, 0, 0, 1000, 0, 1);
        const Comparison own = Compare(inMemory, queue, rounds, perRound * 10);
        Print("the library's own work, on a port in memory", own, rounds, perRound * 10, "");
        std::printf("  the observer's cost: %.2f us per transaction (two events)\n",
                    1e6 / Median(own.observed) - 1e6 / Median(own.plain));
        Finish(reader);
    }
    return 0;
}
