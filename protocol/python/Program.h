#pragma once
// One phase of a cycle: read from and written to the machine, or copied from
// and to the phase table.

#include "LinkedObject.h"

#include <boost/python/tuple.hpp>

class CProgramTable;

namespace kovrin_python {

class Program : public LinkedObject {
public:
    bool Read(int sequence, int phase);
    bool Write(int sequence, int phase);
    bool WriteOptions(int sequence, int phase);

    // Table record n (from 1); writing one past the last record appends.
    bool DbRead(int n);
    bool DbWrite(int n, long mixerId, long sequenceId, long phaseId);
    // Table record by key; writing a key not in the table yet appends it.
    bool DbReadByID(long mixerId, long sequenceId, long phaseId);
    bool DbWriteByID(long mixerId, long sequenceId, long phaseId);

    // (phase number, speed, time, ProgramCMD)
    boost::python::tuple Get() const;
    void Set(int speed, unsigned long time, const ProgramCMD& options);

private:
    void CopyFrom(const CProgramTable& record);
    void CopyTo(CProgramTable& record, long mixerId, long sequenceId, long phaseId) const;

    int phase_ = 0;
    int speed_ = 0;
    unsigned long time_ = 0;
    ProgramCMD options_;
};

}  // namespace kovrin_python
