#include "Status.h"

namespace kovrin_python {

Status::Status()
{
    // A machine that was never asked is taken as safe and closed, not as one
    // in emergency with its door open.
    status_.Not_Emergency = true;
    status_.Door_Closed = true;
}

bool Status::Read()
{
    const auto session = Session();
    if (!session)
        return false;
    CMixerCommand& link = session->Link();
    return Record(link.ReadStatusMachine(&status_)) && Record(link.ReadSequenceInExecution(&cycle_, &phase_, &time_))
        && Record(link.ReadRpmVelocity(&rpm_));
}

boost::python::tuple Status::SeqInExecution() const
{
    const long speed = status_.Clockwise ? rpm_ : -rpm_;
    return boost::python::make_tuple(cycle_, phase_, time_, speed);
}

}  // namespace kovrin_python
