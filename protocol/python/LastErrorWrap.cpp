// LastError as scripts see it; LastErrorWrap lets a script subclass it.

#include "LastError.h"
#include "Overridable.h"
#include "Registration.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

// None of LastError's methods builds on another, so there is nothing to
// redirect; the wrapper still makes the class subclassable like the others.
class LastErrorWrap : public Overridable<LastError> {
};

void RegisterLastError()
{
    boost::python::class_<LastErrorWrap, boost::noncopyable>("LastError",
        "A result code kept by the script: GetError() gives (code, text).")
        .def("SetErrorCode", &LastError::SetErrorCode)
        .def("GetError", &LastError::GetError)
        .def("BoolSuccess", &LastError::BoolSuccess)
        .def("BoolError", &LastError::BoolError);
}

}  // namespace kovrin_python
