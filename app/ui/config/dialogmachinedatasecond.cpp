/*
 * Shows and edits the machine's working data: six numbers (a counter and a threshold for each of
 * three rows) and four messages. The constructor starts a WorkingDataTask and makes the dialog
 * read-only when the current user lacks the write right, while MayShowRecord makes showing depend
 * on the read right. ShowTaskRecord fills the fields from each changed poll, remembered in shown,
 * and ReadFields turns valid fields into a CommandTask that writes the record. NumberFields and
 * MessageFields fix the index order that the value arrays, HighestNumber and the accessible names
 * all follow.
 */
#include "config/dialogmachinedatasecond.h"

#include "commandtask.h"
#include "recordtask.h"
#include "ui_dialogmachinedatasecond.h"
#include "userscontainer.h"

#include "common/fieldexchange.h"
#include "report/reportblock.h"
#include "shell/varenmixapp.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The machine keeps the first counter and its threshold in 24 bits, the
// other two in 28 bits.
constexpr quint32 HighestNumber[6] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFFF, 0xFFFFFFF, 0xFFFFFFF, 0xFFFFFFF};

// Null when no application instance exists, and each caller then grants no right.
CUsersContainer* Users()
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    return app ? &app->Users() : nullptr;
}

} // namespace

CDialogMachineDataSecond::CDialogMachineDataSecond(CThreadComm& thread, QWidget* parent)
    : CDialogTaskModify(thread, QStringLiteral("CDialogMachineDataSecond"), MachineWindow::MachineDataSecond,
                        parent)
    , ui(std::make_unique<Ui::CDialogMachineDataSecond>())
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    // The accessible names are built from the form's translated labels, so they are set after
    // KeepFormTranslated.
    RetranslateTexts();
    StartTask<WorkingDataTask>();
    FinishSetup(ui->MacDat2EditCheckBox, ui->MacDat2ConfirmButton, ui->MacDat2DefaultButton, ui->MacDat2CloseButton);
    CUsersContainer* users = Users();
    // Missing users or a refused write right both leave the dialog read-only.
    if (!users || !users->CanWrite(this, CUsersContainer::ConfigurationDataWindow, true))
        ForbidEditing();
}

CDialogMachineDataSecond::~CDialogMachineDataSecond() = default;

void CDialogMachineDataSecond::RetranslateTexts()
{
    // A counter and its threshold are named by their row and column.
    const QLabel* const rows[] = {ui->MacDat2Counter1EditLabel, ui->MacDat2Counter2EditLabel,
                                  ui->MacDat2Counter3EditLabel};
    const QList<QLineEdit*> numbers = NumberFields();
    for (int row = 0; row < 3; ++row) {
        // Example: for row 1 the prefix is the second row label plus " - ", and numbers[2] and
        // numbers[3] (counter 2 and threshold 2) each get one column header appended.
        const QString prefix = rows[row]->text() + QStringLiteral(" - ");
        numbers[2 * row]->setAccessibleName(prefix + ui->MacDat2CountersHeader1->text());
        numbers[2 * row + 1]->setAccessibleName(prefix + ui->MacDat2CountersHeader2->text());
    }
}

QStringList CDialogMachineDataSecond::ReportLines() const
{
    ReportBlock block(*this);
    // Each counter and threshold under the name its row and column give it.
    for (const QLineEdit* number : NumberFields())
        block.Add(number->accessibleName(), number);
    // The four messages follow under their own labels.
    return block
        .Add({ui->MacDat2Message1EditLabel, ui->MacDat2Message2EditLabel, ui->MacDat2Message3EditLabel,
              ui->MacDat2Message4EditLabel})
        .Lines();
}

QList<QLineEdit*> CDialogMachineDataSecond::NumberFields() const
{
    return {ui->MacDat2Counter1Edit, ui->MacDat2Threshold1Edit, ui->MacDat2Counter2Edit,
            ui->MacDat2Threshold2Edit, ui->MacDat2Counter3Edit, ui->MacDat2Threshold3Edit};
}

QList<QLineEdit*> CDialogMachineDataSecond::MessageFields() const
{
    return {ui->MacDat2Message1Edit, ui->MacDat2Message2Edit, ui->MacDat2Message3Edit, ui->MacDat2Message4Edit};
}

QList<QWidget*> CDialogMachineDataSecond::EditableFields() const
{
    QList<QWidget*> fields;
    // The numbers come first and the messages after, each in the order of its own list.
    for (QLineEdit* field : NumberFields() + MessageFields())
        fields << field;
    return fields;
}

bool CDialogMachineDataSecond::MayShowRecord() const
{
    const CUsersContainer* users = Users();
    // Unlike the write check in the constructor, this check passes no widget.
    return users && users->CanRead(nullptr, CUsersContainer::ConfigurationDataWindow, false);
}

void CDialogMachineDataSecond::ShowTaskRecord(bool force)
{
    const WorkingData& read = static_cast<const WorkingDataTask*>(Task())->Data();
    // An unchanged poll is not redrawn unless force is set.
    if (!force && shown == read)
        return;
    shown = read;
    QString unused;
    const QList<QLineEdit*> numbers = NumberFields();
    for (int i = 0; i < 6; ++i) {
        // A local copy is exchanged, so the record in shown stays as read; each value is bounded
        // by its own HighestNumber entry.
        quint32 value = read.numbers[i];
        ExchangeUInt32(numbers[i], value, 0, HighestNumber[i], FieldDirection::ToWidget, unused);
    }
    const QList<QLineEdit*> messages = MessageFields();
    for (int i = 0; i < 4; ++i)
        messages[i]->setText(read.generalMessages[i].trimmed());
}

void CDialogMachineDataSecond::ForgetShownRecord()
{
    shown.reset();
}

CDialogTaskModify::FieldsRead CDialogMachineDataSecond::ReadFields()
{
    WorkingData data;
    QString message;
    const QList<QLineEdit*> numbers = NumberFields();
    for (int i = 0; i < 6; ++i) {
        // Each number is checked against its own bound, e.g. counter 1 accepts at most 0xFFFFFF.
        // The first failure returns that field and its message, with no command.
        if (!ExchangeUInt32(numbers[i], data.numbers[i], 0, HighestNumber[i], FieldDirection::FromWidget, message))
            return {nullptr, numbers[i], message};
    }
    const QList<QLineEdit*> messages = MessageFields();
    for (int i = 0; i < 4; ++i)
        data.generalMessages[i] = messages[i]->text();
    // Only a record whose six numbers all passed is sent.
    auto command = std::make_unique<CommandTask>(Thread(), this, CommandTask::WriteWorking);
    command->SetWorkingData(data);
    return {std::move(command), nullptr, {}};
}
