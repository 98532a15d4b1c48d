/*
 * Shows and edits the machine's basic data. The constructor starts a BasicDataTask, ShowTaskRecord
 * copies each polled record into the fields through ShowRecord, and ReadFields turns the fields
 * back into a CommandTask that writes the record. shown holds the last record put on screen:
 * ShowTaskRecord compares each poll against it, and ForgetShownRecord clears it so that the next
 * poll is drawn again. Every field goes through the FieldExchange helpers with a fixed range.
 */
#include "config/dialogmachinedatafirst.h"

#include "commandtask.h"
#include "recordtask.h"
#include "ui_dialogmachinedatafirst.h"

#include "common/fieldexchange.h"
#include "report/reportblock.h"

#include <QLineEdit>

#include <array>

namespace {

// The machine takes its address as two decimal digits.
constexpr quint8 HighestAddress = 99;

} // namespace

CDialogMachineDataFirst::CDialogMachineDataFirst(CThreadComm& thread, QWidget* parent)
    : CDialogTaskModify(thread, QStringLiteral("CDialogMachineDataFirst"), MachineWindow::MachineDataFirst, parent)
    , ui(std::make_unique<Ui::CDialogMachineDataFirst>())
{
    // The form must exist before KeepFormTranslated and FinishSetup, which are handed its widgets.
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    StartTask<BasicDataTask>();
    FinishSetup(ui->MacDat1EditCheckBox, ui->MacDat1ConfirmButton, ui->MacDat1DefaultButton, ui->MacDat1CloseButton);
}

CDialogMachineDataFirst::~CDialogMachineDataFirst() = default;

QStringList CDialogMachineDataFirst::ReportLines() const
{
    return ReportBlock(*this)
        .Add({ui->MacDat1AddressEditLabel, ui->MacDat1Encoder1EditLabel, ui->MacDat1Encoder2EditLabel,
              ui->MacDat1Encoder3EditLabel, ui->MacDat1Encoder4EditLabel})
        .Add(ui->MacDat1Line4Group->title(),
             {ui->MacDat1L4P1XEditLabel, ui->MacDat1L4P1YEditLabel, ui->MacDat1L4P2XEditLabel,
              ui->MacDat1L4P2YEditLabel})
        .Lines();
}

// The nine input fields, in the same order ReadFields checks them.
QList<QWidget*> CDialogMachineDataFirst::EditableFields() const
{
    return {ui->MacDat1AddressEdit, ui->MacDat1Encoder1Edit, ui->MacDat1Encoder2Edit, ui->MacDat1Encoder3Edit,
            ui->MacDat1Encoder4Edit, ui->MacDat1L4P1XEdit,  ui->MacDat1L4P1YEdit,    ui->MacDat1L4P2XEdit,
            ui->MacDat1L4P2YEdit};
}

void CDialogMachineDataFirst::ShowTaskRecord(bool force)
{
    const BasicData& read = static_cast<const BasicDataTask*>(Task())->Data();
    // An unchanged poll leaves the fields as they are; they are rewritten only when force is set
    // or the record differs from shown.
    if (!force && shown == read)
        return;
    shown = read;
    ShowRecord(read);
}

void CDialogMachineDataFirst::ForgetShownRecord()
{
    shown.reset();
}

void CDialogMachineDataFirst::ShowRecord(const BasicData& data)
{
    // Each exchange takes its value by reference, so the record's members are copied into locals
    // first; the message string is not looked at here.
    QString unused;
    quint8 address = data.decimalValue;
    ExchangeUInt8(ui->MacDat1AddressEdit, address, 0, HighestAddress, FieldDirection::ToWidget, unused);
    EncoderParameters encoder = data.encoder;
    ExchangeUInt32(ui->MacDat1Encoder1Edit, encoder.first, 0, 4294967295u, FieldDirection::ToWidget, unused);
    ExchangeUInt16(ui->MacDat1Encoder2Edit, encoder.second, 0, 65535, FieldDirection::ToWidget, unused);
    ExchangeUInt16(ui->MacDat1Encoder3Edit, encoder.third, 0, 65535, FieldDirection::ToWidget, unused);
    ExchangeUInt16(ui->MacDat1Encoder4Edit, encoder.fourth, 0, 65535, FieldDirection::ToWidget, unused);
    std::array<quint16, 4> line = data.line4;
    // points follows the order of line4: first point x and y, then second point x and y.
    QLineEdit* const points[] = {ui->MacDat1L4P1XEdit, ui->MacDat1L4P1YEdit, ui->MacDat1L4P2XEdit,
                                 ui->MacDat1L4P2YEdit};
    for (int i = 0; i < 4; ++i)
        ExchangeUInt16(points[i], line[i], 0, 65535, FieldDirection::ToWidget, unused);
}

CDialogTaskModify::FieldsRead CDialogMachineDataFirst::ReadFields()
{
    BasicData data;
    QString message;
    // Fields are checked in screen order. The first one that fails returns no command, along with
    // that field and the exchange's message.
    if (!ExchangeUInt8(ui->MacDat1AddressEdit, data.decimalValue, 0, HighestAddress, FieldDirection::FromWidget,
                       message))
        return {nullptr, ui->MacDat1AddressEdit, message};
    if (!ExchangeUInt32(ui->MacDat1Encoder1Edit, data.encoder.first, 0, 4294967295u, FieldDirection::FromWidget,
                        message))
        return {nullptr, ui->MacDat1Encoder1Edit, message};
    // Each 16-bit field is paired with the member it fills, so one loop reads them all into data.
    const std::pair<QLineEdit*, quint16*> words[] = {
        {ui->MacDat1Encoder2Edit, &data.encoder.second}, {ui->MacDat1Encoder3Edit, &data.encoder.third},
        {ui->MacDat1Encoder4Edit, &data.encoder.fourth}, {ui->MacDat1L4P1XEdit, &data.line4[0]},
        {ui->MacDat1L4P1YEdit, &data.line4[1]},          {ui->MacDat1L4P2XEdit, &data.line4[2]},
        {ui->MacDat1L4P2YEdit, &data.line4[3]}};
    for (const auto& [field, value] : words) {
        if (!ExchangeUInt16(field, *value, 0, 65535, FieldDirection::FromWidget, message))
            return {nullptr, field, message};
    }
    // Only a fully read record reaches the command; data is built fresh, so nothing from shown is
    // reused.
    auto command = std::make_unique<CommandTask>(Thread(), this, CommandTask::WriteBasic);
    command->SetBasicData(data);
    return {std::move(command), nullptr, {}};
}
