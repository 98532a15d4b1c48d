// Alarms as scripts see it. AlarmsWrap sends the read that GetString makes to
// a script's own Read.

#include "Alarms.h"
#include "Overridable.h"
#include "Registration.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

class AlarmsWrap : public Overridable<Alarms> {
public:
    bool Read() override { return CallStep("Read", [this] { return Alarms::Read(); }); }
    bool BuiltInRead() { return Alarms::Read(); }
};

void RegisterAlarms()
{
    boost::python::class_<AlarmsWrap, boost::noncopyable>("Alarms",
        "The machine's alarm flags; GetString() describes the alarms set, one line each.")
        .def("Read", &Alarms::Read, &AlarmsWrap::BuiltInRead)
        .def("GetNum", &Alarms::GetNum)
        .def("GetString", &Alarms::GetString)
        .def("GetError", &Alarms::GetError);
}

}  // namespace kovrin_python
