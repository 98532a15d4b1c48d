#pragma once

// Watching a link at work, from inside the process: every request frame the
// link writes and everything it reads in answer, with the attempt, the
// result and the round trip, as plain values. For a communication monitor, a
// "--trace" option or a test; other processes use the trace socket.
//
// An observer is called on the thread that runs the link's commands, in the
// middle of a transaction: it must return quickly and must never wait for
// another thread (that thread may be waiting for the link). LinkEventQueue
// below is the observer to use when the events are wanted on another thread.
//
// Threads: CMixerCommand::SetObserver may be called from any thread, also
// while a command runs. The link takes its own reference to the observer for
// each call, so an observer cleared or replaced while it is being called
// finishes that call and is destroyed when the last reference goes (which may
// be on the link's thread). A call that began before SetObserver returned may
// still end after it.
//
// Cost: without an observer the link builds no event and takes no lock; it
// reads one atomic flag per step of a transaction.

#include "KovrinExport.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kovrin {

struct LinkEvent {
    enum class Kind {
        Sent,          // a request frame was written
        SendFailed,    // writing the request failed; the attempt still waits for an answer
        Answer,        // the answer to the request: result is the machine's code (or 4)
        OtherAnswer,   // a whole answer to another request (a late one): skipped
        Incomplete,    // an answer cut short or ending wrongly: PROT_ANSWER_LENGTH_ERROR
        NoAnswer,      // the attempt's time ran out: 102, or 2 after skipped answers
        Interrupted    // stopped from outside before an answer came: 105
    };

    Kind kind = Kind::Sent;
    std::chrono::steady_clock::time_point time;   // when it happened
    const char* mnemonic = "";     // "RV"; static text of the command table
    const char* methodName = "";   // "ReadVersion"; static as well
    int attempt = 1;               // 1 for the first try of a transaction
    int attempts = 1;              // tries the link makes at most
    std::string frame;             // the bytes written or read; empty when none came
    int result = 0;                // 0 for a request sent; the attempt's result otherwise
    // From the start of the request's write to the event; -1 for the request itself.
    std::int64_t roundTripMicroseconds = -1;

    bool IsRequest() const { return kind == Kind::Sent || kind == Kind::SendFailed; }
};

class KOVRIN_API LinkObserver {
public:
    virtual ~LinkObserver();
    // On the link's thread; see the rules above.
    virtual void OnLinkEvent(const LinkEvent& event) = 0;
};

// An observer that only copies each event into a bounded queue, for a reader
// on another thread: the link never waits for the reader. A full queue drops
// the newest event and counts it. The wake function, when set, is called (on
// the link's thread, with the queue's lock held) each time the queue turns
// from empty to non-empty, so that the reader can be told once per batch: it
// must only post a notice (a queued call), never wait.
class KOVRIN_API LinkEventQueue final : public LinkObserver {
public:
    using Wake = std::function<void()>;

    explicit LinkEventQueue(std::size_t capacity);
    ~LinkEventQueue() override;

    void OnLinkEvent(const LinkEvent& event) override;

    // Replaces the wake function; an empty one stops the notices. Once this
    // returns, the old function is not running and is never called again,
    // so a reader clears it before it goes away.
    void SetWake(Wake wake);

    struct Batch {
        std::vector<LinkEvent> events;   // oldest first
        std::size_t dropped = 0;         // events lost to a full queue since the last Take
    };
    // Everything queued, in place of what `batch` held, emptying the queue.
    // The two trade their storage: a reader that keeps its batch from one
    // Take to the next lets the queue grow into memory already in use, so a
    // busy link pays for no allocation of the queue's.
    void Take(Batch& batch);

private:
    const std::size_t m_capacity;
    std::mutex m_lock;
    std::vector<LinkEvent> m_events;
    std::size_t m_dropped = 0;
    Wake m_wake;
};

} // namespace kovrin
