#ifndef STATUSCONTAINER_H
#define STATUSCONTAINER_H

#include "statusflagcontainer.h"

// The texts of the machine's status flag bits 0..8, 30 and 31.
class StatusContainer : public StatusFlagContainer
{
public:
    StatusContainer();
};

#endif // STATUSCONTAINER_H
