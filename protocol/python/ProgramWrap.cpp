// Program as scripts see it; ProgramWrap lets a script subclass it.

#include "Overridable.h"
#include "Program.h"
#include "Registration.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

// Each method of Program is one step of its own, so there is nothing to
// redirect.
class ProgramWrap : public Overridable<Program> {
};

void RegisterProgram()
{
    boost::python::class_<ProgramWrap, boost::noncopyable>("Program",
        "One phase of a cycle, exchanged with the machine and the phase table.")
        .def("Read", &Program::Read)
        .def("Write", &Program::Write)
        .def("WriteOptions", &Program::WriteOptions)
        .def("DbRead", &Program::DbRead)
        .def("DbWrite", &Program::DbWrite)
        .def("DbReadByID", &Program::DbReadByID)
        .def("DbWriteByID", &Program::DbWriteByID)
        .def("Get", &Program::Get)
        .def("Set", &Program::Set)
        .def("GetError", &Program::GetError);
}

}  // namespace kovrin_python
