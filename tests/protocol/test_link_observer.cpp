// Watching a link from inside the process: the events of each attempt in
// order, the observer set and cleared by another thread while the link runs,
// and the queue that hands the events to another thread.

#include "CMixerCommandAccess.h"
#include "CommandTable.h"
#include "LinkObserver.h"
#include "ScriptedPort.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using kovrin::LinkEvent;
using Kind = kovrin::LinkEvent::Kind;

namespace {

// Keeps every event it is given (the link calls it on the test's thread).
class Recorder final : public kovrin::LinkObserver {
public:
    void OnLinkEvent(const LinkEvent& event) override { events.push_back(event); }
    std::vector<LinkEvent> events;
};

// A whole answer to ReadVersion ("RV") with the given result field.
std::string VersionAnswer(const std::string& result, const std::string& mnemonic = "RV")
{
    const int dataLength = kovrin::CommandAt(READ_VERSION).answerLength - kovrin::kAnswerFrameOverhead;
    return "@99" + mnemonic + result + "0" + std::string(static_cast<size_t>(dataLength), '0') + "00*\r";
}

class ObserverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears any pending probe so that the first command goes out alone. Otherwise an extra
        // probe request would come before it, and the written frames would no longer match the
        // Sent events one for one.
        kovrin::MixerLink::SetProbePending(false);
        // The link takes ownership of the scripted port. m_port keeps a raw pointer so the test
        // can queue replies and read what was written, and it stays valid only while m_mixer holds
        // the port.
        auto port = std::make_unique<ScriptedPort>();
        m_port = port.get();
        CMixerCommandAccess::Link(m_mixer)->AttachPort(std::move(port));
        // Three attempts of 100 ms each; every event checked below must report this count of
        // three.
        ASSERT_TRUE(m_mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 100, 0, 3));
    }
    int ReadVersion() { return m_mixer.ReadVersion(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }

    // Declared before m_mixer, so the variable is already set when the link is built and is
    // restored only after the link is destroyed.
    ScopedEnv m_trace{"MIXTRACE", ""};
    CMixerCommand m_mixer;
    ScriptedPort* m_port = nullptr;   // owned by the link
};

struct Expected {
    Kind kind;
    int attempt;
    int result;
};

struct TransactionCase {
    const char* name;
    // One entry per request written. An empty entry leaves that attempt silent, and one entry may
    // hold several frames, such as another command's answer followed by the real one.
    std::vector<std::string> lines;   // what the line carries after each request written
    int expectedResult;
    std::vector<Expected> events;
};

class ObserverEventsTest : public ObserverTest, public ::testing::WithParamInterface<TransactionCase> {};

TEST_P(ObserverEventsTest, EveryStepOfTheTransactionInOrder)
{
    const TransactionCase& c = GetParam();
    for (const std::string& line : c.lines)
        m_port->Queue({false, line});
    // The link holds the recorder through a shared pointer, and the test keeps its own to read the
    // events afterwards.
    auto recorder = std::make_shared<Recorder>();
    m_mixer.SetObserver(recorder);
    EXPECT_EQ(ReadVersion(), c.expectedResult);

    const std::vector<LinkEvent>& events = recorder->events;
    ASSERT_EQ(events.size(), c.events.size());
    // Each request event is matched in order against these written frames through the requests
    // counter, and the check after the loop makes sure none was left unreported.
    const std::deque<std::string>& written = m_port->Written();
    size_t requests = 0;
    std::string lastAnswer;
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const LinkEvent& event = events[i];
        EXPECT_EQ(event.kind, c.events[i].kind);
        EXPECT_EQ(event.attempt, c.events[i].attempt);
        EXPECT_EQ(event.result, c.events[i].result);
        EXPECT_EQ(event.attempts, 3);
        EXPECT_STREQ(event.mnemonic, "RV");
        EXPECT_STREQ(event.methodName, "ReadVersion");
        if (i > 0) {
            EXPECT_GE(event.time, events[i - 1].time);
        }
        if (event.IsRequest()) {
            ASSERT_LT(requests, written.size());
            EXPECT_EQ(event.frame, written[requests++]);
            // A request event has no round trip, marked as -1. Every other event carries the
            // measured time, which is zero or more.
            EXPECT_EQ(event.roundTripMicroseconds, -1);
        } else {
            EXPECT_GE(event.roundTripMicroseconds, 0);
            if (!event.frame.empty()) {
                // A received frame must appear in the line given to its own attempt. In
                // lateAnswerOfAnotherCommandSkipped, both the RS and the RV frames of attempt 1
                // are found in lines[0].
                EXPECT_NE(c.lines[static_cast<size_t>(event.attempt - 1)].find(event.frame), std::string::npos)
                    << "the frame is what the line carried";
            }
        }
    }
    EXPECT_EQ(requests, written.size());
}

// onlyAnotherCommandsAnswer shows that an attempt can end with NoAnswer still carrying
// PROT_UNKNOWN_COMMAND_ERROR from the wrong answer it saw. The later silent attempts carry
// PROT_NO_REPONSE, and the last of these gives the call's result. A result field of "32" is
// reported as PROT_NUM_UNIT_ERROR and is retried.
INSTANTIATE_TEST_SUITE_P(
    Lines, ObserverEventsTest,
    ::testing::Values(
        TransactionCase{"answeredAtOnce", {VersionAnswer("00")}, PROT_OK, {{Kind::Sent, 1, 0}, {Kind::Answer, 1, 0}}},
        TransactionCase{"silentOnceThenAnswered",
                        {"", VersionAnswer("00")},
                        PROT_OK,
                        {{Kind::Sent, 1, 0}, {Kind::NoAnswer, 1, PROT_NO_REPONSE}, {Kind::Sent, 2, 0},
                         {Kind::Answer, 2, 0}}},
        TransactionCase{"refusedOnceThenAnswered",
                        {VersionAnswer("32"), VersionAnswer("00")},
                        PROT_OK,
                        {{Kind::Sent, 1, 0}, {Kind::Answer, 1, PROT_NUM_UNIT_ERROR}, {Kind::Sent, 2, 0},
                         {Kind::Answer, 2, 0}}},
        TransactionCase{"cutOnceThenAnswered",
                        {VersionAnswer("00").substr(0, 15), VersionAnswer("00")},
                        PROT_OK,
                        {{Kind::Sent, 1, 0}, {Kind::Incomplete, 1, PROT_ANSWER_LENGTH_ERROR}, {Kind::Sent, 2, 0},
                         {Kind::Answer, 2, 0}}},
        TransactionCase{"lateAnswerOfAnotherCommandSkipped",
                        {VersionAnswer("00", "RS") + VersionAnswer("00")},
                        PROT_OK,
                        {{Kind::Sent, 1, 0}, {Kind::OtherAnswer, 1, PROT_UNKNOWN_COMMAND_ERROR}, {Kind::Answer, 1, 0}}},
        TransactionCase{"onlyAnotherCommandsAnswer",
                        {VersionAnswer("00", "RS"), "", ""},
                        PROT_NO_REPONSE,
                        {{Kind::Sent, 1, 0}, {Kind::OtherAnswer, 1, PROT_UNKNOWN_COMMAND_ERROR},
                         {Kind::NoAnswer, 1, PROT_UNKNOWN_COMMAND_ERROR}, {Kind::Sent, 2, 0},
                         {Kind::NoAnswer, 2, PROT_NO_REPONSE}, {Kind::Sent, 3, 0}, {Kind::NoAnswer, 3, PROT_NO_REPONSE}}},
        TransactionCase{"silentEveryTime",
                        {"", "", ""},
                        PROT_NO_REPONSE,
                        {{Kind::Sent, 1, 0}, {Kind::NoAnswer, 1, PROT_NO_REPONSE}, {Kind::Sent, 2, 0},
                         {Kind::NoAnswer, 2, PROT_NO_REPONSE}, {Kind::Sent, 3, 0},
                         {Kind::NoAnswer, 3, PROT_NO_REPONSE}}}),
    [](const ::testing::TestParamInfo<TransactionCase>& info) { return info.param.name; });

TEST_F(ObserverTest, AFailedWriteIsReportedAndTheAttemptStillListens)
{
    // Writes fail, yet the queued answer is still read in the same attempt. So there are just two
    // events, SendFailed and Answer, and no retry.
    m_port->FailWrites();
    m_port->Queue({false, VersionAnswer("00")});
    auto recorder = std::make_shared<Recorder>();
    m_mixer.SetObserver(recorder);
    EXPECT_EQ(ReadVersion(), PROT_OK);
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[0].kind, Kind::SendFailed);
    EXPECT_EQ(recorder->events[1].kind, Kind::Answer);
}

TEST_F(ObserverTest, CopiesShareTheObserverAndClearingEndsTheCalls)
{
    auto recorder = std::make_shared<Recorder>();
    // The copy shares the original's link, so an observer set through the copy receives the
    // original's events, and clearing it through the original stops them.
    CMixerCommand copy = m_mixer;
    copy.SetObserver(recorder);
    m_port->Queue({false, VersionAnswer("00")});
    EXPECT_EQ(ReadVersion(), PROT_OK);
    EXPECT_EQ(recorder->events.size(), 2u);

    m_mixer.SetObserver(nullptr);
    m_port->Queue({false, VersionAnswer("00")});
    EXPECT_EQ(ReadVersion(), PROT_OK);
    EXPECT_EQ(recorder->events.size(), 2u);
    // A count of one means only the test's own pointer is left.
    EXPECT_EQ(recorder.use_count(), 1) << "the link keeps no reference once cleared";
}

// Observers come and go from another thread while the link works: every
// call reaches an observer that is alive (the sanitizer build sees any that
// is not), and each sees whole events.
TEST_F(ObserverTest, ObserverReplacedFromAnotherThreadWhileTheLinkRuns)
{
    class Counter final : public kovrin::LinkObserver {
    public:
        explicit Counter(std::atomic<int>& wrong) : m_wrong(wrong) {}
        void OnLinkEvent(const LinkEvent& event) override
        {
            // An event is counted as wrong if it names another command, or if it is a request
            // whose frame is not ten characters long, the length of an RV request frame.
            if (std::string(event.mnemonic) != "RV" || (event.IsRequest() && event.frame.size() != 10))
                ++m_wrong;
            ++calls;
        }
        std::atomic<int> calls{0};

    private:
        std::atomic<int>& m_wrong;
    };

    constexpr int kTransactions = 2000;
    for (int i = 0; i < kTransactions; ++i)
        m_port->Queue({false, VersionAnswer("00")});
    std::atomic<int> wrong{0};
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    std::thread swapper([&] {
        while (!done.load()) {
            auto counter = std::make_shared<Counter>(wrong);
            // The link may call the counter between these two calls or not at all. A call that has
            // already started may finish after the clear, which is why seen is read only
            // afterwards.
            m_mixer.SetObserver(counter);
            std::this_thread::yield();
            m_mixer.SetObserver(nullptr);
            seen += counter->calls.load();
            // The link may still hold the counter for a call under way: it
            // must be the link that frees it then, never this thread early.
        }
    });
    int failures = 0;
    for (int i = 0; i < kTransactions; ++i)
        failures += ReadVersion() != PROT_OK;
    done = true;
    swapper.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(wrong.load(), 0);
    // With every transaction answered at once, the link emits at most one Sent and one Answer
    // each. Counters see only part of these, so the total is bounded by 4000 rather than equal to
    // it.
    EXPECT_LE(seen.load(), 2 * kTransactions);
}

TEST(LinkEventQueueTest, WakesOncePerBatchAndCountsWhatAFullQueueDrops)
{
    // The queue holds at most three events.
    kovrin::LinkEventQueue queue(3);
    int wakes = 0;
    queue.SetWake([&] { ++wakes; });
    LinkEvent event;
    for (int i = 0; i < 5; ++i) {
        event.attempt = i + 1;
        // Five events go into the three places. The first three are kept, the last two are counted
        // as dropped, and only the first event, which found the queue empty, calls the wake.
        queue.OnLinkEvent(event);
    }
    EXPECT_EQ(wakes, 1) << "one notice until the reader takes the batch";
    kovrin::LinkEventQueue::Batch batch;
    // Take hands over the queued events together with the drop count, then empties the queue and
    // resets the count. This is why the next event wakes the reader again.
    queue.Take(batch);
    ASSERT_EQ(batch.events.size(), 3u);
    EXPECT_EQ(batch.events.front().attempt, 1) << "oldest first; the newest are the ones dropped";
    EXPECT_EQ(batch.events.back().attempt, 3);
    EXPECT_EQ(batch.dropped, 2u);

    queue.OnLinkEvent(event);
    EXPECT_EQ(wakes, 2) << "an empty queue that gets an event wakes the reader again";
    queue.Take(batch);
    EXPECT_EQ(batch.events.size(), 1u) << "the batch's earlier events are gone";
    EXPECT_EQ(batch.dropped, 0u) << "the count starts again after each batch";

    // With the wake removed, events are still queued for the next Take; only the notice stops.
    queue.SetWake(nullptr);
    queue.OnLinkEvent(event);
    EXPECT_EQ(wakes, 2) << "no notice once the reader has gone";
    queue.Take(batch);
    EXPECT_EQ(batch.events.size(), 1u);
}

} // namespace
