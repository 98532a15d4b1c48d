/*
 * Reports success whenever the port is open, exchanging nothing; HasWork never asks for a turn.
 */
#include "idletask.h"

void IdleTask::Execute()
{
    if (!IsPortOpen())
        return;
    StoreResult(true);
}

bool IdleTask::HasWork() const
{
    return false;
}
