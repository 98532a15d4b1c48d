/*
 * Edits a Machine object's configuration data in a property dialog, with no polling task.
 * ShowMachine puts a machine's values into the fields and redraws the three charts. ReadFields
 * reads every field back and stores the values in machine only once all are valid. CheckElement
 * maps the machine's own configuration check to the field to blame. Each of four lines has two x/y
 * points edited as four fields: Points gives those fields, and ShownScale gives the factor that
 * converts the speed line's y values between stored and shown. The charts are drawn from the field
 * texts, and RunMachineWorkingData runs the dialog on a copy of the machine.
 */
#include "config/dialogmachineworkingdata.h"

#include "ui_dialogmachineworkingdata.h"

#include "common/fieldexchange.h"
#include "common/graph.h"
#include "report/reportblock.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>

namespace {

// The lines are exchanged with the machine as 16-bit words; the fields take
// any number, which the machine's own checks then judge.
constexpr FloatField PointField{-1.0e9f, 1.0e9f, 2};
constexpr FloatField ManualSpeedField{0.0f, 255.0f, 0};

struct Point
{
    double x;
    double y;
};

// A point field read as the chart sees it: a text that is no number is 0.
double ChartValue(const QLineEdit* field)
{
    QString text = field->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

// Draws the lines of one chart; the ranges are the largest x and y of them.
void Draw(CGraph& chart, const std::vector<std::pair<QColor, std::array<const QLineEdit*, 4>>>& lines)
{
    chart.Clear();
    for (const auto& [colour, fields] : lines) {
        const Point first{ChartValue(fields[0]), ChartValue(fields[1])};
        const Point second{ChartValue(fields[2]), ChartValue(fields[3])};
        // Example: points (10, 5) and (40, 20) give this tracing an x range of 40 and a y range of
        // 20.
        chart.AddTracing(colour, true, std::max(first.x, second.x), std::max(first.y, second.y));
        chart.AddPoint(first.x, first.y);
        chart.AddPoint(second.x, second.y);
    }
    chart.Recompute();
}

} // namespace

CDialogMachineWorkingData::CDialogMachineWorkingData(Machine& machine, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogMachineWorkingData>())
    , machine(machine)
{
    ui->setupUi(this);
    // The charts are owned here and drawn into the form's frames, so they can only be made after
    // setupUi.
    linesChart = std::make_unique<CGraph>(ui->MacWrkLines01ChartFrame, 0, 0, false);
    line4Chart = std::make_unique<CGraph>(ui->MacWrkLine4ChartFrame, 0, 0, false);
    speedChart = std::make_unique<CGraph>(ui->MacWrkSpeedChartFrame, 0, 0, false);
    for (LineIndex line : {Line0, Line1, Line4, SpeedLine}) {
        for (QLineEdit* field : Points(line)) {
            // line is captured by value, so each connection keeps the line it was made for.
            connect(field, &QLineEdit::editingFinished, this, [this, line] {
                if (line == Line4)
                    RedrawLine4();
                else if (line == SpeedLine)
                    RedrawSpeedLine();
                else
                    RedrawLines01();
            });
        }
    }
    // The auto-speed box enables MacWrkR3Group; Points gives the R3 fields for SpeedLine.
    connect(ui->MacWrkAutomaticVelocityCheckBox, &QCheckBox::stateChanged, this,
            &CDialogMachineWorkingData::on_MacWrkAutomaticVelocityCheckBox_stateChanged);
    connect(ui->MacWrkDefaultButton, &QPushButton::clicked, this, &CDialogMachineWorkingData::ShowDefaults);
    // The tabs carry no label of their own: they are the dialog's pages.
    ui->MacWrkTabs->setAccessibleName(windowTitle());
    ui->MacWrkTabs->tabBar()->setAccessibleName(windowTitle());
    // ShowMachine ends by redrawing all three charts, so it needs the charts made above.
    ShowMachine(machine);
    FinishSetup(ui->MacWrkOkButton, ui->MacWrkCancelButton);
}

CDialogMachineWorkingData::~CDialogMachineWorkingData() = default;

QStringList CDialogMachineWorkingData::ReportLines() const
{
    ReportBlock block(*this);
    block.Add(ui->MacWrkR0Group->title(),
              {ui->MacWrkR0P1XEditLabel, ui->MacWrkR0P1YEditLabel, ui->MacWrkR0P2XEditLabel, ui->MacWrkR0P2YEditLabel});
    block.Add(ui->MacWrkR1Group->title(),
              {ui->MacWrkR1P1XEditLabel, ui->MacWrkR1P1YEditLabel, ui->MacWrkR1P2XEditLabel, ui->MacWrkR1P2YEditLabel});
    block.Add(ui->MacWrkR4Group->title(),
              {ui->MacWrkR4P1XEditLabel, ui->MacWrkR4P1YEditLabel, ui->MacWrkR4P2XEditLabel, ui->MacWrkR4P2YEditLabel});
    block.Add(ui->MacWrkAutomaticVelocityCheckBox);
    block.Add(ui->MacWrkR3Group->title(),
              {ui->MacWrkR3P1XEditLabel, ui->MacWrkR3P1YEditLabel, ui->MacWrkR3P2XEditLabel, ui->MacWrkR3P2YEditLabel});
    block.Add({ui->MacWrkManualMaxEditLabel, ui->MacWrkManualMinEditLabel, ui->MacWrkEncoder3EditLabel,
               ui->MacWrkEncoder1EditLabel, ui->MacWrkEncoder4EditLabel, ui->MacWrkEncoder2EditLabel});
    // The options are listed from 5 down to 0.
    for (const QCheckBox* option : {ui->MacWrkOption5CheckBox, ui->MacWrkOption4CheckBox, ui->MacWrkOption3CheckBox,
                                    ui->MacWrkOption2CheckBox, ui->MacWrkOption1CheckBox, ui->MacWrkOption0CheckBox})
        block.Add(option);
    return block.Add(ui->MacWrkRollerShutterCheckBox)
        .Add(ui->MacWrkOpeningStepsEditLabel)
        .Add(ui->MacWrkPullOutPlateCheckBox)
        .Lines();
}

CDialogMachineWorkingData::PointFields CDialogMachineWorkingData::Points(LineIndex line) const
{
    // SpeedLine and the LineCount sentinel both fall through to the R3 fields after the switch, so
    // every LineIndex yields four fields.
    switch (line) {
    case Line0:
        return {ui->MacWrkR0P1XEdit, ui->MacWrkR0P1YEdit, ui->MacWrkR0P2XEdit, ui->MacWrkR0P2YEdit};
    case Line1:
        return {ui->MacWrkR1P1XEdit, ui->MacWrkR1P1YEdit, ui->MacWrkR1P2XEdit, ui->MacWrkR1P2YEdit};
    case Line4:
        return {ui->MacWrkR4P1XEdit, ui->MacWrkR4P1YEdit, ui->MacWrkR4P2XEdit, ui->MacWrkR4P2YEdit};
    case SpeedLine:
    case LineCount:
        break;
    }
    return {ui->MacWrkR3P1XEdit, ui->MacWrkR3P1YEdit, ui->MacWrkR3P2XEdit, ui->MacWrkR3P2YEdit};
}

float CDialogMachineWorkingData::ShownScale(LineIndex line, int point) const
{
    // Only the speed line's y values (points 1 and 3 of x, y, x, y) are scaled by the cycle
    // parameters' display factor. With a factor of 2, a stored 100 is shown as 50 and read back as
    // 100.
    const bool isSpeed = line == SpeedLine && point % 2 == 1;
    return isSpeed ? machine.CycleParams().DisplayFactor() : 1.0f;
}

void CDialogMachineWorkingData::RedrawLines01()
{
    const PointFields zero = Points(Line0);
    const PointFields one = Points(Line1);
    Draw(*linesChart, {{Qt::blue, {zero[0], zero[1], zero[2], zero[3]}}, {Qt::red, {one[0], one[1], one[2], one[3]}}});
}

void CDialogMachineWorkingData::RedrawLine4()
{
    const PointFields four = Points(Line4);
    Draw(*line4Chart, {{Qt::blue, {four[0], four[1], four[2], four[3]}}});
}

void CDialogMachineWorkingData::RedrawSpeedLine()
{
    const PointFields speed = Points(SpeedLine);
    Draw(*speedChart, {{Qt::blue, {speed[0], speed[1], speed[2], speed[3]}}});
}

void CDialogMachineWorkingData::on_MacWrkAutomaticVelocityCheckBox_stateChanged(int state)
{
    // Only the checked state enables the group; any other state leaves it disabled.
    ui->MacWrkR3Group->setEnabled(state == Qt::Checked);
}

void CDialogMachineWorkingData::ShowMachine(const Machine& shown)
{
    QString unused;
    // values is indexed by the LineIndex of the loop below, so its order must match that enum.
    const LineValues* const values[] = {&shown.Line0(), &shown.Line1(), &shown.Line4(), &shown.SpeedLine()};
    for (LineIndex line : {Line0, Line1, Line4, SpeedLine}) {
        const PointFields fields = Points(line);
        for (int i = 0; i < 4; ++i) {
            // Stored values are divided by ShownScale, the reverse of the multiplication in
            // ReadFields.
            float value = (*values[line])[i] / ShownScale(line, i);
            ExchangeFloat(fields[i], value, PointField, FieldDirection::ToWidget, unused);
        }
    }
    ui->MacWrkAutomaticVelocityCheckBox->setChecked(shown.AutoSpeedEnabled());
    // This is called directly because setChecked emits stateChanged only when the state changes,
    // and the group must match the box either way.
    on_MacWrkAutomaticVelocityCheckBox_stateChanged(shown.AutoSpeedEnabled() ? Qt::Checked : Qt::Unchecked);
    float manualMax = shown.ManualMaxSpeed();
    float manualMin = shown.ManualMinSpeed();
    ExchangeFloat(ui->MacWrkManualMaxEdit, manualMax, ManualSpeedField, FieldDirection::ToWidget, unused);
    ExchangeFloat(ui->MacWrkManualMinEdit, manualMin, ManualSpeedField, FieldDirection::ToWidget, unused);
    // The exchanges take references, so each value is copied into a local of the field's width.
    quint32 first = shown.EncoderParameter1();
    quint16 second = shown.EncoderParameter2();
    quint16 third = shown.EncoderParameter3();
    quint16 fourth = shown.EncoderParameter4();
    ExchangeUInt32(ui->MacWrkEncoder1Edit, first, 0, 4294967295u, FieldDirection::ToWidget, unused);
    ExchangeUInt16(ui->MacWrkEncoder2Edit, second, 0, 65535, FieldDirection::ToWidget, unused);
    ExchangeUInt16(ui->MacWrkEncoder3Edit, third, 0, 65535, FieldDirection::ToWidget, unused);
    ExchangeUInt16(ui->MacWrkEncoder4Edit, fourth, 0, 65535, FieldDirection::ToWidget, unused);
    QCheckBox* const options[] = {ui->MacWrkOption0CheckBox, ui->MacWrkOption1CheckBox, ui->MacWrkOption2CheckBox,
                                  ui->MacWrkOption3CheckBox, ui->MacWrkOption4CheckBox, ui->MacWrkOption5CheckBox};
    // MachineOptionCount must not exceed the six boxes in options.
    for (int i = 0; i < MachineOptionCount; ++i)
        options[i]->setChecked(shown.OptionFlags()[static_cast<std::size_t>(i)]);
    ui->MacWrkRollerShutterCheckBox->setChecked(shown.RollerShutterEnabled());
    ui->MacWrkPullOutPlateCheckBox->setChecked(shown.PullOutPlateEnabled());
    quint32 steps = shown.PullOutPlateSteps();
    // The opening steps are limited to 0..255.
    ExchangeUInt32(ui->MacWrkOpeningStepsEdit, steps, 0, 255, FieldDirection::ToWidget, unused);
    // The charts read the field texts, so they are redrawn only after every field is filled.
    RedrawLines01();
    RedrawLine4();
    RedrawSpeedLine();
}

// The configuration data of a new machine; its identity and cycles stay.
void CDialogMachineWorkingData::ShowDefaults()
{
    // Only the fields show the defaults; machine itself changes only in ReadFields.
    Machine defaults;
    // The copied cycle parameters keep the cycles in defaults, while ShownScale still uses the
    // display factor of machine.
    defaults.SetCycleParams(machine.CycleParams());
    ShowMachine(defaults);
}

CPropertyDialog::Refusal CDialogMachineWorkingData::ReadFields()
{
    QString message;
    // Values are gathered here first, so a refusal at any field leaves machine as it was.
    LineValues read[LineCount];
    for (LineIndex line : {Line0, Line1, Line4, SpeedLine}) {
        const PointFields fields = Points(line);
        for (int i = 0; i < 4; ++i) {
            float value = 0.0f;
            // The first field that fails stops the read and is returned with its message.
            if (!ExchangeFloat(fields[i], value, PointField, FieldDirection::FromWidget, message))
                return {fields[i], message};
            // Shown speeds are multiplied back, e.g. 50 with a factor of 2 is stored as 100.
            read[line][static_cast<std::size_t>(i)] = value * ShownScale(line, i);
        }
    }
    float manualMax = 0.0f;
    float manualMin = 0.0f;
    if (!ExchangeFloat(ui->MacWrkManualMaxEdit, manualMax, ManualSpeedField, FieldDirection::FromWidget, message))
        return {ui->MacWrkManualMaxEdit, message};
    if (!ExchangeFloat(ui->MacWrkManualMinEdit, manualMin, ManualSpeedField, FieldDirection::FromWidget, message))
        return {ui->MacWrkManualMinEdit, message};
    quint32 first = 0;
    quint16 second = 0;
    quint16 third = 0;
    quint16 fourth = 0;
    if (!ExchangeUInt32(ui->MacWrkEncoder1Edit, first, 0, 4294967295u, FieldDirection::FromWidget, message))
        return {ui->MacWrkEncoder1Edit, message};
    if (!ExchangeUInt16(ui->MacWrkEncoder2Edit, second, 0, 65535, FieldDirection::FromWidget, message))
        return {ui->MacWrkEncoder2Edit, message};
    if (!ExchangeUInt16(ui->MacWrkEncoder3Edit, third, 0, 65535, FieldDirection::FromWidget, message))
        return {ui->MacWrkEncoder3Edit, message};
    if (!ExchangeUInt16(ui->MacWrkEncoder4Edit, fourth, 0, 65535, FieldDirection::FromWidget, message))
        return {ui->MacWrkEncoder4Edit, message};
    quint32 steps = 0;
    if (!ExchangeUInt32(ui->MacWrkOpeningStepsEdit, steps, 0, 255, FieldDirection::FromWidget, message))
        return {ui->MacWrkOpeningStepsEdit, message};

    // Every field has been read by now; from here on machine is written in full.
    machine.SetLine0(read[Line0]);
    machine.SetLine1(read[Line1]);
    machine.SetLine4(read[Line4]);
    machine.SetSpeedLine(read[SpeedLine]);
    machine.SetAutoSpeedEnabled(ui->MacWrkAutomaticVelocityCheckBox->isChecked());
    machine.SetManualMaxSpeed(manualMax);
    machine.SetManualMinSpeed(manualMin);
    machine.SetEncoderParameter1(first);
    machine.SetEncoderParameter2(second);
    machine.SetEncoderParameter3(third);
    machine.SetEncoderParameter4(fourth);
    const QCheckBox* const options[] = {ui->MacWrkOption0CheckBox, ui->MacWrkOption1CheckBox,
                                        ui->MacWrkOption2CheckBox, ui->MacWrkOption3CheckBox,
                                        ui->MacWrkOption4CheckBox, ui->MacWrkOption5CheckBox};
    // Option i comes from box i, the same order ShowMachine fills them in.
    std::array<bool, MachineOptionCount> flags{};
    for (int i = 0; i < MachineOptionCount; ++i)
        flags[static_cast<std::size_t>(i)] = options[i]->isChecked();
    machine.SetOptionFlags(flags);
    machine.SetRollerShutterEnabled(ui->MacWrkRollerShutterCheckBox->isChecked());
    machine.SetPullOutPlateEnabled(ui->MacWrkPullOutPlateCheckBox->isChecked());
    machine.SetPullOutPlateSteps(steps);
    return {};
}

CPropertyDialog::Refusal CDialogMachineWorkingData::CheckElement()
{
    using Field = ConfigurationError::Field;
    // The machine's own check runs on the values ReadFields stored.
    const ConfigurationError error = machine.CheckConfigurationData();
    if (!error.IsError())
        return {};
    // Any error that is not on a line points at the opening steps field.
    QWidget* field = ui->MacWrkOpeningStepsEdit;
    switch (error.field) {
    case Field::Line0:
        // error.index selects one of the line's four fields (x1, y1, x2, y2), so it must be 0..3.
        field = Points(Line0)[static_cast<std::size_t>(error.index)];
        break;
    case Field::Line1:
        field = Points(Line1)[static_cast<std::size_t>(error.index)];
        break;
    case Field::Line4:
        field = Points(Line4)[static_cast<std::size_t>(error.index)];
        break;
    case Field::SpeedLine:
        field = Points(SpeedLine)[static_cast<std::size_t>(error.index)];
        break;
    case Field::PullOutPlateSteps:
    case Field::None:
        break;
    }
    return {field, error.message};
}

bool RunMachineWorkingData(Machine& machine, QWidget* parent)
{
    // A refused OK has already read some fields into the machine: the
    // dialog works on a copy, which replaces the machine only once accepted.
    Machine copy(machine);
    // A cancelled or refused dialog leaves machine untouched.
    if (!RunPropertyDialog<CDialogMachineWorkingData>(copy, parent))
        return false;
    machine = copy;
    return true;
}
