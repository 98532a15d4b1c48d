#ifndef LOGCOUNTER_H
#define LOGCOUNTER_H

#include "modellog.h"

// Counts the log records the model writes while it lives. The model's log
// sink is global: the destructor puts the default back however the test
// ends, so that no later test writes to a counter that is gone.
class LogCounter
{
public:
    LogCounter()
    {
        ModelLog::SetSink([this](const char*, int, const char*) { ++m_records; });
    }
    ~LogCounter() { ModelLog::SetSink({}); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    int Records() const { return m_records; }

private:
    int m_records = 0;
};

#endif // LOGCOUNTER_H
