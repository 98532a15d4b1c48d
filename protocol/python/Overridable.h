#pragma once
// Base of the wrapper classes (LastErrorWrap, AlarmsWrap, ...). A script may
// subclass a convenience class and redefine its methods. Python finds the
// redefinition by itself when the script calls the method; when one of our
// methods calls another (Get calling Read), the virtual call lands in the
// wrapper, which looks for the script's method of that name first.

#include <boost/python/errors.hpp>
#include <boost/python/object.hpp>
#include <boost/python/wrapper.hpp>

namespace kovrin_python {

template <class Plain>
class Overridable : public Plain, public boost::python::wrapper<Plain> {
protected:
    // The script's method `name` when its class has one, else builtIn().
    // Whatever the script's method returns counts by its truth value, as an
    // if statement in the script would take it.
    template <class BuiltIn>
    bool CallStep(const char* name, BuiltIn builtIn)
    {
        if (boost::python::override scripted = this->get_override(name)) {
            const boost::python::object result = scripted();
            const int truth = PyObject_IsTrue(result.ptr());
            if (truth < 0)
                boost::python::throw_error_already_set();
            return truth == 1;
        }
        return builtIn();
    }
};

}  // namespace kovrin_python
