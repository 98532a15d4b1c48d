#pragma once
// The machine's alarm flags and their Italian descriptions.

#include "LinkedObject.h"

#include <boost/python/tuple.hpp>

namespace kovrin_python {

class Alarms : public LinkedObject {
public:
    // Virtual: GetString reads through it, and a script's subclass that
    // redefines Read must be used there too.
    virtual bool Read();
    // Alarms set in the kept record (0 when it reports none).
    int GetNum() const;
    // Reads afresh; (ok, one line per alarm set, in field order). ok is false
    // when the read failed (the text is then empty) or the text would exceed
    // 1024 characters.
    boost::python::tuple GetString();

    const Mixer_Alarms& Kept() const { return alarms_; }

private:
    Mixer_Alarms alarms_;
};

}  // namespace kovrin_python
