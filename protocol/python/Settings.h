#pragma once
// The machine's configuration readings. Each Read method makes its commands
// and keeps what they returned; its Get method reads again and returns the
// values, all 0 when the read failed.

#include "LinkedObject.h"

#include <boost/python/tuple.hpp>

#include <array>

namespace kovrin_python {

class Settings : public LinkedObject {
public:
    // The reads are virtual: each Get method reads through its Read method,
    // and a script's subclass that redefines one must be used there too.
    virtual bool ReadVersion();        // library version, then the machine's version
    virtual bool ReadOptions();        // optional functions, language, decimal value
    virtual bool ReadSettings();       // input and output pins, five readings
    virtual bool ReadExtraSettings();  // cycle counters, encoder count and parameters
    virtual bool ReadClampingForce();  // parameter lines 0, 1 and 4

    // (ok, version1, version2, version3, letter, version4, version5, library version)
    boost::python::tuple GetVersion();
    // (ok, Mixer_Options, language, decimal value)
    boost::python::tuple GetOptions();
    // (ok, reading0 .. reading4, PhisicalJ_In, PhisicalJ_Out)
    boost::python::tuple GetSettings();
    // (ok, counter1, counter2, counter3, encoder count, parameter1 .. parameter4)
    boost::python::tuple GetExtraSettings();
    // (ok, [0, 1, 4], then for each of the four values of a line the list of
    // that value in lines 0, 1 and 4)
    boost::python::tuple GetClampingForce();

private:
    static constexpr std::array<int, 3> kForceLines = {0, 1, 4};

    // Everything the reads keep; a default Kept is the all-zero answer a Get
    // method gives after a failed read.
    struct Kept {
        Mixer_Options options;
        PhisicalJ_In inputs;
        PhisicalJ_Out outputs;
        long reading0 = 0;
        std::array<int, 4> readings{};  // reading1 .. reading4
        int decimalValue = 0;
        int libraryVersion = 0;
        std::array<int, 5> version{};   // version1, version2, version3, version4, version5
        char versionLetter = 0;
        std::array<std::array<int, 4>, kForceLines.size()> lineValues{};
        unsigned long encoderCount = 0;
        std::array<unsigned long, 4> encoderParameters{};
        std::array<unsigned long, 3> counters{};
        DISPLAY_LANGAUGE language = ENGLISH;
    };

    // The kept values after a successful read, else the all-zero ones.
    const Kept& Values(bool ok) const;

    Kept kept_;
};

}  // namespace kovrin_python
