#pragma once
// One cycle: read from and written to the machine with its two messages,
// copied from and to the cycle table, started and stopped.

#include "LinkedObject.h"

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <string>

class CSequenceTable;

namespace kovrin_python {

class Sequence : public LinkedObject {
public:
    bool Read(int sequence);
    bool Write(int sequence);

    // Table record n (from 1); writing one past the last record appends.
    bool DbRead(int n);
    bool DbWrite(int n, long mixerId, long sequenceId);
    // Table record by key; writing a key not in the table yet appends it.
    bool DbReadByID(long mixerId, long sequenceId);
    bool DbWriteByID(long mixerId, long sequenceId);

    bool Start(int sequence);
    // immediate: stop at once ("AT"); otherwise the ordinary stop ("AS").
    bool Stop(bool immediate);

    // (sequence number, speed, agitation time, acceleration time, clamping
    // force, message 1, message 2, SequenceCMD)
    boost::python::tuple Get() const;
    // The values in the order Get() gives them, without the sequence number.
    // A message is a str, or None to keep the one held. False, with nothing
    // stored, when a message does not fit 24 characters the machine can show.
    bool Set(int speed, unsigned long agitationTime, int accelerationTime, int clampingForce,
             const boost::python::object& message1, const boost::python::object& message2,
             const SequenceCMD& options);

private:
    void CopyFrom(const CSequenceTable& record);
    // False when a message has no 8-bit form for the table.
    bool CopyTo(CSequenceTable& record, long mixerId, long sequenceId) const;

    int sequence_ = 0;
    int speed_ = 0;
    int accelerationTime_ = 0;
    int clampingForce_ = 0;
    unsigned long agitationTime_ = 0;
    SequenceCMD options_;
    std::string message1_ = "Undefined";  // UTF-8
    std::string message2_ = "Undefined";
};

}  // namespace kovrin_python
