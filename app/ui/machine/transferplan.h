#pragma once

#include "machine.h"

#include <QString>

#include <deque>
#include <memory>

// What one click of the send and receive window does, stage by stage. A send
// may be preceded by a receive that keeps what it will overwrite (the
// backup) and followed by one that reads back what it wrote (the verify);
// "Compare with the machine" is a receive that only compares. Each stage is
// one transfer of the window's task; the window starts the next when the
// previous has ended well.
struct TransferPlan
{
    enum class Stage { Receive, Backup, Send, TemporarySend, Verify, Compare };

    std::deque<Stage> stages;
    // The copy the send stage sends, and what it sent, for the verify.
    std::unique_ptr<Machine> toSend;
    std::unique_ptr<Machine> sent;
    bool withCalibration = false;
    quint32 temporaryCycle = 0;
    // Where the backup stage kept the machine; empty without one.
    QString backupPath;

    bool Active() const { return !stages.empty(); }
    Stage Current() const { return stages.front(); }
    bool IsReceive() const
    {
        const Stage stage = Current();
        return stage != Stage::Send && stage != Stage::TemporarySend;
    }
};
