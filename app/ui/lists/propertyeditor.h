#pragma once

#include "elementinterface.h"

class QWidget;

// The program's element editor: the owners of the lists call it to run an
// element's property dialog on a working copy (see ElementEditor). The
// dialogs open over the list window that asked.
class PropertyEditor : public ElementEditor
{
public:
    explicit PropertyEditor(QWidget* parent)
        : parent(parent)
    {
    }

    bool EditMachine(Machine& copy) override;
    bool EditKeyFunction(DefMachineKey& copy) override;
    bool EditCycle(Sequence& copy) override;
    bool EditPhase(Program& copy) override;
    bool EditCycleGroup(SequenceGroup& copy) override;
    bool EditMachineKey(PrgMachineKey& copy) override;
    bool EditMachineCycle(MachineSequence& copy) override;

private:
    QWidget* parent;
};
