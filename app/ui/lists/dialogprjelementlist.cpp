/*
 * Runs one list window over any ElementInterface source. It shows a table of the source's elements
 * with add, copy, remove, modify, final, current, move and save actions, or, in select mode, lets
 * the user pick one id. Each action first calls ServeList, which switches a source serving several
 * lists to this window's list. It then asks the source, shows the source's error text or a
 * default, and refreshes only what changed: the table, the next free id and the chart. Element ids
 * are always read back from the table's first column. The functions at the end build or run the
 * window for the machine container, a machine's lists, a cycle's phases, or a selection.
 */
#include "lists/dialogprjelementlist.h"

#include "elementinterface.h"
#include "machine.h"
#include "machinecontainer.h"
#include "project.h"
#include "sequence.h"
#include "ui_dialogprjelementlist.h"

#include "common/accessiblenames.h"
#include "common/cyclegraph.h"
#include "common/graph.h"
#include "common/graphprinting.h"
#include "common/messagehelpers.h"
#include "common/printtarget.h"
#include "common/stringtable.h"
#include "common/windowdbprompter.h"
#include "lists/propertyeditor.h"
#include "shell/settingsstore.h"
#include "shell/varenmixapp.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidgetItem>

CDialogPrjElementList::CDialogPrjElementList(ElementInterface& source, const QString& geometryName, QWidget* parent,
                                             bool selectMode, std::function<void()> serveList)
    : CDialogEx(parent)
    , ui(std::make_unique<Ui::CDialogPrjElementList>())
    , source(source)
    , selectMode(selectMode)
    , serveList(std::move(serveList))
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    // Switches a shared source to this window's list before any of its titles, columns or chart
    // choice are read below.
    ServeList();
    using Self = CDialogPrjElementList;
    connect(ui->PrjListAddButton, &QPushButton::clicked, this, &Self::on_PrjListAddButton_clicked);
    connect(ui->PrjListAddCopyButton, &QPushButton::clicked, this, &Self::on_PrjListAddCopyButton_clicked);
    connect(ui->PrjListRemoveButton, &QPushButton::clicked, this, &Self::on_PrjListRemoveButton_clicked);
    connect(ui->PrjListModifyButton, &QPushButton::clicked, this, &Self::on_PrjListModifyButton_clicked);
    connect(ui->PrjListFinalButton, &QPushButton::clicked, this, &Self::on_PrjListFinalButton_clicked);
    connect(ui->PrjListCurrentButton, &QPushButton::clicked, this, &Self::on_PrjListCurrentButton_clicked);
    connect(ui->PrjListCurrentOffButton, &QPushButton::clicked, this, &Self::on_PrjListCurrentOffButton_clicked);
    connect(ui->PrjListSelectButton, &QPushButton::clicked, this, &Self::on_PrjListSelectButton_clicked);
    connect(ui->PrjListCloseButton, &QPushButton::clicked, this, &Self::on_PrjListCloseButton_clicked);
    connect(ui->PrjListPrintButton, &QPushButton::clicked, this, &Self::on_PrjListPrintButton_clicked);
    connect(ui->PrjListUpButton, &QPushButton::clicked, this, &Self::on_PrjListUpButton_clicked);
    connect(ui->PrjListDownButton, &QPushButton::clicked, this, &Self::on_PrjListDownButton_clicked);
    connect(ui->PrjListSaveButton, &QPushButton::clicked, this, &Self::on_PrjListSaveButton_clicked);
    connect(ui->PrjListElementsTable, &QTableWidget::itemDoubleClicked, this,
            &Self::on_PrjListElementsTable_itemDoubleClicked);
    // Enter in the ID field adds, as "Add" next to it does.
    if (!selectMode)
        connect(ui->PrjListIdEdit, &QLineEdit::returnPressed, this, &Self::on_PrjListAddButton_clicked);
    // The filter turns Enter, Delete and Insert on the table into the select or modify, remove and
    // add actions; see eventFilter.
    ui->PrjListElementsTable->installEventFilter(this);
    ui->PrjListElementsTable->verticalHeader()->hide();
    ui->PrjListElementsTable->horizontalHeader()->setStretchLastSection(true);

    // Select mode offers the choice only; the list cannot be changed there.
    const std::initializer_list<QWidget*> editingControls = {
        ui->PrjListIdLabel,      ui->PrjListIdEdit,       ui->PrjListAddButton,   ui->PrjListAddCopyButton,
        ui->PrjListRemoveButton, ui->PrjListModifyButton, ui->PrjListFinalButton, ui->PrjListCurrentButton};
    for (QWidget* editing : editingControls)
        editing->setVisible(!selectMode);
    ui->PrjListSelectButton->setVisible(selectMode);
    ui->PrjListDefaultButton->hide();
    // Must come before Refresh, which draws into the chart created here.
    CreateChart();
    NameControlsForAccessibility(this);
    ui->PrjListElementsTable->setAccessibleName(Title());
    // An empty geometry name means this window's size and position are not remembered.
    if (!geometryName.isEmpty())
        RememberGeometryAs(geometryName);
    Refresh();
}

CDialogPrjElementList::~CDialogPrjElementList() = default;

void CDialogPrjElementList::ServeList() const
{
    if (serveList)
        serveList();
}

QString CDialogPrjElementList::Title() const
{
    return source.ListTitle();
}

// Rebuilds the whole window from the source. The ID mask allows as many digits as the source's ids
// have, at least one; for example, 4 digits gives "9999; ", where the space after the semicolon is
// the blank character.
void CDialogPrjElementList::Refresh()
{
    ServeList();
    setWindowTitle(Title());
    const int digits = qMax(1, source.IdDigits());
    ui->PrjListIdEdit->setInputMask(QString(digits, QLatin1Char('9')) + QStringLiteral("; "));
    ShowNextFreeId();
    FillTable();
    UpdateButtons();
    DrawChart();
}

// Runs on a language change and refreshes only the texts. The ID mask, the buttons and the chart
// are left as they are.
void CDialogPrjElementList::RetranslateTexts()
{
    ServeList();
    setWindowTitle(Title());
    FillTable();
    ui->PrjListElementsTable->setAccessibleName(Title());
}

// Editing buttons show only outside select mode, while the current-off button also shows in select
// mode. Save shows only for a database source while database management is on, and Up and Down
// only when the source can move elements.
void CDialogPrjElementList::UpdateButtons()
{
    const bool editing = !selectMode;
    ui->PrjListFinalButton->setVisible(editing && source.HasFinalElement());
    ui->PrjListCurrentButton->setVisible(editing && source.HasCurrentElement());
    ui->PrjListCurrentOffButton->setVisible(source.HasCurrentElement());
    ui->PrjListSaveButton->setVisible(source.UsesDatabase() && SettingsStore::isDatabaseManagement());
    ui->PrjListUpButton->setVisible(source.CanMove());
    ui->PrjListDownButton->setVisible(source.CanMove());
}

void CDialogPrjElementList::ShowNextFreeId()
{
    ui->PrjListIdEdit->setText(QString::asprintf("%lu", static_cast<unsigned long>(source.NextFreeId())));
}

// Rebuilds the table from the source's ids and row cells, padding short rows with empty cells. The
// row selected afterwards is keep or, if keep is not given, the id in the first column of the
// current row before clearing. An id that is no longer listed leaves no row selected.
void CDialogPrjElementList::FillTable(std::optional<quint32> keep)
{
    QTableWidget* table = ui->PrjListElementsTable;
    if (!keep) {
        const QTableWidgetItem* current = table->item(table->currentRow(), 0);
        if (current)
            keep = current->text().toUInt();
    }
    const QStringList titles = source.ColumnTitles();
    const QList<quint32> ids = source.ElementIds();
    // clear also drops the header labels, so the titles are set again right after.
    table->clear();
    table->setColumnCount(static_cast<int>(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(static_cast<int>(ids.size()));
    for (int row = 0; row < ids.size(); ++row) {
        const QStringList cells = source.RowCells(ids.at(row));
        for (int column = 0; column < titles.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(column < cells.size() ? cells.at(column) : QString()));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    if (keep) {
        const int row = RowOf(*keep);
        if (row >= 0)
            table->selectRow(row);
    }
}

// Linear search of the first column, whose text is parsed as an unsigned id. Text that does not
// parse reads as 0. Returns -1 when no row holds the id.
int CDialogPrjElementList::RowOf(quint32 id) const
{
    const QTableWidget* table = ui->PrjListElementsTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (item && item->text().toUInt() == id)
            return row;
    }
    return -1;
}

// Rewrites one row in place, as far as both the table's columns and the source's cells reach. A
// missing row or cell is logged and skipped, not rebuilt.
void CDialogPrjElementList::UpdateRow(quint32 id)
{
    const int row = RowOf(id);
    if (row < 0) {
        VARENMIX_LOG();
        return;
    }
    const QStringList cells = source.RowCells(id);
    QTableWidget* table = ui->PrjListElementsTable;
    for (int column = 0; column < table->columnCount() && column < cells.size(); ++column) {
        QTableWidgetItem* item = table->item(row, column);
        if (!item) {
            VARENMIX_LOG();
            continue;
        }
        item->setText(cells.at(column));
    }
}

// Gives the selected id, or warns and gives nothing. The first cell must parse as a decimal
// number, its row must be selected, and the source must accept the id.
std::optional<quint32> CDialogPrjElementList::SelectedElement()
{
    const QTableWidget* table = ui->PrjListElementsTable;
    const QTableWidgetItem* item = table->currentRow() >= 0 ? table->item(table->currentRow(), 0) : nullptr;
    bool ok = false;
    const quint32 id = item ? item->text().toUInt(&ok, 10) : 0;
    // Only a selected row counts: the current cell outlives the selection.
    if (item && ok && table->selectionModel()->isRowSelected(table->currentRow(), QModelIndex())
        && source.IsIdValid(id))
        return id;
    ShowWarning(this, Title(), StringTable::tr("Select a valid item!"));
    return std::nullopt;
}

std::optional<quint32> CDialogPrjElementList::NewElementId()
{
    bool ok = false;
    // Read wide: ten digits can exceed 32 bits, which must not wrap into a
    // valid id.
    const qulonglong typed = ui->PrjListIdEdit->text().trimmed().toULongLong(&ok, 10);
    // For example, 4294967296 parses as a 64-bit number but fails the range check and is refused
    // as invalid instead of becoming 0.
    if (!ok || typed > 0xFFFFFFFFull || !source.IsIdValid(static_cast<quint32>(typed))) {
        RefuseId(StringTable::tr("Invalid ID!"));
        return std::nullopt;
    }
    const auto id = static_cast<quint32>(typed);
    // A valid id that is already taken gets its own message.
    if (!source.IsIdFree(id)) {
        RefuseId(StringTable::tr("ID already existing!"));
        return std::nullopt;
    }
    return id;
}

// Focus and selection return to the ID edit, so the refused id can be typed over at once.
void CDialogPrjElementList::RefuseId(const QString& text)
{
    ShowWarning(this, Title(), text);
    ui->PrjListIdEdit->setFocus();
    ui->PrjListIdEdit->selectAll();
}

// Tells the source its list changed, then redraws the chart from the updated source.
void CDialogPrjElementList::ListChanged()
{
    source.ListChanged();
    DrawChart();
}

// The new id is checked before the original, so a bad id is refused even when no row is selected
// for a copy. After creation the table is rebuilt with the new id selected, and the ID edit moves
// on to the next free id.
void CDialogPrjElementList::AddElement(bool copy)
{
    ServeList();
    const std::optional<quint32> id = NewElementId();
    if (!id)
        return;
    std::optional<quint32> original;
    if (copy) {
        original = SelectedElement();
        if (!original)
            return;
    }
    QString error;
    const bool created = copy ? source.CreateCopy(*original, *id, error) : source.Create(*id, error);
    if (!created) {
        ShowError(this, Title(), error.isEmpty() ? StringTable::tr("Error creating the item!") : error);
        ui->PrjListIdEdit->setFocus();
        return;
    }
    FillTable(*id);
    ShowNextFreeId();
    ListChanged();
}

void CDialogPrjElementList::on_PrjListAddButton_clicked()
{
    AddElement(false);
}

void CDialogPrjElementList::on_PrjListAddCopyButton_clicked()
{
    AddElement(true);
}

void CDialogPrjElementList::on_PrjListRemoveButton_clicked()
{
    ServeList();
    const std::optional<quint32> id = SelectedElement();
    if (!id)
        return;
    // Nothing is deleted unless the user confirms with Ok.
    if (AskQuestion(this, Title(), StringTable::tr("Delete the selected item?"), QMessageBox::Ok, QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    QString error;
    if (!source.Delete(*id, error)) {
        ShowError(this, Title(), error.isEmpty() ? StringTable::tr("Error in item deletion!") : error);
        return;
    }
    // RowOf still finds the deleted id, because the table has not been rebuilt since. The next
    // free id is recomputed afterwards.
    ui->PrjListElementsTable->removeRow(RowOf(*id));
    ShowNextFreeId();
    ListChanged();
}

void CDialogPrjElementList::on_PrjListModifyButton_clicked()
{
    ServeList();
    const std::optional<quint32> id = SelectedElement();
    if (!id)
        return;
    PropertyEditor editor(this);
    bool changed = false;
    // Edit returns false on failure and sets changed only when the element was modified. Only in
    // that case are its row rewritten and the list reported as changed.
    const bool edited = source.Edit(*id, editor, changed);
    // Served again after the edit, since windows opened during it may have set the shared source
    // to another list.
    ServeList();
    if (!edited) {
        ShowError(this, Title(), StringTable::tr("Error while changing the item!"));
        return;
    }
    if (!changed)
        return;
    UpdateRow(*id);
    ListChanged();
}

// Double-click, and Enter through eventFilter, selects in select mode and modifies otherwise. The
// clicked item is ignored; the current row decides.
void CDialogPrjElementList::on_PrjListElementsTable_itemDoubleClicked(QTableWidgetItem*)
{
    if (selectMode)
        on_PrjListSelectButton_clicked();
    else
        on_PrjListModifyButton_clicked();
}

void CDialogPrjElementList::on_PrjListFinalButton_clicked()
{
    ServeList();
    const std::optional<quint32> id = SelectedElement();
    if (!id)
        return;
    bool changed = false;
    QString error;
    if (!source.SetFinal(*id, changed, error)) {
        ShowError(this, Title(), error.isEmpty() ? StringTable::tr("Error in setting the final item!") : error);
        return;
    }
    if (!changed)
        return;
    // The whole table is rebuilt with this id kept selected, then its row is rewritten from the
    // source.
    FillTable(*id);
    UpdateRow(*id);
    ListChanged();
}

// on chooses between setting and clearing the current element. Unlike the other actions, no source
// error text is shown and ListChanged is not called, so the chart is not redrawn.
void CDialogPrjElementList::SetCurrent(bool on)
{
    ServeList();
    const std::optional<quint32> id = SelectedElement();
    if (!id)
        return;
    bool changed = false;
    if (!source.SetCurrent(*id, changed, on)) {
        ShowError(this, Title(), StringTable::tr("Error in opening connection with the current item!"));
        return;
    }
    if (!changed)
        return;
    FillTable(*id);
    UpdateRow(*id);
}

void CDialogPrjElementList::on_PrjListCurrentButton_clicked()
{
    SetCurrent(true);
}

void CDialogPrjElementList::on_PrjListCurrentOffButton_clicked()
{
    SetCurrent(false);
}

void CDialogPrjElementList::Move(MoveDirection direction)
{
    ServeList();
    std::optional<quint32> id = SelectedElement();
    if (!id)
        return;
    // Nothing moves unless the user confirms with Ok.
    if (AskQuestion(this, Title(), StringTable::tr("Move the selected item?"), QMessageBox::Ok, QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    QString error;
    quint32 moved = *id;
    // moved is handed to the source, and the table reselects whatever id it holds afterwards.
    if (!source.Move(moved, error, direction)) {
        ShowError(this, Title(), error.isEmpty() ? StringTable::tr("Error in moving the item!") : error);
        return;
    }
    FillTable(moved);
    ShowNextFreeId();
    ListChanged();
}

void CDialogPrjElementList::on_PrjListUpButton_clicked()
{
    Move(MoveDirection::Up);
}

void CDialogPrjElementList::on_PrjListDownButton_clicked()
{
    Move(MoveDirection::Down);
}

// Unlike the other actions, it takes every selected row. Rows whose first cell does not parse, or
// whose id the source rejects, are skipped, and the user is warned only when none is left.
void CDialogPrjElementList::on_PrjListSaveButton_clicked()
{
    ServeList();
    QList<quint32> ids;
    const QTableWidget* table = ui->PrjListElementsTable;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
        const QTableWidgetItem* item = table->item(index.row(), 0);
        bool ok = false;
        const quint32 id = item ? item->text().toUInt(&ok, 10) : 0;
        if (ok && source.IsIdValid(id))
            ids.append(id);
    }
    if (ids.isEmpty()) {
        ShowWarning(this, Title(), StringTable::tr("Select a valid item!"));
        return;
    }
    // The gateway asks and reports over this window itself.
    SaveSelectedToDatabase(this, source, ids);
}

// This is the only place selectedId is set. accept then ends exec with Accepted, which
// SelectFromList checks.
void CDialogPrjElementList::on_PrjListSelectButton_clicked()
{
    const std::optional<quint32> id = SelectedElement();
    if (!id)
        return;
    selectedId = id;
    accept();
}

void CDialogPrjElementList::on_PrjListCloseButton_clicked()
{
    close();
}

void CDialogPrjElementList::on_PrjListPrintButton_clicked()
{
    // A source without a chart has no chart to print.
    if (!chart)
        return;
    // The printout shows the chart as it is after the latest change.
    DrawChart();
    PrintGraph(ProgramPrintTarget(), Title(), *chart);
}

// The chart group and the Print button show only for a source with a chart. Otherwise chart stays
// null, which DrawChart and printing check before use.
void CDialogPrjElementList::CreateChart()
{
    const bool hasChart = source.HasChart();
    ui->PrjListChartGroup->setVisible(hasChart);
    ui->PrjListPrintButton->setVisible(hasChart);
    if (hasChart)
        chart = CycleGraph::Make(ui->PrjListChartGroup);
}

void CDialogPrjElementList::DrawChart()
{
    if (chart)
        CycleGraph::Draw(*chart, source);
}

// Handles key presses on the table that carry no modifier other than the keypad flag. Return and
// Enter act like a double-click. Delete and Insert remove and add outside select mode and are
// swallowed in select mode. Any other key goes to the base filter.
bool CDialogPrjElementList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->PrjListElementsTable || event->type() != QEvent::KeyPress)
        return CDialogEx::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad flag, for example Shift with Delete, leaves the key to
    // the base class.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return CDialogEx::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_PrjListElementsTable_itemDoubleClicked(nullptr);
        return true;
    case Qt::Key_Delete:
        if (!selectMode)
            on_PrjListRemoveButton_clicked();
        return true;
    case Qt::Key_Insert:
        if (!selectMode)
            on_PrjListAddButton_clicked();
        return true;
    default:
        return CDialogEx::eventFilter(watched, event);
    }
}

namespace {

// Runs a modal editing list. The window is a local, so it is destroyed as soon as exec returns.
void RunList(ElementInterface& source, const QString& geometryName, QWidget* parent,
             std::function<void()> serveList = {})
{
    CDialogPrjElementList window(source, geometryName, parent, false, std::move(serveList));
    PrepareWindow(&window, false);
    window.exec();
}

// Names under which each machine list remembers its geometry. None gives an empty name, so that
// window's geometry is not remembered.
QString GeometryNameOf(MachineList list)
{
    switch (list) {
    case MachineList::Cycles:
        return QStringLiteral("DialogSequenceList");
    case MachineList::CycleGroups:
        return QStringLiteral("DialogSequenceGroupList");
    case MachineList::MachineKeys:
        return QStringLiteral("DialogMachineKeyList");
    case MachineList::MachineCycles:
        return QStringLiteral("DialogMachineSequenceList");
    case MachineList::None:
        break;
    }
    return {};
}

} // namespace

// Builds the machine list over the project's machine container without running it, or returns null
// when there is no application instance. The serving lambda captures the container by reference,
// so the window must not outlive it.
std::unique_ptr<CDialogEx> BuildMachineListWindow(CThreadComm*, QWidget* parent)
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    if (!app)
        return nullptr;
    MachineContainer& machines = app->GetProject().Machines();
    return std::make_unique<CDialogPrjElementList>(machines, QStringLiteral("DialogMachineList"), parent, false,
                                                   [&machines] { machines.SetListKind(ContainerList::Machines); });
}

// The container serves both machines and key functions; this window switches it to key functions
// each time the list is served.
void RunKeyFunctionList(MachineContainer& machines, QWidget* parent)
{
    RunList(machines, QStringLiteral("DialogDefMachineKeyList"), parent,
            [&machines] { machines.SetListKind(ContainerList::KeyFunctions); });
}

// The machine's list kind is set to the chosen list before each access, because one machine serves
// all four lists.
void RunMachineList(Machine& machine, MachineList list, QWidget* parent)
{
    RunList(machine, GeometryNameOf(list), parent, [&machine, list] { machine.SetListKind(list); });
}

// No serving callback is passed; the cycle is used as it is.
void RunPhaseList(Sequence& cycle, QWidget* parent)
{
    RunList(cycle, QStringLiteral("DialogProgramList"), parent);
}

// Returns the id chosen with Select, double-click or Enter, or nothing when the window is closed
// or cancelled. No serveList is given, so the source must already serve the wanted list.
std::optional<quint32> SelectFromList(ElementInterface& source, const QString& geometryName, QWidget* parent)
{
    CDialogPrjElementList window(source, geometryName, parent, true);
    PrepareWindow(&window, false);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.SelectedId();
}
