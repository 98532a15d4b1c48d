/*
 * Supplies the status window's catalogue. Each entry pairs a flag bit with an untranslated text,
 * and the base constructor translates the texts once and keeps them in table order.
 */
#include "statuscontainer.h"

namespace {

// Bits 9 to 29 have no entry, so Update() never shows a text for them, whatever their state.
const StatusFlagContainer::Entry StatusTexts[] = {
    {0, QT_TRANSLATE_NOOP("StringTable", "Cycle running")},
    {1, QT_TRANSLATE_NOOP("StringTable", "Repositioning")},
    {2, QT_TRANSLATE_NOOP("StringTable", "Machine not in the initial conditions")},
    {3, QT_TRANSLATE_NOOP("StringTable", "Machine NOT in emergency mode (emergency button released)")},
    {4, QT_TRANSLATE_NOOP("StringTable", "Door closed")},
    {5, QT_TRANSLATE_NOOP("StringTable", "Mixing clockwise")},
    {6, QT_TRANSLATE_NOOP("StringTable", "Mixing counterclockwise")},
    {7, QT_TRANSLATE_NOOP("StringTable", "Closing plates")},
    {8, QT_TRANSLATE_NOOP("StringTable", "Opening plates")},
    {30, QT_TRANSLATE_NOOP("StringTable", "Machine ready")},
    {31, QT_TRANSLATE_NOOP("StringTable", "Simulation mode")},
};

} // namespace

StatusContainer::StatusContainer() : StatusFlagContainer(StatusTexts) {}
