#pragma once
// Python str <-> the module's texts. Inside the module texts are UTF-8;
// these helpers build Python str objects from them and read str arguments.

#include <boost/python/object.hpp>
#include <boost/python/str.hpp>

#include <optional>
#include <string>

namespace kovrin_python {

boost::python::str ToPython(const std::string& utf8);

// A str argument as UTF-8; nothing for None. Anything else raises
// TypeError, as a wrong argument type does for every other method.
std::optional<std::string> TextArgument(const boost::python::object& text);

}  // namespace kovrin_python
