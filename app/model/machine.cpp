#include "machine.h"

CycleParameterError Machine::ApplyCycleParams(const CycleParameters& parameters)
{
    CycleParameterError error = parameters.Validate();
    if (!error.IsError())
        m_cycleParameters = parameters;
    return error;
}
