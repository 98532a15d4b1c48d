#pragma once

// The link behind one CMixerCommand (shared by its copies): the port, the
// unit address, the retry count, the traces, and the one transaction that
// every command goes through.

#include "AnswerFields.h"
#include "CMixerCommand.h"
#include "LinkObserver.h"
#include "platform/SerialPortBase.h"
#include "platform/WakeEvent.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace kovrin {

// The wall-clock second of an event on the line, as the log and the traces
// show it ("14:03:27"). Taking it is cheap; the text is made only when a log
// or a trace asks for it, since turning the time into local time and text
// costs more than the rest of a transaction's own work.
class ClockStamp {
public:
    ClockStamp();
    std::string Text() const;

private:
    std::time_t m_time;
};

struct CommandEntry;
class SerialLog;
class TraceSocket;

class MixerLink {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    // Reads MIXDEBUG and MIXLOG (each switched on only by exactly "256") and
    // the trace socket path.
    MixerLink();
    ~MixerLink();
    MixerLink(const MixerLink&) = delete;
    MixerLink& operator=(const MixerLink&) = delete;

    // --- Port ---
    // Drops any port held, opens COM<port>; false and no port if it cannot
    // be opened, else the result of Configure (the port stays held).
    // OpenFailure() then tells why.
    bool Open(int port, int baudRate, int parity, int dataBits, int stopBits, int flowControl,
              int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts);
    bool Configure(int baudRate, int parity, int dataBits, int stopBits, int flowControl, int readTotalMultiplier,
                   int readTotalConstant, int readInterval, int attempts);
    void Close();
    const PortOpenFailure& OpenFailure() const { return m_openFailure; }
    // Puts a ready port in place of the held one (tests, fuzzing).
    void AttachPort(std::unique_ptr<SerialPortBase> port);
    SerialPortBase* Port() const { return m_port.get(); }

    int Unit() const { return m_unit; }
    bool SetUnit(int unit);
    int Attempts() const { return m_attempts; }

    // --- Transactions ---
    // The availability gate, then the command itself. Every command method
    // goes through here.
    int RunCommand(int index, const std::string& data, std::string* answerData);
    // RunCommand, with the answer data ready to be cut into fields.
    int Run(int index, const std::string& data, AnswerFields* fields);
    // One command, tried up to Attempts() times until the machine answers 0.
    // Only an answer of the table's length that ends as answers do is
    // parsed; anything shorter or ending otherwise fails its attempt with
    // PROT_ANSWER_LENGTH_ERROR. Noise before the answer's "@" is skipped,
    // and so is an answer to another request (another mnemonic, or another
    // slot than `data` names): when no answer to this one follows in time,
    // the attempt fails with PROT_UNKNOWN_COMMAND_ERROR ("wrong echo").
    int Transact(int index, const std::string& data, std::string* answerData);

    // --- Traces and time ---
    void Trace(const std::string& text);
    // False when no listener would get a trace text now (no socket, or the
    // pause after nobody listened): the texts need not be built.
    bool TraceEnabled() const;
    // Waits, or less when interrupted; false when interrupted.
    bool Sleep(std::chrono::milliseconds duration);
    // Replaces the real wait (tests that must not spend the firmware pauses).
    void SetSleeper(Sleeper sleeper) { m_sleeper = std::move(sleeper); }

    // --- Stopping from outside (any thread, or a signal handler) ---
    // While on, no attempt starts and waits on the line or in Sleep end at
    // once; the commands return PROT_INTERRUPTED.
    void Interrupt(bool on);
    bool Interrupted() const { return m_interrupted.load(); }

    bool CommandCheckSupported() const { return m_commandCheckSupported; }

    // --- Watching from inside the process (any thread; LinkObserver.h) ---
    // Replaces the observer; null: nobody watches.
    void SetObserver(std::shared_ptr<LinkObserver> observer);

    // Whether the next gate asks the machine whether it knows "CE". One
    // question per process: machines of one installation are alike, and
    // asking costs a transaction (with all its attempts when nobody answers).
    static bool ProbePending();
    static void SetProbePending(bool pending);

private:
    // One try: purge, send, read the answer, trace both. Answers to other
    // requests (late ones) are traced and skipped within the attempt's time.
    int Attempt(const CommandEntry& entry, const std::string& data, const std::string& frame, int attempt,
                std::string* answerData);
    // An attempt that got no whole answer to its request: drains the line.
    int Unanswered(int result, const CommandEntry& entry);
    // The observer now, or null; the lock is taken only while one is set.
    std::shared_ptr<LinkObserver> CurrentObserver() const;
    void TraceAnswer(std::string_view answer, int result, int attempt, const ClockStamp& receivedAt);
    void ProbeCommandCheck();
    int QueryAvailability(const char* mnemonic);
    // The one-character answer of a "CE" query; false for anything else.
    bool AskAvailability(const char* mnemonic, int* result, std::string* answer);

    // Declared first: the port watches the event's descriptor, so the event
    // must outlive it.
    WakeEvent m_wake;
    std::atomic<bool> m_interrupted{false};
    PortOpenFailure m_openFailure;
    std::unique_ptr<SerialLog> m_log;
    std::unique_ptr<TraceSocket> m_trace;
    bool m_transmissionEnabled = true;
    bool m_commandCheckSupported = false;
    // Whether the port's last attempt got an answer to its request: then
    // nothing of ours is left in the output queue.
    bool m_lastRequestAnswered = false;
    int m_unit = 99;
    std::unique_ptr<SerialPortBase> m_port;
    int m_attempts = 0;
    Sleeper m_sleeper;
    // Read at every attempt, so that a link nobody watches pays one atomic
    // load and no lock; the pointer itself is guarded by the lock.
    std::atomic<bool> m_observed{false};
    mutable std::mutex m_observerLock;
    std::shared_ptr<LinkObserver> m_observer;
};

} // namespace kovrin
