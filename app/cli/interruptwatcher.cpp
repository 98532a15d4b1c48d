#include "interruptwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the signal handler: only async-signal-safe calls there.
volatile std::sig_atomic_t writeFd = -1;

// The first interrupt asks for a clean end; a second one, when an exchange
// hangs, ends the process the usual way.
extern "C" void OnSignal(int signalNumber)
{
    std::signal(signalNumber, SIG_DFL);
    if (writeFd >= 0) {
        const char byte = char(signalNumber);
        [[maybe_unused]] const ssize_t written = ::write(writeFd, &byte, 1);
    }
}

}  // namespace

InterruptWatcher::InterruptWatcher(QObject* parent)
    : QObject(parent)
{
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // without the pipe the signals keep their default action
    writeFd = pipeFds[1];
    notifier = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &InterruptWatcher::OnReadable);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

InterruptWatcher::~InterruptWatcher()
{
    if (pipeFds[0] < 0)
        return;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    writeFd = -1;
    notifier.reset();
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

void InterruptWatcher::OnReadable()
{
    const bool first = signalNumber == 0;
    char bytes[16];
    while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
        if (signalNumber == 0)
            signalNumber = bytes[0];
    }
    if (first && signalNumber != 0)
        emit Interrupted();
}

QString InterruptWatcher::SignalName() const
{
    return signalNumber == SIGINT ? QStringLiteral("Ctrl+C (SIGINT)") : QStringLiteral("SIGTERM");
}
