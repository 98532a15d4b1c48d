/*
 * Builds a Boost.Python class for one record type, registering each field as an attribute and
 * recording its name in a list kept per record type. __eq__, __ne__ and __repr__ walk that list in
 * Add order, so a field left out of Add is neither shown nor compared.
 */
#pragma once
// Registers a protocol record as a Python class: a default constructor, one
// readable and writable attribute per field, and what makes records handy in
// scripts: == compares every field, repr() shows them, copy.copy() works.

#include <boost/python/class.hpp>
#include <boost/python/extract.hpp>

#include <string>
#include <vector>

namespace kovrin_python {

template <class Record>
class RecordClass {
public:
    explicit RecordClass(const char* name) : class_(name)
    {
        // The list is static per Record type, so it is emptied here in case the same type is
        // registered again.
        FieldNames().clear();
        class_.def("__eq__", &Equal)
            .def("__ne__", &NotEqual)
            .def("__repr__", &Repr)
            .def("__copy__", &Copy)
            .def("__deepcopy__", &DeepCopy);
        // Records are mutable: they compare by value, so they must not hash.
        class_.attr("__hash__") = boost::python::object();
    }

    template <class Field>
    RecordClass& Add(const char* name, Field Record::*member)
    {
        class_.def_readwrite(name, member);
        FieldNames().push_back(name);
        return *this;
    }

private:
    static std::vector<const char*>& FieldNames()
    {
        static std::vector<const char*> names;
        return names;
    }

    static boost::python::object Equal(const boost::python::object& self, const boost::python::object& other)
    {
        // Returning NotImplemented for a non-record lets Python try the other operand and then
        // fall back to identity.
        if (!boost::python::extract<const Record&>(other).check())
            return boost::python::object(boost::python::handle<>(boost::python::borrowed(Py_NotImplemented)));
        // Fields compare as Python objects; with no fields, any two records of the type are equal.
        for (const char* name : FieldNames())
            if (self.attr(name) != other.attr(name))
                return boost::python::object(false);
        return boost::python::object(true);
    }

    static boost::python::object NotEqual(const boost::python::object& self, const boost::python::object& other)
    {
        const boost::python::object equal = Equal(self, other);
        if (equal.ptr() == Py_NotImplemented)
            return equal;
        return boost::python::object(!boost::python::extract<bool>(equal)());
    }

    static std::string Repr(const boost::python::object& self)
    {
        using boost::python::extract;
        // The name comes from the object's own class, so a script's subclass shows its own name.
        std::string text = extract<std::string>(self.attr("__class__").attr("__name__"))() + "(";
        const char* separator = "";
        for (const char* name : FieldNames()) {
            text += separator;
            text += name;
            text += "=";
            text += extract<std::string>(self.attr(name).attr("__repr__")())();
            separator = ", ";
        }
        return text + ")";
    }

    // Both copies are C++ copies of the record; the memo argument of deepcopy is not used.
    static Record Copy(const Record& self) { return self; }
    static Record DeepCopy(const Record& self, const boost::python::object&) { return self; }

    boost::python::class_<Record> class_;
};

}  // namespace kovrin_python
