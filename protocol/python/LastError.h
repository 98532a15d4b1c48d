#pragma once
// A result code a script keeps and asks about; it needs no link.

#include <boost/python/tuple.hpp>

namespace kovrin_python {

class LastError {
public:
    virtual ~LastError() = default;

    void SetErrorCode(int code) { code_ = code; }
    boost::python::tuple GetError() const;  // (code, text)
    bool BoolSuccess() const { return code_ == 0; }
    bool BoolError() const { return code_ != 0; }

private:
    int code_ = -1;  // no result yet
};

}  // namespace kovrin_python
