// GeneralMessages as scripts see it. GeneralMessagesWrap sends the calls that
// Get and Set make to Read and Write to a script's own versions of them.

#include "GeneralMessages.h"
#include "Overridable.h"
#include "Registration.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

class GeneralMessagesWrap : public Overridable<GeneralMessages> {
public:
    bool Read() override { return CallStep("Read", [this] { return GeneralMessages::Read(); }); }
    bool Write() override { return CallStep("Write", [this] { return GeneralMessages::Write(); }); }
    bool BuiltInRead() { return GeneralMessages::Read(); }
    bool BuiltInWrite() { return GeneralMessages::Write(); }
};

void RegisterGeneralMessages()
{
    boost::python::class_<GeneralMessagesWrap, boost::noncopyable>("GeneralMessages",
        "The machine's four general display messages (index 0 to 3).")
        .def("Read", &GeneralMessages::Read, &GeneralMessagesWrap::BuiltInRead)
        .def("Write", &GeneralMessages::Write, &GeneralMessagesWrap::BuiltInWrite)
        .def("Set", &GeneralMessages::Set)
        .def("Get", &GeneralMessages::Get)
        .def("GetError", &GeneralMessages::GetError);
}

}  // namespace kovrin_python
