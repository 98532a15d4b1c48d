#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns Ctrl+C (SIGINT) and SIGTERM into a Qt signal on the main thread, so
// that a command can end its work cleanly: stop the exchange waiting on the
// line, leave the port, and say what state the machine or the file is in.
// The signal handler only writes the signal's number into a pipe.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject* parent = nullptr);
    ~InterruptWatcher() override;

    bool WasInterrupted() const { return signalNumber != 0; }
    // The signal that came first (SIGINT or SIGTERM), 0 before any.
    int SignalNumber() const { return signalNumber; }
    // How the user sees it: "Ctrl+C (SIGINT)" or "SIGTERM".
    QString SignalName() const;

signals:
    void Interrupted();

private:
    void OnReadable();

    int pipeFds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    int signalNumber = 0;
};
