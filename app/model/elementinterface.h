#ifndef ELEMENTINTERFACE_H
#define ELEMENTINTERFACE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class DefMachineKey;
class Machine;
class MachineSequence;
class PrgMachineKey;
class Program;
class Sequence;
class SequenceGroup;

// Runs the properties dialog of one element on a working copy. The owners of
// the lists call it from Edit() and apply the copy only when the editor
// accepted it and the copy differs from the listed element; this keeps the
// model free of dialogs while the rules of editing stay with the owner.
// Every function returns true when the user accepted the copy.
class ElementEditor
{
public:
    virtual ~ElementEditor() = default;
    virtual bool EditMachine(Machine& copy);
    virtual bool EditKeyFunction(DefMachineKey& copy);
    virtual bool EditCycle(Sequence& copy);
    virtual bool EditPhase(Program& copy);
    virtual bool EditCycleGroup(SequenceGroup& copy);
    virtual bool EditMachineKey(PrgMachineKey& copy);
    virtual bool EditMachineCycle(MachineSequence& copy);
};

// What the chart of a cycle shows: one polyline of speed against seconds.
struct ChartPoint
{
    double x = 0.0;
    double y = 0.0;
    // The segment that ends at this point belongs to a skipped phase.
    bool skipped = false;
};

struct CycleChart
{
    double xRange = 0.0;
    double yRange = 0.0;
    std::vector<ChartPoint> points;
    QString axisTitle;
    QStringList xLabels;
    QString caption;
};

enum class MoveDirection { Up, Down };

// The list source behind the generic list window: every list of the project
// (machines, key functions, a machine's four lists, a cycle's phases) is shown
// and edited through it, the window knowing nothing about the elements. The
// functions keep the window's slot order. Where the window would hand over its
// table, the source returns the cells instead and the window fills its table.
// Operations that can fail return false and may leave a message in `error`;
// an empty message lets the window use its own text.
class ElementInterface
{
public:
    virtual ~ElementInterface() = default;

    // Window title and the title of its message boxes.
    virtual QString ListTitle() const = 0;
    // Preset of the ID field after every change.
    virtual quint32 NextFreeId() const = 0;
    // Width of the ID field (that many digits).
    virtual int IdDigits() const = 0;
    virtual bool IsIdValid(quint32 id) const = 0;
    virtual bool IsIdFree(quint32 id) const = 0;
    // "Add": a new element with the given id.
    virtual bool Create(quint32 id, QString& error) = 0;
    // "Copy": a copy of `sourceId` under the new id.
    virtual bool CreateCopy(quint32 sourceId, quint32 newId, QString& error) = 0;
    // The cells of one row, first cell the id; empty when there is no such
    // element.
    virtual QStringList RowCells(quint32 id) const = 0;
    // "Remove".
    virtual bool Delete(quint32 id, QString& error) = 0;
    // "Edit": `changed` tells whether the listed element took new values.
    virtual bool Edit(quint32 id, ElementEditor& editor, bool& changed) = 0;
    // Table headings and every row in list order.
    virtual QStringList ColumnTitles() const = 0;
    // Ids of every element, in list order, and the matching rows.
    virtual QList<quint32> ElementIds() const = 0;
    QList<QStringList> Rows() const;
    // Called by the window after every successful change.
    virtual void ListChanged() = 0;

    virtual bool HasFinalElement() const { return false; }
    virtual bool HasCurrentElement() const { return false; }
    virtual bool UsesDatabase() const { return false; }
    virtual bool CanMove() const { return false; }

    virtual bool SetFinal(quint32 id, bool& changed, QString& error);
    virtual bool SetCurrent(quint32 id, bool& changed, bool on);

    virtual bool HasChart() const { return false; }
    // The chart content, for lists that have a chart.
    virtual bool Chart(CycleChart& chart) const;

    // "Up"/"Down": `id` comes in as the selected element and goes out as the
    // id it holds afterwards, so that the window keeps the selection.
    virtual bool Move(quint32& id, QString& error, MoveDirection direction);
    // "Save": stores the selected elements in the local database.
    virtual bool SaveSelected(const QList<quint32>& ids);

protected:
    ElementInterface() = default;
    ElementInterface(const ElementInterface&) = default;
    ElementInterface& operator=(const ElementInterface&) = default;
};

#endif // ELEMENTINTERFACE_H
