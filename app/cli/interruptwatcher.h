#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns Ctrl+C (SIGINT) and SIGTERM into a Qt signal on the main thread, so
// that a transfer ends after the exchange in progress instead of cutting a
// frame in half. The signal handler only writes a byte into a pipe.
class InterruptWatcher : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject* parent = nullptr);
    ~InterruptWatcher() override;

    bool WasInterrupted() const { return interrupted; }

signals:
    void Interrupted();

private:
    void OnReadable();

    int pipeFds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    bool interrupted = false;
};
