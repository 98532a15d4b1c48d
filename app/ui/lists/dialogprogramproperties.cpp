/*
 * Edits one phase. The constructor fills the fields from the phase, turning stored units into
 * shown ones, and ReadFields writes each field back, turning shown values into stored integers and
 * letting the phase's Validate judge speed and duration together. What the speed field means
 * follows the speed type: a value in the machine's units, a percent of the cycle, or, for
 * automatic, the machine's maximum shown read-only. Limits come from the owning cycle, or from
 * Sequence::NoLimits for a phase without one. ShowDefaults only rewrites widgets, so the phase
 * changes only when OK runs ReadFields.
 */
#include "lists/dialogprogramproperties.h"

#include "cycleparameters.h"
#include "machine.h"
#include "program.h"
#include "sequence.h"
#include "ui_dialogprogramproperties.h"

#include "common/fieldexchange.h"

#include <QtMath>

#include <algorithm>

namespace {

// A share is 0..255 for 0..100 %.
constexpr float ShareFactor = 2.55f;
// Durations are stored in ticks of 1/50 s, so 2.5 s shown is stored as 125 ticks.
constexpr float TicksPerSecond = 50.0f;
constexpr int Decimals = 2;

// A phase without an owning cycle gets the shared no-limits parameters, so callers always get a
// reference to read.
const CycleParameters& LimitsOf(const Program& phase)
{
    return phase.OwnerCycle() ? phase.OwnerCycle()->Limits() : Sequence::NoLimits();
}

// Scales a shown value to stored units, rounds to the nearest integer and clamps before narrowing,
// so rounding at a range edge cannot wrap the type; 40 % gives qRound(40 * 2.55) = 102, and 100 %
// gives 255.
template <typename Integer>
Integer StoredUnits(float shown, float factor, int minimum, int maximum)
{
    return static_cast<Integer>(std::clamp(qRound(shown * factor), minimum, maximum));
}

} // namespace

CDialogProgramProperties::CDialogProgramProperties(Program& phase, QWidget* parent)
    : CPropertyDialog(parent)
    , ui(std::make_unique<Ui::CDialogProgramProperties>())
    , phase(phase)
{
    ui->setupUi(this);
    ui->PrgIdEdit->setText(QString::asprintf("%lu", static_cast<unsigned long>(phase.Id())));
    ui->PrgDescriptionEdit->setText(phase.Description());
    ui->PrgSpeedEditLabel->setText(ui->PrgSpeedEditLabel->text() + LimitsOf(phase).SpeedUnitSuffix());
    ShowSettings(phase);
    // Each change of speed type reapplies the read-only state and, for automatic, the shown
    // maximum.
    connect(ui->PrgSpeedTypeCombo, &QComboBox::currentIndexChanged, this, &CDialogProgramProperties::FollowSpeedType);
    connect(ui->PrgDefaultButton, &QPushButton::clicked, this, &CDialogProgramProperties::ShowDefaults);
    FinishSetup(ui->PrgOkButton, ui->PrgCancelButton);
}

CDialogProgramProperties::~CDialogProgramProperties() = default;

void CDialogProgramProperties::ShowSettings(const Program& values)
{
    QString unused;
    ui->PrgSpeedTypeCombo->setCurrentIndex(static_cast<int>(values.SpeedType()));
    ui->PrgDurationTypeCombo->setCurrentIndex(static_cast<int>(values.DurationType()));
    float speed = values.Speed() / values.SpeedDisplayFactor();
    ExchangeFloat(ui->PrgSpeedEdit, speed, {0, 0, Decimals}, FieldDirection::ToWidget, unused);
    float duration = values.Duration() / values.DurationDisplayFactor();
    ExchangeFloat(ui->PrgDurationEdit, duration, {0, 0, Decimals}, FieldDirection::ToWidget, unused);
    ui->PrgSkipCheck->setChecked(values.SkipPhase());
    ui->PrgChangeCycleCheck->setChecked(values.ChangeCycle());
    ui->PrgNegativeRadio->setChecked(values.NegativeSpeed());
    ui->PrgPositiveRadio->setChecked(!values.NegativeSpeed());
    // Called last so that an automatic speed type overwrites the stored speed just shown with the
    // machine's maximum.
    FollowSpeedType();
}

void CDialogProgramProperties::ShowDefaults()
{
    // A phase built for the same cycle supplies the defaults; the edited phase itself is
    // untouched.
    ShowSettings(Program(phase.OwnerCycle()));
}

void CDialogProgramProperties::FollowSpeedType()
{
    // The combo index is compared with the enum value, so the combo's entries must keep the order
    // of PhaseSpeedType.
    const bool automatic = ui->PrgSpeedTypeCombo->currentIndex() == static_cast<int>(PhaseSpeedType::Automatic);
    ui->PrgSpeedEdit->setReadOnly(automatic);
    ui->PrgSignGroup->setEnabled(automatic);
    if (automatic) {
        const CycleParameters& limits = LimitsOf(phase);
        // The maximum is truncated before it is divided by the display factor, the same way the
        // range for typed values is built in ReadFields.
        float maximum = std::trunc(limits.MaxSpeed()) / limits.DisplayFactor();
        QString unused;
        ExchangeFloat(ui->PrgSpeedEdit, maximum, {0, 0, Decimals}, FieldDirection::ToWidget, unused);
    }
}

CPropertyDialog::Refusal CDialogProgramProperties::ReadFields()
{
    // The description and flags are written before any field is checked, so they stay set on the
    // phase even when the speed or duration is refused below.
    phase.SetDescription(ui->PrgDescriptionEdit->text());
    phase.SetSpeedType(static_cast<PhaseSpeedType>(ui->PrgSpeedTypeCombo->currentIndex()));
    phase.SetDurationType(static_cast<PhaseDurationType>(ui->PrgDurationTypeCombo->currentIndex()));
    phase.SetSkipPhase(ui->PrgSkipCheck->isChecked());
    phase.SetChangeCycle(ui->PrgChangeCycleCheck->isChecked());
    phase.SetNegativeSpeed(ui->PrgNegativeRadio->isChecked());

    const CycleParameters& limits = LimitsOf(phase);
    QString message;
    std::optional<qint16> speed;
    float shownSpeed = 0.0f;
    // The speed type stored just above decides how the speed field is read.
    switch (phase.SpeedType()) {
    case PhaseSpeedType::Value: {
        // Either direction: the range holds for the speed's magnitude.
        const float factor = limits.DisplayFactor();
        const FloatField range{std::trunc(limits.MinSpeed()) / factor, std::trunc(limits.MaxSpeed()) / factor, Decimals,
                               true};
        if (!ExchangeFloat(ui->PrgSpeedEdit, shownSpeed, range, FieldDirection::FromWidget, message))
            return {ui->PrgSpeedEdit, message};
        // The shown value is scaled back and kept within -255..255; with a display factor of 10,
        // 12.34 becomes qRound(123.4) = 123.
        speed = StoredUnits<qint16>(shownSpeed, factor, -255, 255);
        break;
    }
    case PhaseSpeedType::PercentOfCycle:
        if (!ExchangeFloat(ui->PrgSpeedEdit, shownSpeed, {0.0f, 100.0f, Decimals}, FieldDirection::FromWidget, message))
            return {ui->PrgSpeedEdit, message};
        // A percent of the cycle is stored as a share of 255, so 40 % becomes 102.
        speed = StoredUnits<qint16>(shownSpeed, ShareFactor, 0, 255);
        break;
    case PhaseSpeedType::Automatic:
        // The phase takes the machine's maximum itself.
        speed = 0;
        break;
    }

    float shownDuration = 0.0f;
    std::optional<quint16> duration;
    if (phase.DurationType() == PhaseDurationType::Percent) {
        if (!ExchangeFloat(ui->PrgDurationEdit, shownDuration, {0.0f, 100.0f, Decimals}, FieldDirection::FromWidget,
                           message))
            return {ui->PrgDurationEdit, message};
        duration = StoredUnits<quint16>(shownDuration, ShareFactor, 0, 255);
    } else {
        // In ticks the duration must be 1..65535, shown as 0.02 s up to 1310.7 s.
        if (!ExchangeFloat(ui->PrgDurationEdit, shownDuration, {1 / TicksPerSecond, 65535 / TicksPerSecond, Decimals},
                           FieldDirection::FromWidget, message))
            return {ui->PrgDurationEdit, message};
        // 2.5 s becomes qRound(2.5 * 50) = 125 ticks.
        duration = StoredUnits<quint16>(shownDuration, TicksPerSecond, 1, 65535);
    }

    // The new speed and duration are passed to Validate, not set here; the rule's focus picks the
    // field the refusal points at.
    const PhaseValidation rule = phase.Validate(speed, duration);
    if (!rule.valid)
        return {rule.focus == PhaseField::Duration ? ui->PrgDurationEdit : ui->PrgSpeedEdit, rule.message};
    return {};
}

CPropertyDialog::Refusal CDialogProgramProperties::CheckElement()
{
    // With no field, a refusal only shows the message, and no field takes the focus.
    return {nullptr, phase.Check()};
}
