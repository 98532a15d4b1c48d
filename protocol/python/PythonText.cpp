/*
 * Converts between Python str objects and the UTF-8 std::string texts used inside the module.
 */
#include "PythonText.h"

#include <boost/python/errors.hpp>
#include <boost/python/extract.hpp>

namespace kovrin_python {

boost::python::str ToPython(const std::string& utf8)
{
    // Passing the size keeps any embedded NUL bytes.
    return boost::python::str(utf8.data(), utf8.size());
}

std::optional<std::string> TextArgument(const boost::python::object& text)
{
    if (text.is_none())
        return std::nullopt;
    if (!PyUnicode_Check(text.ptr())) {
        PyErr_SetString(PyExc_TypeError, "a text (str) is expected");
        boost::python::throw_error_already_set();
    }
    Py_ssize_t size = 0;
    // The returned buffer belongs to the str object, so it is copied out at once.
    const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (utf8 == nullptr)  // lone surrogates: the UnicodeEncodeError is already set
        boost::python::throw_error_already_set();
    return std::string(utf8, static_cast<std::size_t>(size));
}

}  // namespace kovrin_python
