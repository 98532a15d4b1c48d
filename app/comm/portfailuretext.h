#pragma once

#include <QString>

struct PortOpenFailure;

// Why the port of a machine did not open, as a sentence a technician can act
// on: the COM number, the device it resolved to, and what is wrong with it
// (busy, not permitted, missing, no serial port...). `unitRefused` is set
// when the link refused the unit address before any port was tried.
QString PortFailureText(int port, int unit, bool unitRefused, const PortOpenFailure& failure);
