// Sequence as scripts see it; SequenceWrap lets a script subclass it.

#include "Overridable.h"
#include "Registration.h"
#include "Sequence.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

// Each method of Sequence is one step of its own, so there is nothing to
// redirect.
class SequenceWrap : public Overridable<Sequence> {
};

void RegisterSequence()
{
    boost::python::class_<SequenceWrap, boost::noncopyable>("Sequence",
        "One cycle with its two messages, exchanged with the machine and the cycle table.")
        .def("Read", &Sequence::Read)
        .def("Write", &Sequence::Write)
        .def("DbRead", &Sequence::DbRead)
        .def("DbWrite", &Sequence::DbWrite)
        .def("DbReadByID", &Sequence::DbReadByID)
        .def("DbWriteByID", &Sequence::DbWriteByID)
        .def("Start", &Sequence::Start)
        .def("Stop", &Sequence::Stop)
        .def("Get", &Sequence::Get)
        .def("Set", &Sequence::Set)
        .def("GetError", &Sequence::GetError);
}

}  // namespace kovrin_python
