/*
 * Lets convenience objects find their session, record command results and name them, adding the
 * no-link refusal to the protocol's texts.
 */
#include "LinkedObject.h"

#include "PythonText.h"

namespace kovrin_python {

const char* ResultText(int code)
{
    if (code == NO_MODULE_LINK)
        return "No link: make the object after MixerInit or PortInit (Quit or a new init ends its link).";
    return ProtocolErrorText(code);
}

LinkedObject::LinkedObject() : session_(CurrentSession()) {}

boost::python::tuple LinkedObject::GetError() const
{
    return boost::python::make_tuple(lastResult_, ToPython(ResultText(lastResult_)));
}

std::shared_ptr<ModuleSession> LinkedObject::Session()
{
    // lock gives null once Quit or a newer init has dropped the session.
    auto session = session_.lock();
    if (!session)
        lastResult_ = NO_MODULE_LINK;
    return session;
}

bool LinkedObject::Record(int result)
{
    lastResult_ = result;
    return result == PROT_OK;
}

}  // namespace kovrin_python
