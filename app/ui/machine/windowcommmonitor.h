#pragma once

#include "common/dialogex.h"

#include "LinkObserver.h"

#include <QTimer>

#include <chrono>
#include <cstddef>
#include <memory>

class CommMonitorModel;
class CThreadComm;
class QSortFilterProxyModel;

namespace Ui {
class CWindowCommMonitor;
}

// "Communication monitor": every frame the program exchanges with the
// machine, as it happens, one line per request written and per answer read
// (or time-out), with the command, the result and the round trip; retries
// and failed receives stand out in bold on colour and say why in the Note
// column.
//
// The link calls its observer on the communication thread in the middle of
// an exchange, so the window never lets it wait: the observer is a
// LinkEventQueue that only copies each event, and tells the window once per
// batch through a queued call; the window takes the batch on its own thread
// a moment later (CollectTime), so that a busy line costs one notice per
// batch rather than one per frame. While the window is hidden it does not
// watch at all.
//
// At most MaxLines lines are kept; beyond, the oldest go. While paused, the
// lines that come are dropped, and counted below the table; so are any the
// queue had to drop because the window could not keep up.
class CWindowCommMonitor : public CDialogEx
{
    Q_OBJECT

public:
    static constexpr std::size_t MaxLines = 10000;
    // How long the events of a batch are left to gather: short enough to
    // look immediate.
    static constexpr std::chrono::milliseconds CollectTime{30};

    CWindowCommMonitor(CThreadComm& thread, QWidget* parent = nullptr);
    ~CWindowCommMonitor() override;

    const CommMonitorModel& Lines() const { return *model; }
    // The lines the filter lets through, as the table shows them and Save
    // writes them.
    QStringList ShownTexts() const;
    // Writes ShownTexts() to path through a replacement, so that a failed
    // save leaves an earlier file as it was; empty on success, else why.
    QString SaveShown(const QString& path) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void RetranslateTexts() override;

private:
    void SizeColumns();
    void Watch(bool on);
    // Takes what the queue holds onto the table (or counts it while paused).
    void TakeEvents();
    void OfferFilter(const kovrin::LinkEvent& event);
    void ApplyFilter();
    void TogglePause();
    void ClearLines();
    void AskAndSave();
    void ShowPauseButton();
    void ShowCounts();

    std::unique_ptr<Ui::CWindowCommMonitor> ui;
    CThreadComm& thread;
    const std::shared_ptr<kovrin::LinkEventQueue> queue;
    // Kept from one batch to the next: the queue reuses its storage.
    kovrin::LinkEventQueue::Batch batch;
    QTimer collectTimer;
    CommMonitorModel* model = nullptr;         // owned by this window (QObject child)
    QSortFilterProxyModel* filter = nullptr;   // owned by this window (QObject child)
    const std::chrono::steady_clock::time_point origin;
    bool watching = false;
    bool paused = false;
    std::size_t notShown = 0; // lines dropped while paused
    std::size_t lost = 0;     // events the queue dropped
};
