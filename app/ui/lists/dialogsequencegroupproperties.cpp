/*
 * Edits a cycle group. The constructor lists each machine cycle of the group's owning machine as a
 * checkable item, checked when the group already holds it. ReadFields writes back the description
 * and the ids of the checked items. Each item keeps its machine cycle id in Qt::UserRole, so
 * reading never parses the shown text. A group with no owning machine shows an empty list, and OK
 * then stores an empty member list.
 */
#include "lists/dialogsequencegroupproperties.h"

#include "machine.h"
#include "machinesequence.h"
#include "sequencegroup.h"
#include "ui_dialogsequencegroupproperties.h"

#include "report/reportblock.h"

#include <QListWidgetItem>

CDialogSequenceGroupProperties::CDialogSequenceGroupProperties(SequenceGroup& group, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogSequenceGroupProperties>())
    , group(group)
{
    ui->setupUi(this);
    ui->GrpIdEdit->setText(QString::asprintf("%lu", static_cast<unsigned long>(group.Id())));
    ui->GrpDescriptionEdit->setText(group.Description());
    if (const Machine* machine = group.OwnerMachine()) {
        for (const auto& machineCycle : machine->MachineCycles()) {
            auto* item = new QListWidgetItem(QString::asprintf("%d-", machineCycle->Id()) + machineCycle->Description(),
                                             ui->GrpMachineCyclesList);
            // The id is kept apart from the "12-Name" text, which is for display only.
            item->setData(Qt::UserRole, machineCycle->Id());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(group.ContainsMachineCycle(machineCycle->Id()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    FinishSetup(ui->GrpOkButton, ui->GrpCancelButton);
    RememberGeometryAs(QStringLiteral("DialogSequenceGroupProperties"));
}

CDialogSequenceGroupProperties::~CDialogSequenceGroupProperties() = default;

QStringList CDialogSequenceGroupProperties::ReportLines() const
{
    // The report holds the id and description label pairs, then the list's title with its items.
    return ReportBlock(*this)
        .Add({ui->GrpIdEditLabel, ui->GrpDescriptionEditLabel})
        .Add(ui->GrpMachineCyclesGroup->title(), ui->GrpMachineCyclesList)
        .Lines();
}

CPropertyDialog::Refusal CDialogSequenceGroupProperties::ReadFields()
{
    group.SetDescription(ui->GrpDescriptionEdit->text());
    // The members in the order of the machine's list.
    std::vector<quint32> members;
    // Rows keep the machine's order, so members come out in that order, checked items only.
    for (int row = 0; row < ui->GrpMachineCyclesList->count(); ++row) {
        const QListWidgetItem* item = ui->GrpMachineCyclesList->item(row);
        if (item->checkState() == Qt::Checked)
            members.push_back(item->data(Qt::UserRole).toUInt());
    }
    // Replaces the group's whole member list; unchecking every item leaves the group with no
    // members.
    group.SetMachineCycleIds(std::move(members));
    return {};
}
