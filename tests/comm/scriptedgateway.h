/*
 * Stands in for the port gateway: an open succeeds or fails as openSucceeds says, a close always
 * succeeds, and demo mode and the error text are whatever the test sets. Each open, close,
 * interrupt and resume is appended to a call list under the mutex, since the communication thread
 * calls in while the test reads Calls.
 */
#pragma once

#include "portgateway.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>

// A port gateway whose answers the test decides; it records every open,
// close and interrupt it is asked for.
class ScriptedGateway : public PortGateway
{
public:
    std::atomic<bool> openSucceeds{true};
    std::atomic<bool> demo{false};

    bool OpenPort(const Machine*, bool open) override
    {
        QMutexLocker locker(&lock);
        calls << (open ? QStringLiteral("open") : QStringLiteral("close"));
        return open ? openSucceeds.load() : true;
    }
    bool DemoMode() const override { return demo; }
    void Interrupt(bool on) override
    {
        QMutexLocker locker(&lock);
        calls << (on ? QStringLiteral("interrupt") : QStringLiteral("resume"));
    }
    QString ErrorText() const override
    {
        QMutexLocker locker(&lock);
        return error;
    }

    void SetErrorText(const QString& text)
    {
        QMutexLocker locker(&lock);
        error = text;
    }
    QStringList Calls() const
    {
        QMutexLocker locker(&lock);
        return calls;
    }

private:
    mutable QMutex lock;
    QString error;
    QStringList calls;
};
