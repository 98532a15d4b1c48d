/*
 * Builds the (code, text) tuple scripts get, taking the text from ResultText.
 */
#include "LastError.h"

#include "LinkedObject.h"
#include "PythonText.h"

namespace kovrin_python {

boost::python::tuple LastError::GetError() const
{
    return boost::python::make_tuple(code_, ToPython(ResultText(code_)));
}

}  // namespace kovrin_python
