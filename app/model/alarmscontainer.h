#ifndef ALARMSCONTAINER_H
#define ALARMSCONTAINER_H

#include "statusflagcontainer.h"

// The texts of the machine's alarm flag bits 0..20.
class AlarmsContainer : public StatusFlagContainer
{
public:
    AlarmsContainer();
};

#endif // ALARMSCONTAINER_H
