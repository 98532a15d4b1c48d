/*
 * Edits a machine's cycle parameters in a dialog. The constructor fills the unit list, shows the
 * machine's current values and decides, from the user's rights and the machine's lock state,
 * whether the values may be changed or even seen. The three speed boxes show raw speed values
 * divided by a display factor. That factor is taken from the unit and factors currently in the
 * fields, and shownFactor remembers it, so any change of unit or factor turns the boxes back into
 * raw values and shows them again in the new factor. ReadFields checks the fields in screen order,
 * builds an edited copy of the cycle parameters and hands it to the machine, whose refusal becomes
 * the field to focus.
 */
#include "config/dialogsequenceparameters.h"

#include "machine.h"
#include "ui_dialogsequenceparameters.h"
#include "userscontainer.h"

#include "common/fieldexchange.h"
#include "config/machinesettingslock.h"
#include "report/reportblock.h"
#include "shell/varenmixapp.h"

#include <QDoubleSpinBox>

#include <algorithm>

namespace {

// Ticks of 1/50 s; the fields show seconds.
constexpr float TicksPerSecond = 50.0f;
// A speed value travels to the machine as one byte.
constexpr float HighestSpeedValue = 255.0f;
// The factors and times the fields accept.
constexpr FloatField FactorField{0.0f, 100000.0f, 6};
// 65535 ticks at 50 per second gives an upper bound of 1310.7 s; reading back multiplies by 50, so
// an accepted time stays within 65535 ticks.
constexpr FloatField TimeField{0.0f, 65535.0f / TicksPerSecond, 2};
// Without the read right the values are hidden and the window is this much
// lower.
constexpr int HiddenValuesHeight = 300;

} // namespace

CDialogSequenceParameters::CDialogSequenceParameters(Machine& machine, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogSequenceParameters>())
    , machine(machine)
{
    ui->setupUi(this);
    // The combo's indices 0 to 2 are the speed unit values themselves; ShowParameters,
    // ShowDefaults, UnitOfFields and ReadFields convert between index and unit with no table in
    // between.
    for (quint32 unit : {0u, 1u, 2u})
        ui->SeqParVelUDMComboBox->addItem(CycleParameters::SpeedUnitName(unit));
    // The values are shown before the rights are checked, so a read-only dialog still displays
    // them; this call also sets shownFactor for the first time.
    ShowParameters(machine.CycleParams());

    const CVarenMixApp* app = CVarenMixApp::Instance();
    const bool mayWrite = app && app->Users().CanWrite(this, CUsersContainer::CycleParametersWindow, false);
    const bool mayRead = app && app->Users().CanRead(this, CUsersContainer::CycleParametersWindow, false);
    // Editing needs both the write right and the machine's consent; the machine state is sampled
    // once here, so a later change of switches or cycles does not lock or unlock a dialog already
    // open.
    editable = CycleParametersEditable(mayWrite, MachineSettingsStateOf(machine));
    ui->SeqParValuesGroup->setEnabled(editable);
    ui->SeqParDefaultButton->setEnabled(editable);

    connect(ui->SeqParDefaultButton, &QPushButton::clicked, this, &CDialogSequenceParameters::ShowDefaults);
    connect(ui->SeqParVelUDMComboBox, &QComboBox::activated, this,
            &CDialogSequenceParameters::on_SeqParVelUDMComboBox_activated);
    connect(ui->SeqParRPMFactorEdit, &QLineEdit::editingFinished, this,
            &CDialogSequenceParameters::on_SeqParRPMFactorEdit_editingFinished);
    connect(ui->SeqParHertzFactorEdit, &QLineEdit::editingFinished, this,
            &CDialogSequenceParameters::on_SeqParHertzFactorEdit_editingFinished);
    FinishSetup(ui->SeqParOkButton, ui->SeqParCancelButton);
    // Hiding the group first lets sizeHint shrink to the layout without it; the fixed height then
    // takes HiddenValuesHeight off but never goes below the minimum size hint.
    if (!mayRead) {
        ui->SeqParValuesGroup->hide();
        resize(width(), std::max(0, sizeHint().height()));
        setFixedHeight(std::max(minimumSizeHint().height(), height() - HiddenValuesHeight));
    }
    // Focus goes to the first value field only when it accepts input, and otherwise to Cancel.
    if (editable)
        ui->SeqParVelUDMComboBox->setFocus();
    else
        ui->SeqParCancelButton->setFocus();
}

CDialogSequenceParameters::~CDialogSequenceParameters() = default;

QStringList CDialogSequenceParameters::ReportLines() const
{
    // The report follows the labels in the order the fields appear, speed unit first.
    return ReportBlock(*this)
        .Add({ui->SeqParVelUDMComboBoxLabel, ui->SeqParRPMFactorEditLabel, ui->SeqParHertzFactorEditLabel,
              ui->SeqParMinVelSpinBoxLabel, ui->SeqParNomVelSpinBoxLabel, ui->SeqParMaxVelSpinBoxLabel,
              ui->SeqParMaxTimeMaxVelEditLabel, ui->SeqParMaxTimeNomVelEditLabel, ui->SeqParPhasesLimitEditLabel})
        .Lines();
}

void CDialogSequenceParameters::ShowParameters(const CycleParameters& shown)
{
    // ExchangeFloat's message matters only when reading a widget, so writes share one ignored
    // string.
    QString unused;
    // A unit value above 2 has no entry in the combo, so it is shown as unit 2.
    ui->SeqParVelUDMComboBox->setCurrentIndex(static_cast<int>(std::min(shown.SpeedUnitValue(), 2u)));
    float rpm = shown.RpmFactor();
    float hertz = shown.HertzFactor();
    ExchangeFloat(ui->SeqParRPMFactorEdit, rpm, FactorField, FieldDirection::ToWidget, unused);
    ExchangeFloat(ui->SeqParHertzFactorEdit, hertz, FactorField, FieldDirection::ToWidget, unused);
    const float speeds[3] = {shown.MinSpeed(), shown.NominalSpeed(), shown.MaxSpeed()};
    // The display factor is read back through UnitOfFields from the factor fields just written, so
    // the speeds are scaled by the factors as the fields now show them.
    ShowSpeeds(speeds, UnitOfFields().DisplayFactor());
    // Stored times are ticks: 250 ticks show as 5 s.
    float atMax = shown.MaxTimeAtMaxSpeed() / TicksPerSecond;
    float aboveNominal = shown.MaxTimeAboveNominal() / TicksPerSecond;
    ExchangeFloat(ui->SeqParMaxTimeMaxVelEdit, atMax, TimeField, FieldDirection::ToWidget, unused);
    ExchangeFloat(ui->SeqParMaxTimeNomVelEdit, aboveNominal, TimeField, FieldDirection::ToWidget, unused);
    quint32 phases = shown.PhasesAtLimitSpeed();
    // The phase count takes the full quint32 range.
    ExchangeUInt32(ui->SeqParPhasesLimitEdit, phases, 0, 4294967295u, FieldDirection::ToWidget, unused);
}

// The cycle parameters of a new machine; the unit stays the one chosen.
void CDialogSequenceParameters::ShowDefaults()
{
    CycleParameters defaults;
    defaults.SetSpeedUnitValue(static_cast<quint32>(ui->SeqParVelUDMComboBox->currentIndex()));
    // ShowParameters also rewrites both factor fields with the default factors, so the default
    // speeds are scaled by those and not by the factors typed before.
    ShowParameters(defaults);
}

CycleParameters CDialogSequenceParameters::UnitOfFields() const
{
    // Only the unit and the two factors are set; every other value of the result is a default and
    // means nothing here.
    CycleParameters unit;
    unit.SetSpeedUnitValue(static_cast<quint32>(ui->SeqParVelUDMComboBox->currentIndex()));
    QString unused;
    float rpm = 0.0f;
    float hertz = 0.0f;
    // A factor that cannot be read counts as 0, shown unscaled until the
    // user corrects it (OK refuses it then).
    ExchangeFloat(ui->SeqParRPMFactorEdit, rpm, FactorField, FieldDirection::FromWidget, unused);
    ExchangeFloat(ui->SeqParHertzFactorEdit, hertz, FactorField, FieldDirection::FromWidget, unused);
    unit.SetRpmFactor(rpm);
    unit.SetHertzFactor(hertz);
    return unit;
}

QDoubleSpinBox* CDialogSequenceParameters::SpeedBox(int index) const
{
    // Indices 0, 1 and 2 are the minimum, nominal and maximum speed, the same order as the speed
    // arrays of ShowParameters and ShowSpeedsInFieldUnit.
    QDoubleSpinBox* const boxes[] = {ui->SeqParMinVelSpinBox, ui->SeqParNomVelSpinBox, ui->SeqParMaxVelSpinBox};
    return boxes[index];
}

void CDialogSequenceParameters::ShowSpeeds(const float (&speedValues)[3], float factor)
{
    // Kept so the boxes can be turned back into raw speed values later, after the factor fields
    // have changed.
    shownFactor = factor;
    for (int i = 0; i < 3; ++i) {
        QDoubleSpinBox* box = SpeedBox(i);
        // The range is set before the value, so setValue clamps to the new range; the top of 255 /
        // factor keeps a box within one byte once multiplied back. With factor 2.5 the range is 0
        // to 102, and a stored 100 shows as 40.
        box->setRange(0.0, HighestSpeedValue / factor);
        box->setValue(speedValues[i] / factor);
    }
}

void CDialogSequenceParameters::ShowSpeedsInFieldUnit()
{
    float speeds[3];
    for (int i = 0; i < 3; ++i)
        speeds[i] = static_cast<float>(SpeedBox(i)->value()) * shownFactor;
    ShowSpeeds(speeds, UnitOfFields().DisplayFactor());
}

// Activating a unit, even the one already chosen, shows the speeds again; the three slots differ
// only in the signal that calls them.
void CDialogSequenceParameters::on_SeqParVelUDMComboBox_activated(int)
{
    ShowSpeedsInFieldUnit();
}

void CDialogSequenceParameters::on_SeqParRPMFactorEdit_editingFinished()
{
    ShowSpeedsInFieldUnit();
}

void CDialogSequenceParameters::on_SeqParHertzFactorEdit_editingFinished()
{
    ShowSpeedsInFieldUnit();
}

QWidget* CDialogSequenceParameters::FieldOf(CycleParameterField field) const
{
    // Maps the field the machine names in a refusal to the widget that takes the focus; None gives
    // no widget.
    switch (field) {
    case CycleParameterField::MinSpeed:
        return ui->SeqParMinVelSpinBox;
    case CycleParameterField::NominalSpeed:
        return ui->SeqParNomVelSpinBox;
    case CycleParameterField::MaxTimeAtMaxSpeed:
        return ui->SeqParMaxTimeNomVelEdit;
    case CycleParameterField::PhasesAtLimitSpeed:
        return ui->SeqParPhasesLimitEdit;
    case CycleParameterField::None:
        break;
    }
    return nullptr;
}

CPropertyDialog::Refusal CDialogSequenceParameters::ReadFields()
{
    // Fields the user could not change are not read back: reading rounds
    // the values to what the fields show, which would change the machine
    // behind the user's back.
    if (!editable)
        return {};
    // The checks run in the dialog's field order and stop at the first refusal, whose widget and
    // message go back to CPropertyDialog.
    QString message;
    float rpm = 0.0f;
    float hertz = 0.0f;
    if (!ExchangeFloat(ui->SeqParRPMFactorEdit, rpm, FactorField, FieldDirection::FromWidget, message))
        return {ui->SeqParRPMFactorEdit, message};
    if (!ExchangeFloat(ui->SeqParHertzFactorEdit, hertz, FactorField, FieldDirection::FromWidget, message))
        return {ui->SeqParHertzFactorEdit, message};
    // Starting from the machine's current parameters keeps every value this dialog does not edit.
    CycleParameters edited = machine.CycleParams();
    edited.SetRpmFactor(rpm);
    edited.SetHertzFactor(hertz);
    edited.SetSpeedUnitValue(static_cast<quint32>(ui->SeqParVelUDMComboBox->currentIndex()));
    // The boxes show the speeds in the factor of the unit chosen.
    ShowSpeedsInFieldUnit();
    // Each box times shownFactor gives the raw speed; since ShowSpeedsInFieldUnit has just run,
    // shownFactor is the display factor of the unit and factors read above.
    edited.SetMinSpeed(static_cast<float>(ui->SeqParMinVelSpinBox->value()) * shownFactor);
    edited.SetNominalSpeed(static_cast<float>(ui->SeqParNomVelSpinBox->value()) * shownFactor);
    edited.SetMaxSpeed(static_cast<float>(ui->SeqParMaxVelSpinBox->value()) * shownFactor);
    float atMax = 0.0f;
    float aboveNominal = 0.0f;
    if (!ExchangeFloat(ui->SeqParMaxTimeMaxVelEdit, atMax, TimeField, FieldDirection::FromWidget, message))
        return {ui->SeqParMaxTimeMaxVelEdit, message};
    if (!ExchangeFloat(ui->SeqParMaxTimeNomVelEdit, aboveNominal, TimeField, FieldDirection::FromWidget, message))
        return {ui->SeqParMaxTimeNomVelEdit, message};
    // Seconds go back to ticks: 5 s gives 250.
    edited.SetMaxTimeAtMaxSpeed(atMax * TicksPerSecond);
    edited.SetMaxTimeAboveNominal(aboveNominal * TicksPerSecond);
    quint32 phases = 0;
    if (!ExchangeUInt32(ui->SeqParPhasesLimitEdit, phases, 0, 4294967295u, FieldDirection::FromWidget, message))
        return {ui->SeqParPhasesLimitEdit, message};
    edited.SetPhasesAtLimitSpeed(phases);
    // Only here are the values checked against each other, by the machine; a refusal names a
    // CycleParameterField that FieldOf turns into the widget to focus.
    const CycleParameterError error = machine.ApplyCycleParams(edited);
    if (error.IsError())
        return {FieldOf(error.field), error.message};
    return {};
}

bool RunCycleParameters(Machine& machine, QWidget* parent)
{
    return RunPropertyDialog<CDialogSequenceParameters>(machine, parent);
}
