#pragma once
// The machine's status flags, the cycle in execution and the motor speed,
// as of the last Read().

#include "LinkedObject.h"

#include <boost/python/tuple.hpp>

namespace kovrin_python {

class Status : public LinkedObject {
public:
    Status();

    // Status word, cycle in execution, speed; stops at the first failure.
    bool Read();

    // Flags of the last Read(); all false when it failed, so that a stale
    // status never passes for the machine's present one.
    bool IsCycling() const { return Flag(&Machine_Status::Cycling); }
    bool IsRepositioning() const { return Flag(&Machine_Status::Repositioning); }
    bool IsStableState() const { return ReadSucceeded() && !status_.Not_Stable; }
    bool IsEmergency() const { return ReadSucceeded() && !status_.Not_Emergency; }
    bool IsDoorClosed() const { return Flag(&Machine_Status::Door_Closed); }
    bool IsClamping() const { return Flag(&Machine_Status::Plate_Closing); }
    bool IsDeclamping() const { return Flag(&Machine_Status::Plate_Opening); }

    // (cycle, phase, time, speed); the speed is negative unless the motor
    // turns clockwise.
    boost::python::tuple SeqInExecution() const;

private:
    bool ReadSucceeded() const { return LastResult() == 0; }
    bool Flag(bool Machine_Status::*field) const { return ReadSucceeded() && status_.*field; }

    Machine_Status status_;
    int cycle_ = 0;
    int phase_ = 0;
    long time_ = 0;
    long rpm_ = 0;
};

}  // namespace kovrin_python
