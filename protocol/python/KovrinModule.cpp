// Entry point of the Python module Kovrin (PyInit_Kovrin).

#include "Registration.h"

#include <boost/python/module.hpp>

// Runs when Python imports Kovrin; each Register call in turn adds its enums, records, classes or
// functions to the new module.
BOOST_PYTHON_MODULE(Kovrin)
{
    using namespace kovrin_python;
    RegisterEnums();
    RegisterRecords();
    RegisterMixerCommand();
    RegisterModuleFunctions();
    RegisterLastError();
    RegisterGeneralMessages();
    RegisterAlarms();
    RegisterStatus();
    RegisterSettings();
    RegisterProgram();
    RegisterSequence();
}
