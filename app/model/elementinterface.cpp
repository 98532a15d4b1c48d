#include "elementinterface.h"

#include "modellog.h"

// An editor that does not know an element kind never accepts it.
bool ElementEditor::EditMachine(Machine&) { return false; }
bool ElementEditor::EditKeyFunction(DefMachineKey&) { return false; }
bool ElementEditor::EditCycle(Sequence&) { return false; }
bool ElementEditor::EditPhase(Program&) { return false; }
bool ElementEditor::EditCycleGroup(SequenceGroup&) { return false; }
bool ElementEditor::EditMachineKey(PrgMachineKey&) { return false; }
bool ElementEditor::EditMachineCycle(MachineSequence&) { return false; }

QList<QStringList> ElementInterface::Rows() const
{
    QList<QStringList> rows;
    for (quint32 id : ElementIds())
        rows.append(RowCells(id));
    return rows;
}

// The window offers these operations only when the list says it supports
// them; reaching a default means a caller skipped that question.
bool ElementInterface::SetFinal(quint32, bool& changed, QString&)
{
    changed = false;
    MODEL_LOG("list has no final element");
    return false;
}

bool ElementInterface::SetCurrent(quint32, bool& changed, bool)
{
    changed = false;
    MODEL_LOG("list has no current element");
    return false;
}

bool ElementInterface::Chart(CycleChart&) const
{
    MODEL_LOG("list has no chart");
    return false;
}

bool ElementInterface::Move(quint32&, QString&, MoveDirection)
{
    MODEL_LOG("list cannot move elements");
    return false;
}

bool ElementInterface::SaveSelected(const QList<quint32>&)
{
    MODEL_LOG("list cannot save elements");
    return false;
}
