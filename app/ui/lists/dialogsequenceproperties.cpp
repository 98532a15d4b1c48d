/*
 * Edits a cycle. The fields show stored values in display units: speed divided by the display
 * factor, and acceleration and total time in seconds. ReadFields turns each one back and returns
 * at the first field outside its range. Through the base class, CheckElement then applies the
 * cycle's field rules and Check, which gathers warnings; ApplyElement shows those warnings but
 * never refuses. EditPhases reads the fields first, so the phase list sees the cycle with the
 * values as typed.
 */
#include "lists/dialogsequenceproperties.h"

#include "cycleparameters.h"
#include "sequence.h"
#include "ui_dialogsequenceproperties.h"

#include "common/fieldexchange.h"
#include "common/messagehelpers.h"
#include "lists/dialogprjelementlist.h"
#include "report/reportblock.h"

#include <QtMath>

#include <algorithm>

namespace {

constexpr float TicksPerSecond = 50.0f;
constexpr int Decimals = 2;
// The acceleration rate (1..255 speed values a tick) is shown as the time
// from 0 to 255: 5.1 s at the slowest rate, 0.02 s at the fastest.
constexpr FloatField AccelerationTimeRange{0.02f, 5.10f, Decimals};
// 1..65534 ticks.
constexpr FloatField TotalTimeRange{1 / TicksPerSecond, 65534 / TicksPerSecond, Decimals};
// Clamping force is shown and read only within 70..400.
constexpr quint16 LightestClamping = 70;
constexpr quint16 HeaviestClamping = 400;

} // namespace

CDialogSequenceProperties::CDialogSequenceProperties(Sequence& cycle, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogSequenceProperties>())
    , cycle(cycle)
{
    ui->setupUi(this);
    ui->SeqIdEdit->setText(QString::asprintf("%lu", static_cast<unsigned long>(cycle.Id())));
    ui->SeqDescriptionEdit->setText(cycle.Description());
    ui->SeqMessage1Edit->setText(cycle.Message1());
    ui->SeqMessage2Edit->setText(cycle.Message2());
    // The speed label gets the unit suffix of the machine's limits.
    ui->SeqSpeedEditLabel->setText(ui->SeqSpeedEditLabel->text() + cycle.Limits().SpeedUnitSuffix());
    ShowSettings(cycle);
    connect(ui->SeqDefaultButton, &QPushButton::clicked, this, &CDialogSequenceProperties::ShowDefaults);
    connect(ui->SeqPhasesButton, &QPushButton::clicked, this, &CDialogSequenceProperties::EditPhases);
    FinishSetup(ui->SeqOkButton, ui->SeqCancelButton);
}

CDialogSequenceProperties::~CDialogSequenceProperties() = default;

QStringList CDialogSequenceProperties::ReportLines() const
{
    return ReportBlock(*this)
        .Add({ui->SeqIdEditLabel, ui->SeqDescriptionEditLabel, ui->SeqMessage1EditLabel, ui->SeqMessage2EditLabel,
              ui->SeqAlignmentComboLabel, ui->SeqModeComboLabel, ui->SeqSpeedEditLabel,
              ui->SeqAccelerationTypeComboLabel, ui->SeqAccelerationEditLabel, ui->SeqTotalTimeTypeComboLabel,
              ui->SeqTotalTimeEditLabel, ui->SeqClampingTypeComboLabel, ui->SeqClampingEditLabel,
              ui->SeqCycleTypeComboLabel})
        .Add(ui->SeqEnabledCheck)
        .Lines();
}

void CDialogSequenceProperties::ShowSettings(const Sequence& values)
{
    QString unused;
    const auto to = FieldDirection::ToWidget;
    ui->SeqAlignmentCombo->setCurrentIndex(static_cast<int>(values.MessageAlignment()));
    ui->SeqModeCombo->setCurrentIndex(static_cast<int>(values.OperatingMode()));
    float speed = values.Speed() / values.Limits().DisplayFactor();
    ExchangeFloat(ui->SeqSpeedEdit, speed, {0, 0, Decimals}, to, unused);
    ui->SeqAccelerationTypeCombo->setCurrentIndex(static_cast<int>(values.AccelerationType()));
    // The acceleration rate is shown as a time in seconds, not as the stored rate.
    float acceleration = values.AccelerationTimeSeconds();
    ExchangeFloat(ui->SeqAccelerationEdit, acceleration, AccelerationTimeRange, to, unused);
    ui->SeqTotalTimeTypeCombo->setCurrentIndex(static_cast<int>(values.TotalTimeType()));
    float total = values.TotalTimeSeconds();
    ExchangeFloat(ui->SeqTotalTimeEdit, total, TotalTimeRange, to, unused);
    ui->SeqClampingTypeCombo->setCurrentIndex(static_cast<int>(values.ClampingForceType()));
    quint16 clamping = values.ClampingForce();
    ExchangeUInt16(ui->SeqClampingEdit, clamping, LightestClamping, HeaviestClamping, to, unused);
    ui->SeqCycleTypeCombo->setCurrentIndex(static_cast<int>(values.CycleType()));
    ui->SeqEnabledCheck->setChecked(values.Enabled());
}

void CDialogSequenceProperties::ShowDefaults()
{
    // Defaults come from a new cycle of the same machine.
    ShowSettings(Sequence(cycle.OwnerMachine()));
}

CPropertyDialog::Refusal CDialogSequenceProperties::ReadFields()
{
    const auto from = FieldDirection::FromWidget;
    QString message;
    // Texts and combo choices are written before any check, so a later refused field still leaves
    // them set on the cycle.
    cycle.SetDescription(ui->SeqDescriptionEdit->text());
    cycle.SetMessage1(ui->SeqMessage1Edit->text());
    cycle.SetMessage2(ui->SeqMessage2Edit->text());
    cycle.SetMessageAlignment(static_cast<SequenceAlignment>(ui->SeqAlignmentCombo->currentIndex()));
    cycle.SetOperatingMode(static_cast<SequenceMode>(ui->SeqModeCombo->currentIndex()));

    // Any speed a byte holds is read here; the machine's own limits are the
    // cycle's rule (CheckElement).
    const float factor = cycle.Limits().DisplayFactor();
    float speed = 0.0f;
    // The upper bound keeps speed × factor within a byte; with a factor of 10 the largest value
    // accepted is 25.5, stored as 255.
    if (!ExchangeFloat(ui->SeqSpeedEdit, speed, {0.0f, 255 / factor, Decimals}, from, message))
        return {ui->SeqSpeedEdit, message};
    // The clamp keeps a rounded value from leaving 0..255 before the narrowing cast.
    cycle.SetSpeed(static_cast<quint8>(std::clamp(qRound(speed * factor), 0, 255)));

    cycle.SetAccelerationType(static_cast<SequenceAcceleration>(ui->SeqAccelerationTypeCombo->currentIndex()));
    float acceleration = 0.0f;
    if (!ExchangeFloat(ui->SeqAccelerationEdit, acceleration, AccelerationTimeRange, from, message))
        return {ui->SeqAccelerationEdit, message};
    // An unchanged time keeps the rate: the rate shown rounded to two
    // decimals would not give it back exactly.
    if (RoundToDecimals(cycle.AccelerationTimeSeconds(), Decimals) != acceleration)
        cycle.SetAccelerationTimeSeconds(acceleration);

    cycle.SetTotalTimeType(static_cast<SequenceTotalTime>(ui->SeqTotalTimeTypeCombo->currentIndex()));
    float total = 0.0f;
    if (!ExchangeFloat(ui->SeqTotalTimeEdit, total, TotalTimeRange, from, message))
        return {ui->SeqTotalTimeEdit, message};
    // The total time is stored in ticks, so 3 s becomes 150, kept within 1..65534.
    cycle.SetTotalTime(static_cast<quint16>(std::clamp(qRound(total * TicksPerSecond), 1, 65534)));

    cycle.SetClampingForceType(static_cast<SequenceClampingForce>(ui->SeqClampingTypeCombo->currentIndex()));
    quint16 clamping = cycle.ClampingForce();
    if (!ExchangeUInt16(ui->SeqClampingEdit, clamping, LightestClamping, HeaviestClamping, from, message))
        return {ui->SeqClampingEdit, message};
    cycle.SetClampingForce(clamping);

    cycle.SetCycleType(static_cast<SequenceType>(ui->SeqCycleTypeCombo->currentIndex()));
    cycle.SetEnabled(ui->SeqEnabledCheck->isChecked());
    // Ramps and the time left for percent phases follow the new values.
    cycle.RecomputeDerived();
    return {};
}

CPropertyDialog::Refusal CDialogSequenceProperties::CheckElement()
{
    // The field rules come first; a clamping-force error points at the clamping field, and any
    // other at the speed field.
    const CycleFieldError fields = cycle.CheckFields();
    if (fields.IsError())
        return {fields.field == CycleField::ClampingForce ? ui->SeqClampingEdit : ui->SeqSpeedEdit, fields.message};
    QString error;
    // Cleared on every check so that repeated OK presses do not pile up old warnings.
    warnings.clear();
    cycle.Check(error, warnings);
    return {nullptr, error};
}

bool CDialogSequenceProperties::ApplyElement()
{
    // Warnings appear only after every check passed, and returning true still lets OK accept.
    if (!warnings.isEmpty())
        ShowWarning(this, windowTitle(), warnings.join(QLatin1Char('\n')));
    return true;
}

void CDialogSequenceProperties::EditPhases()
{
    // A refused field blocks the phase list and puts the user on that field.
    const Refusal refusal = ReadFields();
    if (refusal.IsRefused()) {
        Refuse(refusal);
        return;
    }
    // The phase list runs modally over this dialog.
    RunPhaseList(cycle, this);
}
