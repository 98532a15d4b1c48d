#include "MixerLink.h"

#include "AnswerReader.h"
#include "CMixerCommand.h"
#include "CommandTable.h"
#include "Frame.h"
#include "KovrinPlatform.h"
#include "SerialLog.h"
#include "platform/CSerialPort.h"
#include "platform/PortEnumeration.h"
#include "platform/TraceSocket.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace kovrin {

namespace {

// True at load; cleared by the first gate of any link in the process.
std::atomic<bool> g_probePending{true};

bool EnvironmentSwitchOn(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && std::strcmp(value, "256") == 0;
}

} // namespace

ClockStamp::ClockStamp() : m_time(std::time(nullptr))
{
}

std::string ClockStamp::Text() const
{
    std::tm local{};
    ::localtime_r(&m_time, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

namespace {

bool IsFirmwareCommand(int index)
{
    return index == START_DOWNLOAD_FW || index == DOWNLOAD_FW;
}

// The events of one attempt for the observer. Without an observer every
// call returns at once: no clock is read and nothing is copied.
class AttemptReport {
public:
    AttemptReport(std::shared_ptr<LinkObserver> observer, const CommandEntry& entry, int attempt, int attempts)
        : m_observer(std::move(observer)), m_entry(entry), m_attempt(attempt), m_attempts(attempts)
    {
    }

    // Called just before the request is written: the round trips count from here.
    void Sending()
    {
        if (m_observer)
            m_sendingAt = std::chrono::steady_clock::now();
    }
    void Sent(std::string_view frame, bool written)
    {
        if (m_observer)
            Emit(written ? LinkEvent::Kind::Sent : LinkEvent::Kind::SendFailed, m_sendingAt, frame, PROT_OK, -1);
    }
    void Received(LinkEvent::Kind kind, std::string_view frame, int result)
    {
        if (!m_observer)
            return;
        const auto now = std::chrono::steady_clock::now();
        const auto roundTrip = std::chrono::duration_cast<std::chrono::microseconds>(now - m_sendingAt);
        Emit(kind, now, frame, result, roundTrip.count());
    }

private:
    void Emit(LinkEvent::Kind kind, std::chrono::steady_clock::time_point time, std::string_view frame, int result,
              std::int64_t roundTrip)
    {
        LinkEvent event;
        event.kind = kind;
        event.time = time;
        event.mnemonic = m_entry.mnemonic;
        event.methodName = m_entry.methodName;
        event.attempt = m_attempt;
        event.attempts = m_attempts;
        event.frame.assign(frame.data(), frame.size());
        event.result = result;
        event.roundTripMicroseconds = roundTrip;
        m_observer->OnLinkEvent(event);
    }

    const std::shared_ptr<LinkObserver> m_observer;
    const CommandEntry& m_entry;
    const int m_attempt;
    const int m_attempts;
    std::chrono::steady_clock::time_point m_sendingAt;
};

} // namespace

bool MixerLink::ProbePending()
{
    return g_probePending.load();
}

void MixerLink::SetProbePending(bool pending)
{
    g_probePending.store(pending);
}

MixerLink::MixerLink()
    : m_trace(std::make_unique<TraceSocket>(TraceSocketPath())),
      m_transmissionEnabled(!EnvironmentSwitchOn("MIXDEBUG"))
{
    if (EnvironmentSwitchOn("MIXLOG")) {
        auto log = std::make_unique<SerialLog>(StateDirectory() + "/" + SerialLog::kFileName);
        if (log->IsOpen())
            m_log = std::move(log);
    }
}

MixerLink::~MixerLink() = default;

bool MixerLink::Open(int port, int baudRate, int parity, int dataBits, int stopBits, int flowControl,
                     int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts)
{
    // Release the old port first: reopening the same COM number must not
    // collide with our own exclusive lock.
    Close();
    const std::string portPath = PortDevicePath(port);
    m_openFailure = PortOpenFailure();
    m_openFailure.portPath = portPath;
    m_openFailure.devicePath = portPath.empty() ? std::string() : LinkTarget(portPath);
    auto serial = std::make_unique<CSerialPort>("COM" + std::to_string(port), portPath, m_wake.Descriptor());
    if (!serial->IsValid()) {
        m_openFailure.systemError = serial->OpenError();
        m_openFailure.problem = OpenProblemOfError(serial->OpenError());
        return false;
    }
    m_port = std::move(serial);
    if (!Configure(baudRate, parity, dataBits, stopBits, flowControl, readTotalMultiplier, readTotalConstant,
                   readInterval, attempts)) {
        m_openFailure.problem = PortOpenProblem::SettingsRefused;
        return false;
    }
    return true;
}

bool MixerLink::Configure(int baudRate, int parity, int dataBits, int stopBits, int flowControl,
                          int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts)
{
    if (!m_port)
        return false;
    // XON/XOFF limits and characters are those of the machine's firmware
    // (DC1 and DC3); the write limit is generous for the longest frame even
    // at 1200 baud.
    if (m_port->SetBaudRate(baudRate) == 0 || m_port->SetParityDataStop(parity, dataBits, stopBits) == 0 ||
        m_port->SetFlowControl(flowControl, 100, 100, 17, 19) == 0 ||
        m_port->SetReadTimeouts(readInterval, readTotalMultiplier, readTotalConstant) == 0 ||
        m_port->SetWriteTimeouts(0, 5000) == 0)
        return false;
    m_attempts = attempts;
    return m_port->IsValid();
}

void MixerLink::Close()
{
    m_port.reset();
    m_lastRequestAnswered = false;
}

void MixerLink::AttachPort(std::unique_ptr<SerialPortBase> port)
{
    m_port = std::move(port);
    m_lastRequestAnswered = false;
}

bool MixerLink::SetUnit(int unit)
{
    if (unit < 0 || unit > 99)
        return false;
    m_unit = unit;
    return true;
}

void MixerLink::SetObserver(std::shared_ptr<LinkObserver> observer)
{
    std::lock_guard<std::mutex> lock(m_observerLock);
    m_observed.store(observer != nullptr, std::memory_order_release);
    m_observer = std::move(observer);
}

std::shared_ptr<LinkObserver> MixerLink::CurrentObserver() const
{
    if (!m_observed.load(std::memory_order_acquire))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_observerLock);
    return m_observer;
}

bool MixerLink::TraceEnabled() const
{
    return m_trace->Enabled();
}

void MixerLink::Trace(const std::string& text)
{
    m_trace->Send(text);
}

bool MixerLink::Sleep(std::chrono::milliseconds duration)
{
    if (Interrupted())
        return false;
    if (m_sleeper)
        m_sleeper(duration);
    else
        m_wake.WaitFor(duration);
    return !Interrupted();
}

void MixerLink::Interrupt(bool on)
{
    // Flag first, then the event: a wait that the event ends finds the flag
    // set. Lowering goes the other way round for the same reason.
    if (on) {
        m_interrupted.store(true);
        m_wake.Raise();
    } else {
        m_wake.Lower();
        m_interrupted.store(false);
    }
}

int MixerLink::Transact(int index, const std::string& data, std::string* answerData)
{
    answerData->clear();
    if (!m_port)
        return PROT_NO_REPONSE;
    const CommandEntry& entry = CommandAt(index);
    const std::string frame = BuildRequest(m_unit, entry.mnemonic, data);
    if (!m_transmissionEnabled)
        return PROT_OK;
    // Zero attempts would send nothing and leave no answer to report: that
    // is a wrong setting of the link, not a success.
    if (m_attempts <= 0)
        return PROT_PARAMETER_ERROR;

    int result = PROT_NO_REPONSE;
    for (int attempt = 1; attempt <= m_attempts; ++attempt) {
        if (Interrupted())
            return PROT_INTERRUPTED;
        result = Attempt(entry, data, frame, attempt, answerData);
        if (result == PROT_OK || result == PROT_INTERRUPTED)
            break;
    }
    return result;
}

int MixerLink::Attempt(const CommandEntry& entry, const std::string& data, const std::string& frame, int attempt,
                       std::string* answerData)
{
    answerData->clear();
    // Whatever a previous late or chattering answer left on the line would
    // otherwise be read first. The output queue can hold something only when
    // the last request went unanswered (an answer proves that all of it went
    // out, and nothing else is written here); clearing it costs more than
    // the input (on a pseudo-terminal it reaches into the other side), so it
    // is cleared only then. Both queues in one call otherwise: the same as
    // clearing them one after the other.
    m_port->PurgeComm(m_lastRequestAnswered ? PURGE_RXCLEAR : PURGE_TXCLEAR | PURGE_RXCLEAR);
    m_lastRequestAnswered = false;
    AttemptReport report(CurrentObserver(), entry, attempt, m_attempts);
    const ClockStamp sentAt;
    report.Sending();
    const int written = m_port->Write(frame.data(), static_cast<int>(frame.size()));
    report.Sent(frame, written > 0);
    if (m_log)
        m_log->Transmitted(sentAt.Text(), std::string_view(frame.data(), frame.size() - 1), entry.methodName);
    if (TraceEnabled())
        Trace("\n" + sentAt.Text() + " ----> TX[" + std::to_string(attempt) + "] WriteCommand: " + entry.methodName +
              " (" + entry.mnemonic + ") " + frame);
    if (written <= 0)
        Trace("\t**Trasmission FAIL!**");

    const ClockStamp receivedAt;
    AnswerReader reader(*m_port, entry.answerLength, m_interrupted);
    bool skippedOthers = false;
    for (;;) {
        const AnswerReader::Outcome outcome = reader.Next();
        if (m_port->HasPendingError())
            m_port->ClearCommError(nullptr, nullptr);
        switch (outcome) {
        case AnswerReader::Outcome::Interrupted:
            report.Received(LinkEvent::Kind::Interrupted, {}, PROT_INTERRUPTED);
            return PROT_INTERRUPTED;
        case AnswerReader::Outcome::Nothing:
        case AnswerReader::Outcome::DeviceError:
            // After answers to other requests: the machine was heard, only
            // not about this one (they are traced already).
            if (skippedOthers) {
                report.Received(LinkEvent::Kind::NoAnswer, {}, PROT_UNKNOWN_COMMAND_ERROR);
                return Unanswered(PROT_UNKNOWN_COMMAND_ERROR, entry);
            }
            report.Received(LinkEvent::Kind::NoAnswer, {}, PROT_NO_REPONSE);
            if (m_log)
                m_log->Received(receivedAt.Text(), "No response error!\n");
            Trace("\tNo response error!\n\n");
            return Unanswered(PROT_NO_REPONSE, entry);
        case AnswerReader::Outcome::Incomplete:
            // Not as long as this command's answer must be: its fields cannot
            // be trusted to stand where they should.
            report.Received(LinkEvent::Kind::Incomplete, reader.Text(), PROT_ANSWER_LENGTH_ERROR);
            TraceAnswer(reader.Text(), PROT_ANSWER_LENGTH_ERROR, attempt, receivedAt);
            return Unanswered(PROT_ANSWER_LENGTH_ERROR, entry);
        case AnswerReader::Outcome::Frame:
            break;
        }
        // A late answer to an earlier request (one that timed out) must not
        // be taken for this one's: its slot, phase or text belong elsewhere.
        if (!AnswersRequest(reader.Text(), entry, data)) {
            report.Received(LinkEvent::Kind::OtherAnswer, reader.Text(), PROT_UNKNOWN_COMMAND_ERROR);
            TraceAnswer(reader.Text(), PROT_UNKNOWN_COMMAND_ERROR, attempt, receivedAt);
            skippedOthers = true;
            continue;
        }
        const int result = ParseAnswer(reader.Text(), entry, answerData);
        m_lastRequestAnswered = true;
        report.Received(LinkEvent::Kind::Answer, reader.Text(), result);
        TraceAnswer(reader.Text(), result, attempt, receivedAt);
        return result;
    }
}

int MixerLink::Unanswered(int result, const CommandEntry& entry)
{
    // What failed may still be arriving (the rest of a cut answer or of
    // noise, a late answer, paid out by a slow line), and the purge before
    // the next request drops only what is there already. Let it come and
    // drop it now, before the retry or, after the last attempt, before the
    // next command. A whole answer to this request (a refusal too) leaves
    // nothing behind and costs no such wait.
    DrainLine(*m_port, entry.answerLength, m_interrupted);
    return result;
}

void MixerLink::TraceAnswer(std::string_view answer, int result, int attempt, const ClockStamp& receivedAt)
{
    if (m_log)
        m_log->Received(receivedAt.Text(), answer);
    if (TraceEnabled())
        Trace("\nAnswer: " + std::string(answer) + " " +
              (result == PROT_OK ? std::string("SUCCESS!") : "FAIL! Error code = " + std::to_string(result)) +
              " <---- RX[" + std::to_string(attempt) + "] " + receivedAt.Text() + "\n");
}

bool MixerLink::AskAvailability(const char* mnemonic, int* result, std::string* answer)
{
    // The answer to "CE" must carry exactly one character. Only an answer
    // of the table's length ending as answers do is taken, so a longer one
    // (two characters, say) leaves the data part empty, as no answer does.
    *result = Transact(COMMAND_ENABLED, mnemonic, answer);
    return answer->size() == 1;
}

void MixerLink::ProbeCommandCheck()
{
    int result = PROT_NO_REPONSE;
    std::string answer;
    const bool oneCharacter = AskAvailability("CE", &result, &answer);
    // An interrupted probe asked nobody: the next command asks again.
    if (result == PROT_INTERRUPTED)
        return;
    SetProbePending(false);
    if (oneCharacter && result == PROT_OK && answer == "1")
        m_commandCheckSupported = true;
    if (!m_commandCheckSupported) {
        if (m_log)
            m_log->Received(ClockStamp().Text(), "\nisCommandEnabled command (CE) not supported!\n");
        Trace("isCommandEnabled command (CE) not supported!");
    }
}

int MixerLink::QueryAvailability(const char* mnemonic)
{
    int result = PROT_NO_REPONSE;
    std::string answer;
    // Also when the query got no answer at all: the command is not risked
    // on a machine that could not say whether it knows it. A stop from
    // outside is no answer about the machine and keeps its own code.
    if (!AskAvailability(mnemonic, &result, &answer))
        return result == PROT_INTERRUPTED ? PROT_INTERRUPTED : PROT_PARAMETER_ERROR;
    if (result != PROT_OK)
        return result;
    if (answer != "1") {
        Trace(std::string("Command \"") + mnemonic + "\" not available!\n\n");
        return PROT_CMD_UNSUPPORTED;
    }
    return PROT_OK;
}

int MixerLink::RunCommand(int index, const std::string& data, std::string* answerData)
{
    answerData->clear();
    // Without a port nothing can be asked; the probe is left to the first
    // link that can ask it.
    if (!m_port)
        return PROT_NO_REPONSE;
    // The firmware commands bypass the gate: in download mode the machine
    // runs its boot loader, which knows nothing but "Wi" and "WI".
    if (Interrupted())
        return PROT_INTERRUPTED;
    if (!IsFirmwareCommand(index)) {
        if (ProbePending())
            ProbeCommandCheck();
        if (m_commandCheckSupported) {
            const int available = QueryAvailability(CommandAt(index).mnemonic);
            if (available != PROT_OK)
                return available;
        }
    }
    return Transact(index, data, answerData);
}

int MixerLink::Run(int index, const std::string& data, AnswerFields* fields)
{
    std::string answer;
    const int result = RunCommand(index, data, &answer);
    *fields = AnswerFields(std::move(answer));
    return result;
}

} // namespace kovrin
