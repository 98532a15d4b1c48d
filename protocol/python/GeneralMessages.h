#pragma once
// The machine's four general display messages, kept here between reads and
// writes.

#include "LinkedObject.h"

#include <boost/python/object.hpp>

#include <array>
#include <string>

namespace kovrin_python {

class GeneralMessages : public LinkedObject {
public:
    static constexpr int kMessageCount = 4;

    // Read and Write are virtual: Get and Set build on them, and a script's
    // subclass that redefines them must be used there too.
    virtual bool Read();
    virtual bool Write();
    // Stores text as message index, then writes all four. False without a
    // text, for an index outside 0..3, or for a text the kept buffer or the
    // display cannot take (over 24 characters, or a character the machine
    // has no code for); nothing is stored or sent then.
    bool Set(int index, const boost::python::object& text);
    // Read(), then (result of the read, message index); (False, "") for an
    // index outside 0..3, without asking the machine.
    boost::python::tuple Get(int index);

private:
    bool ValidIndex(int index);

    std::array<std::string, kMessageCount> texts_{"Undefined", "Undefined", "Undefined", "Undefined"};
};

}  // namespace kovrin_python
