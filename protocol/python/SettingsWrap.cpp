// Settings as scripts see it. SettingsWrap sends the reads that the Get
// methods make to a script's own Read methods.

#include "Overridable.h"
#include "Registration.h"
#include "Settings.h"

#include <boost/python/class.hpp>

namespace kovrin_python {

// Each Read override passes CallStep the step's name and a lambda for the built-in read; the
// lambda names Settings:: explicitly, so it runs the base read and not this override again.
class SettingsWrap : public Overridable<Settings> {
public:
    bool ReadVersion() override { return CallStep("ReadVersion", [this] { return Settings::ReadVersion(); }); }
    bool ReadOptions() override { return CallStep("ReadOptions", [this] { return Settings::ReadOptions(); }); }
    bool ReadSettings() override { return CallStep("ReadSettings", [this] { return Settings::ReadSettings(); }); }
    bool ReadExtraSettings() override
    {
        return CallStep("ReadExtraSettings", [this] { return Settings::ReadExtraSettings(); });
    }
    bool ReadClampingForce() override
    {
        return CallStep("ReadClampingForce", [this] { return Settings::ReadClampingForce(); });
    }

    // These call the Settings versions by qualified name, bypassing virtual dispatch. Python gets
    // them as each Read's default, so a script subclass that does not define a Read, or calls the
    // base one, runs the built-in read instead of recursing into itself.
    bool BuiltInReadVersion() { return Settings::ReadVersion(); }
    bool BuiltInReadOptions() { return Settings::ReadOptions(); }
    bool BuiltInReadSettings() { return Settings::ReadSettings(); }
    bool BuiltInReadExtraSettings() { return Settings::ReadExtraSettings(); }
    bool BuiltInReadClampingForce() { return Settings::ReadClampingForce(); }
};

void RegisterSettings()
{
    // Each Read is registered with both the virtual method and its BuiltIn default, the form
    // Boost.Python needs for a method a script may override; the Get methods and GetError are
    // bound to Settings alone.
    boost::python::class_<SettingsWrap, boost::noncopyable>("Settings",
        "The machine's version, options, pins, counters, encoder and clamping-force lines.")
        .def("ReadVersion", &Settings::ReadVersion, &SettingsWrap::BuiltInReadVersion)
        .def("ReadOptions", &Settings::ReadOptions, &SettingsWrap::BuiltInReadOptions)
        .def("ReadSettings", &Settings::ReadSettings, &SettingsWrap::BuiltInReadSettings)
        .def("ReadExtraSettings", &Settings::ReadExtraSettings, &SettingsWrap::BuiltInReadExtraSettings)
        .def("ReadClampingForce", &Settings::ReadClampingForce, &SettingsWrap::BuiltInReadClampingForce)
        .def("GetVersion", &Settings::GetVersion)
        .def("GetOptions", &Settings::GetOptions)
        .def("GetSettings", &Settings::GetSettings)
        .def("GetExtraSettings", &Settings::GetExtraSettings)
        .def("GetClampingForce", &Settings::GetClampingForce)
        .def("GetError", &Settings::GetError);
}

}  // namespace kovrin_python
