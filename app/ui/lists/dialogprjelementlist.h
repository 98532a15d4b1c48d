#pragma once

#include "common/dialogex.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class CGraph;
class CThreadComm;
class ElementInterface;
class Machine;
class MachineContainer;
class QTableWidgetItem;
class Sequence;
enum class MachineList : quint32;
enum class MoveDirection;

namespace Ui {
class CDialogPrjElementList;
}

// The one window that shows and edits every list of the project: machines,
// key functions, a machine's cycles, cycle groups, machine keys and machine
// cycles, and a cycle's phases. It knows nothing of the elements: the list's
// owner answers through the element interface (titles, ids, rows, create,
// copy, delete, edit, move...), and editing one element runs its property
// dialog through the program's element editor.
//
// In select mode the window only offers "Select" and returns the chosen id.
class CDialogPrjElementList : public CDialogEx
{
    Q_OBJECT

public:
    // serveList makes an owner that serves several lists serve this one
    // (it keeps one list kind for all its windows); it runs at every refresh.
    // geometryName: where the window's place and size are remembered.
    CDialogPrjElementList(ElementInterface& source, const QString& geometryName, QWidget* parent,
                          bool selectMode = false, std::function<void()> serveList = {});
    ~CDialogPrjElementList() override;

    // Title, ID field, table, buttons and chart from the source.
    void Refresh() override;
    // The id chosen in select mode, once the window closed accepted.
    std::optional<quint32> SelectedId() const { return selectedId; }
    // The cycle chart of a phase list; null for lists without one.
    const CGraph* Chart() const { return chart.get(); }

    // The buttons' actions (connected by function pointer; the names are the
    // form's).
    void on_PrjListAddButton_clicked();
    void on_PrjListAddCopyButton_clicked();
    void on_PrjListRemoveButton_clicked();
    void on_PrjListModifyButton_clicked();
    void on_PrjListFinalButton_clicked();
    void on_PrjListCurrentButton_clicked();
    void on_PrjListCurrentOffButton_clicked();
    void on_PrjListSelectButton_clicked();
    void on_PrjListCloseButton_clicked();
    void on_PrjListPrintButton_clicked();
    void on_PrjListElementsTable_itemDoubleClicked(QTableWidgetItem* item);
    void on_PrjListUpButton_clicked();
    void on_PrjListDownButton_clicked();
    void on_PrjListSaveButton_clicked();

protected:
    // Enter on a row edits it (selects it in select mode), Delete removes
    // it, Insert adds an element with the id in the ID field.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The title and the column titles come from the list's source.
    void RetranslateTexts() override;

private:
    QString Title() const;
    // The id of the current row when the source calls it valid; otherwise
    // warns "Select a valid item!" and gives nothing.
    std::optional<quint32> SelectedElement();
    // The id typed in the ID field when it is valid and free; otherwise
    // warns and puts the user back on the field.
    std::optional<quint32> NewElementId();
    void RefuseId(const QString& text);
    void AddElement(bool copy);
    void SetCurrent(bool on);
    void Move(MoveDirection direction);
    // Refills the table; the row of `keep` (or of the current row) stays
    // selected.
    void FillTable(std::optional<quint32> keep = std::nullopt);
    void UpdateRow(quint32 id);
    int RowOf(quint32 id) const;
    void ShowNextFreeId();
    // After every change: the project is modified, the chart follows.
    void ListChanged();
    void UpdateButtons();
    void CreateChart();
    void DrawChart();
    void ServeList() const;

    std::unique_ptr<Ui::CDialogPrjElementList> ui;
    ElementInterface& source;
    const bool selectMode;
    std::function<void()> serveList;
    std::optional<quint32> selectedId;
    std::unique_ptr<CGraph> chart;
};

// The machine list as the application registers it (machine mode): the
// project's machines, in a window parented to the main window.
std::unique_ptr<CDialogEx> BuildMachineListWindow(CThreadComm* thread, QWidget* parent);

// Runs the key function list modally over parent.
void RunKeyFunctionList(MachineContainer& machines, QWidget* parent);
// Runs one of a machine's four lists modally over parent.
void RunMachineList(Machine& machine, MachineList list, QWidget* parent);
// Runs a cycle's phase list modally over parent.
void RunPhaseList(Sequence& cycle, QWidget* parent);
// Runs a list in select mode; the chosen id, or nothing when the user
// closed the window otherwise.
std::optional<quint32> SelectFromList(ElementInterface& source, const QString& geometryName, QWidget* parent);
