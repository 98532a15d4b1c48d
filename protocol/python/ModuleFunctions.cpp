// MixerInit, PortInit and Quit as scripts call them.

#include "ModuleSession.h"
#include "PythonText.h"
#include "Registration.h"

#include <boost/python/args.hpp>
#include <boost/python/def.hpp>

namespace kovrin_python {
namespace {

namespace bp = boost::python;

// TextArgument converts dataDir, None unless the script gives one, to the optional folder
// MixerInit takes.
bool MixerInitScript(int mixerId, const bp::object& dataDir)
{
    return MixerInit(mixerId, TextArgument(dataDir));
}

bool PortInitScript(int port, const bp::object& dataDir)
{
    return PortInit(port, TextArgument(dataDir));
}

}  // namespace

// Both inits first end any earlier session, so objects made before them lose their link; their
// dataDir defaults to None.
void RegisterModuleFunctions()
{
    using bp::arg;
    bp::def("MixerInit", &MixerInitScript, (arg("mixerId"), arg("dataDir") = bp::object()),
            "Opens the module link to the machine mixerId of the machine table.");
    bp::def("PortInit", &PortInitScript, (arg("port"), arg("dataDir") = bp::object()),
            "Opens the module link on COM port `port` at 19200 baud, 8N1.");
    // Quit always returns True, also when no session exists.
    bp::def("Quit", &Quit, "Closes the module link and the tables.");
}

}  // namespace kovrin_python
