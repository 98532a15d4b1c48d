/*
 * Supplies the mixer's alarm texts to the shared status-flag code. A fixed table pairs each alarm
 * bit number with an untranslated message, and the constructor passes that table to the
 * StatusFlagContainer base.
 */
#include "alarmscontainer.h"

namespace {

// QT_TRANSLATE_NOOP only marks each text for the "StringTable" context, so the table holds
// source-language strings. Entries run from 0 to 20 with no gaps, one for each alarm bit.
const StatusFlagContainer::Entry AlarmTexts[] = {
    {0, QT_TRANSLATE_NOOP("StringTable", "Emergency button pressed")},
    {1, QT_TRANSLATE_NOOP("StringTable", "Door open. Impossible to execute cycle")},
    {2, QT_TRANSLATE_NOOP("StringTable", "Maximum plates opening sensor obscured")},
    {3, QT_TRANSLATE_NOOP("StringTable", "Invalid mixing time (< 30 sec)")},
    {4, QT_TRANSLATE_NOOP("StringTable", "Bottom clamping plate pulled out")},
    {5, QT_TRANSLATE_NOOP("StringTable", "Rotating sensor not free")},
    {6, QT_TRANSLATE_NOOP("StringTable", "Rotating sensor not found")},
    {7, QT_TRANSLATE_NOOP("StringTable", "Rotating sensor lost during mixing")},
    {8, QT_TRANSLATE_NOOP("StringTable", "Machine not in the initial conditions")},
    {9, QT_TRANSLATE_NOOP("StringTable", "Mechanics repositioning time elapsed")},
    {10, QT_TRANSLATE_NOOP("StringTable", "Switch or Inverter input is not consistent with the mixing enabling output")},
    {11, QT_TRANSLATE_NOOP("StringTable", "Nail positioning motor jammed")},
    {12, QT_TRANSLATE_NOOP("StringTable", "Clamping motor generic alarm")},
    {13, QT_TRANSLATE_NOOP("StringTable", "Clamping motor in short-circuit or highly overloaded")},
    {14, QT_TRANSLATE_NOOP("StringTable", "Clamping motor overloaded")},
    {15, QT_TRANSLATE_NOOP("StringTable", "Clamping motor power supply out of range")},
    {16, QT_TRANSLATE_NOOP("StringTable", "Speed alarm - Clamping speed cannot be reached")},
    {17, QT_TRANSLATE_NOOP("StringTable", "Electronic fault on H-bridge")},
    {18, QT_TRANSLATE_NOOP("StringTable", "Clamping blocked before reaching the can")},
    {19, QT_TRANSLATE_NOOP("StringTable", "Can not found or badly shaped")},
    {20, QT_TRANSLATE_NOOP("StringTable", "Mechanics rotation alarm")},
};

} // namespace

// AlarmTexts has static storage duration, so any reference the base keeps to it stays valid for
// every AlarmsContainer.
AlarmsContainer::AlarmsContainer() : StatusFlagContainer(AlarmTexts) {}
