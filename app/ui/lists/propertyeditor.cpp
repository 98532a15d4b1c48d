/*
 * Maps each kind of element to its property dialog: each Edit method runs the matching dialog
 * modally on the caller's working copy, over the window given at construction, and returns true
 * only when the user accepted it. Nothing here applies the copy; the caller decides what to do
 * with it from the returned flag.
 */
#include "lists/propertyeditor.h"

#include "defmachinekeyfunction.h"

#include "lists/dialogdefmachinekeyproperties.h"
#include "lists/dialogmachineproperties.h"
#include "lists/dialogmachinesequenceproperties.h"
#include "lists/dialogprgmachinekeyproperties.h"
#include "lists/dialogprogramproperties.h"
#include "lists/dialogsequencegroupproperties.h"
#include "lists/dialogsequenceproperties.h"

bool PropertyEditor::EditMachine(Machine& copy)
{
    return RunPropertyDialog<CDialogMachineProperties>(copy, parent);
}

bool PropertyEditor::EditKeyFunction(DefMachineKey& copy)
{
    // The group function has no properties of its own.
    auto* function = dynamic_cast<DefMachineKeyFunction*>(&copy);
    // When the copy is not a DefMachineKeyFunction, the cast yields null and && stops there: no
    // dialog opens and false is returned, which the caller sees the same way as a cancelled
    // dialog.
    return function && RunPropertyDialog<CDialogDefMachineKeyProperties>(*function, parent);
}

bool PropertyEditor::EditCycle(Sequence& copy)
{
    return RunPropertyDialog<CDialogSequenceProperties>(copy, parent);
}

bool PropertyEditor::EditPhase(Program& copy)
{
    return RunPropertyDialog<CDialogProgramProperties>(copy, parent);
}

bool PropertyEditor::EditCycleGroup(SequenceGroup& copy)
{
    return RunPropertyDialog<CDialogSequenceGroupProperties>(copy, parent);
}

bool PropertyEditor::EditMachineKey(PrgMachineKey& copy)
{
    return RunPropertyDialog<CDialogPrgMachineKeyProperties>(copy, parent);
}

bool PropertyEditor::EditMachineCycle(MachineSequence& copy)
{
    return RunPropertyDialog<CDialogMachineSequenceProperties>(copy, parent);
}
