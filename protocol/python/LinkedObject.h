#pragma once
// Common ground of the convenience classes that talk to the machine: the
// module session they were made in, and the result of their last command.

#include "ModuleSession.h"

#include <boost/python/tuple.hpp>

#include <memory>

namespace kovrin_python {

// Result of a command refused because the object has no usable link: it was
// made before MixerInit/PortInit, or Quit or a newer init ended its session.
// Outside the protocol's own codes so that a script can tell it apart from
// a silent machine.
constexpr int NO_MODULE_LINK = 400;

// Text for any result a convenience object can hold.
const char* ResultText(int code);

class LinkedObject {
public:
    virtual ~LinkedObject() = default;

    // (last result, its text)
    boost::python::tuple GetError() const;

protected:
    LinkedObject();
    LinkedObject(const LinkedObject&) = delete;
    LinkedObject& operator=(const LinkedObject&) = delete;

    // The session this object was made in, while it lasts. When it is gone
    // the refusal becomes the last result and null is returned. Callers keep
    // the returned pointer for the whole operation, so that a script ending
    // the session from an overriding method cannot pull the link away
    // underneath a command.
    std::shared_ptr<ModuleSession> Session();

    // Stores a command's result; true when it is success.
    bool Record(int result);
    int LastResult() const { return lastResult_; }

private:
    std::weak_ptr<ModuleSession> session_;
    int lastResult_ = 0;
};

}  // namespace kovrin_python
