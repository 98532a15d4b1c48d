/*
 * Each Read method sends one or more link commands and stores their answers in kept_. Each Get
 * method calls its Read method, which may be a script's version, then packs kept_ into a tuple
 * whose first item says whether the read succeeded. After a failed read, Values supplies a default
 * Kept, so the tuple holds zeros instead of a mix of new and old values.
 */
#include "Settings.h"

#include "MachineText.h"
#include "PythonText.h"

#include <boost/python/list.hpp>

#include <string>

namespace kovrin_python {

namespace bp = boost::python;

const Settings::Kept& Settings::Values(bool ok) const
{
    // The default Kept lives for the whole program, so the returned reference stays valid.
    static const Kept zero;
    return ok ? kept_ : zero;
}

bool Settings::ReadVersion()
{
    const auto session = Session();
    if (!session)
        return false;
    CMixerCommand& link = session->Link();
    // The library version is taken before the machine read and is kept even when that read fails.
    kept_.libraryVersion = link.ReadDLLVersion();
    auto& v = kept_.version;
    // The letter comes between the third and fourth numbers in the call, matching its place in the
    // GetVersion tuple.
    return Record(link.ReadVersion(&v[0], &v[1], &v[2], &kept_.versionLetter, &v[3], &v[4]));
}

bool Settings::ReadOptions()
{
    const auto session = Session();
    if (!session)
        return false;
    return Record(session->Link().ReadOptionMachine(&kept_.options, &kept_.language, &kept_.decimalValue));
}

bool Settings::ReadSettings()
{
    const auto session = Session();
    if (!session)
        return false;
    auto& r = kept_.readings;
    return Record(session->Link().ReadStatusPhisicsMachine(&kept_.reading0, &r[0], &r[1], &r[2], &r[3],
                                                           &kept_.inputs, &kept_.outputs));
}

bool Settings::ReadExtraSettings()
{
    const auto session = Session();
    if (!session)
        return false;
    CMixerCommand& link = session->Link();
    auto& c = kept_.counters;
    auto& p = kept_.encoderParameters;
    // && stops at the first failed command, so later commands are not sent.
    return Record(link.ReadNumberCycle(&c[0], &c[1], &c[2])) && Record(link.ReadEncoder(&kept_.encoderCount))
        && Record(link.ReadEncoderParameters(&p[0], &p[1], &p[2], &p[3]));
}

bool Settings::ReadClampingForce()
{
    const auto session = Session();
    if (!session)
        return false;
    for (std::size_t i = 0; i < kForceLines.size(); ++i) {
        auto& v = kept_.lineValues[i];
        if (!Record(session->Link().ReadLine(kForceLines[i], &v[0], &v[1], &v[2], &v[3])))
            return false;
    }
    return true;
}

bp::tuple Settings::GetVersion()
{
    const bool ok = ReadVersion();
    const Kept& k = Values(ok);
    // A zero letter gives an empty string; any other letter is converted from the machine's 8-bit
    // form.
    const std::string letter = k.versionLetter != 0 ? MachineToUtf8(std::string(1, k.versionLetter)) : "";
    return bp::make_tuple(ok, k.version[0], k.version[1], k.version[2], ToPython(letter), k.version[3], k.version[4],
                          k.libraryVersion);
}

bp::tuple Settings::GetOptions()
{
    const bool ok = ReadOptions();
    const Kept& k = Values(ok);
    return bp::make_tuple(ok, k.options, k.language, k.decimalValue);
}

bp::tuple Settings::GetSettings()
{
    const bool ok = ReadSettings();
    const Kept& k = Values(ok);
    return bp::make_tuple(ok, k.reading0, k.readings[0], k.readings[1], k.readings[2], k.readings[3], k.inputs,
                          k.outputs);
}

bp::tuple Settings::GetExtraSettings()
{
    const bool ok = ReadExtraSettings();
    const Kept& k = Values(ok);
    const auto& p = k.encoderParameters;
    return bp::make_tuple(ok, k.counters[0], k.counters[1], k.counters[2], k.encoderCount, p[0], p[1], p[2], p[3]);
}

bp::tuple Settings::GetClampingForce()
{
    const bool ok = ReadClampingForce();
    const Kept& k = Values(ok);
    bp::list lines;
    for (const int line : kForceLines)
        lines.append(line);
    bp::list byValue[4];
    for (const auto& values : k.lineValues)
        for (std::size_t i = 0; i < values.size(); ++i)
            byValue[i].append(values[i]);
    return bp::make_tuple(ok, lines, byValue[0], byValue[1], byValue[2], byValue[3]);
}

}  // namespace kovrin_python
