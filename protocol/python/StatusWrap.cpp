// Status as scripts see it; StatusWrap lets a script subclass it.

#include "Overridable.h"
#include "Registration.h"
#include "Status.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

// The flag queries answer from the kept status and call no other method, so
// there is nothing to redirect.
class StatusWrap : public Overridable<Status> {
};

void RegisterStatus()
{
    boost::python::class_<StatusWrap, boost::noncopyable>("Status",
        "The machine's status flags, the cycle in execution and the motor speed, as of the last Read().")
        .def("Read", &Status::Read)
        .def("IsCycling", &Status::IsCycling)
        .def("IsRepositioning", &Status::IsRepositioning)
        .def("IsStableState", &Status::IsStableState)
        .def("IsEmergency", &Status::IsEmergency)
        .def("IsDoorClosed", &Status::IsDoorClosed)
        .def("IsClamping", &Status::IsClamping)
        .def("IsDeclamping", &Status::IsDeclamping)
        .def("SeqInExecution", &Status::SeqInExecution)
        .def("GetError", &Status::GetError);
}

}  // namespace kovrin_python
