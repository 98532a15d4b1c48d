/*
 * Shows the current machine's live state from a StatusSampleTask and records good samples for a
 * trend chart. UpdateDisplay records each good sample, then redraws only when the state differs
 * from the one on screen, kept in shown. The text fields, pins, switches, indicators and plate
 * distance picture all follow that state. A one-second timer redraws the chart only after Record
 * has marked it stale, and pausing stops recording but not the display. The constructor installs a
 * reader that returns the shown switch flags, and the destructor removes it.
 */
#include "machine/dialogmachinestatus.h"

#include "machine.h"
#include "machinecontainer.h"
#include "project.h"
#include "ui_dialogmachinestatus.h"

#include "common/accessiblenames.h"
#include "common/graph.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "config/machinesettingslock.h"
#include "common/trendchart.h"
#include "machine/platedistancepicture.h"
#include "machine/switch.h"
#include "report/reportblock.h"
#include "shell/varenmixapp.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using MachineStatusText::Fixed;

// Sets a field's text only when it changes: setting the same text again
// would still repaint the field.
bool SetIfChanged(QLineEdit* field, const QString& text)
{
    // The result tells callers whether the text changed; SetPinField uses it to skip the palette
    // work.
    if (field->text() == text)
        return false;
    field->setText(text);
    return true;
}

void SetPinField(QLineEdit* field, bool on)
{
    if (!SetIfChanged(field, MachineStatusText::OnOff(on)))
        return;
    QPalette palette = field->palette();
    // Green base for ON, white for OFF, with black text in both cases.
    palette.setColor(QPalette::Base, on ? Qt::green : Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}

// Indicators show whole units; a value outside the range pins the bar at
// its end (QProgressBar would otherwise ignore it).
template <typename Indicator>
void SetIndicator(Indicator* indicator, double value)
{
    // int(value) drops the fraction, so 12.9 shows as 12. A bar of 0 to 100 given 150.7 shows 100.
    indicator->setValue(std::clamp(int(value), indicator->minimum(), indicator->maximum()));
}

} // namespace

CDialogMachineStatus::CDialogMachineStatus(CThreadComm& thread, QWidget* parent)
    : CDialogCurrentMachine(thread, QStringLiteral("CDialogMachineStatus"), parent)
    , ui(std::make_unique<Ui::CDialogMachineStatus>())
    , sampleTask(StartTask<StatusSampleTask>())
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    // One field is built per pin table entry, and the fields are kept in table order for ShowPins.
    inputPins = MakePinFields(ui->StatusInputGrid, MachineStatusText::kInputPins);
    outputPins = MakePinFields(ui->StatusOutputGrid, MachineStatusText::kOutputPins);
    // The switch bank and the distance picture are children of their group boxes, so the raw
    // pointers own nothing.
    switches = new Switch(ui->StatusSwitchGroup);
    ui->StatusSwitchLayout->addWidget(switches);
    distancePicture = new PlateDistancePicture(ui->StatusDistanceGroup);
    ui->StatusDistanceLayout->addWidget(distancePicture);

    // The chart is drawn once here from the still-empty recorder.
    trendGraph = std::make_unique<CGraph>(ui->StatusTrendFrame, 0, 25, false);
    trendGraph->setObjectName(QStringLiteral("StatusTrendChart"));
    TrendChart::Show(*trendGraph, recorder);
    // Sample times are seconds since this start, or since the last ClearRecording.
    recordingClock.start();
    // The chart timer fires every 1000 ms; RedrawTrendIfNew draws only when new samples came in.
    trendTimer.setInterval(1000);
    connect(&trendTimer, &QTimer::timeout, this, &CDialogMachineStatus::RedrawTrendIfNew);
    trendTimer.start();
    connect(ui->StatusPauseButton, &QPushButton::clicked, this, &CDialogMachineStatus::TogglePause);
    connect(ui->StatusClearButton, &QPushButton::clicked, this, &CDialogMachineStatus::ClearRecording);
    connect(ui->StatusSaveButton, &QPushButton::clicked, this, &CDialogMachineStatus::AskAndSaveRecording);

    NameControlsForAccessibility(this);
    RetranslateTexts();
    // The window grows to fit its size hint but never shrinks below its current size.
    resize(sizeHint().expandedTo(size()));

    // The cycle parameters may change only while the machine shows its
    // set-up switches; this window is where the program sees them.
    SetDipSwitchReader([this]() -> std::optional<quint32> {
        if (!shown)
            return std::nullopt;
        return shown->dipSwitchFlags;
    });
}

CDialogMachineStatus::~CDialogMachineStatus()
{
    // The reader captures this, so it is cleared before the window goes.
    SetDipSwitchReader({});
}

template <std::size_t N>
std::vector<CDialogMachineStatus::PinView>
CDialogMachineStatus::MakePinFields(QGridLayout* grid, const MachineStatusText::PinField (&pins)[N])
{
    std::vector<PinView> views;
    // Labels and fields are children of the grid's parent widget.
    QWidget* box = grid->parentWidget();
    for (std::size_t i = 0; i < N; ++i) {
        auto* label = new QLabel(QString::fromLatin1(pins[i].label), box);
        auto* field = new QLineEdit(box);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::TabFocus);
        // The field width is three times the width of "OFF".
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("OFF")) * 3);
        // Spaces are dropped from the label for the object name: a label "In 1" gives
        // "StatusPinIn1".
        field->setObjectName(QStringLiteral("StatusPin") + QString::fromLatin1(pins[i].label).remove(QLatin1Char(' ')));
        label->setBuddy(field);
        // Two columns of label and field, filled down.
        const int row = int(i % 5);
        const int column = int(i / 5) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1);
        // The empty new field differs from "OFF", so the text and the white palette are both
        // applied.
        SetPinField(field, false);
        views.push_back({field, pins[i].bit});
    }
    return views;
}

QStringList CDialogMachineStatus::ReportLines() const
{
    ReportBlock block(*this);
    block.Add({ui->StatusVersionLabel, ui->StatusTypeLabel, ui->StatusCycleLabel, ui->StatusPhaseLabel,
               ui->StatusMessage1Label, ui->StatusMessage2Label, ui->StatusTrimmerLabel, ui->StatusCurrentLabel,
               ui->StatusBridgeVoltageLabel, ui->StatusBridgeMaxCurrentLabel, ui->StatusPwmLabel, ui->StatusPulsesLabel,
               ui->StatusMmLabel, ui->StatusSpeedLabel, ui->StatusRemainingLabel});
    block.Add(ui->StatusRemainingClockEdit->accessibleName(), ui->StatusRemainingClockEdit);
    // Input pins come first, then output pins, each named under its group's title.
    for (const auto& [group, pins] :
         {std::pair{ui->StatusInputGroup, &inputPins}, {ui->StatusOutputGroup, &outputPins}})
        for (const PinView& pin : *pins)
            block.Add(ReportBlock::InGroup(group->title(), pin.field->accessibleName()), pin.field);
    // The switches are a picture: their states are written out, numbered
    // from 1 as on the machine's bank.
    const QString switchGroup = ui->StatusSwitchGroup->title();
    for (int i = 0; i < Switch::Count; ++i)
        block.AddText(ReportBlock::InGroup(switchGroup, QString::number(i + 1)),
                      MachineStatusText::OnOff(switches->IsOn(i)));
    return block.Lines();
}

void CDialogMachineStatus::Refresh()
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    if (!app)
        return;
    // Without an application or a current machine the scale stays as it was.
    if (const std::unique_ptr<Machine> machine = app->GetProject().Machines().CurrentMachine())
        distancePicture->SetMaximumHeight(machine->EncoderParameter2());
}

QString CDialogMachineStatus::SaveRecording(const QString& path) const
{
    return recorder.SaveCsv(path);
}

void CDialogMachineStatus::UpdateDisplay()
{
    // A failed read keeps the values shown; the main window's port text
    // tells the user about the error.
    if (!sampleTask.Result())
        return;
    // Record runs before the comparison, so the trend gets every good sample, even when nothing on
    // screen changes.
    const StatusSample& sample = sampleTask.Data();
    Record(sample);
    // An unchanged state costs no drawing at all.
    if (shown && *shown == sample.state)
        return;
    // shown is updated before drawing, so the switch reader already sees the new flags.
    shown = sample.state;
    Show(sample.state);
}

void CDialogMachineStatus::Show(const MachineState& state)
{
    ShowValues(state);
    ShowPins(state.inputFlags, inputPins);
    ShowPins(state.outputFlags, outputPins);
    // Each switch follows IsOn of the state's switch flags for its index.
    for (int i = 0; i < MachineStatusText::kDipSwitches; ++i)
        switches->SetSwitch(i, MachineStatusText::IsOn(state.dipSwitchFlags, i));
    ShowIndicators(state);
    distancePicture->SetDistance(MachineStatusText::DistanceMm(state));
}

void CDialogMachineStatus::ShowValues(const MachineState& state)
{
    SetIfChanged(ui->StatusVersionEdit, MachineStatusText::VersionText(state));
    SetIfChanged(ui->StatusTypeEdit, state.machineType);
    // The casts hand QString::number an unsigned integer for the cycle and the phase.
    SetIfChanged(ui->StatusCycleEdit, QString::number(quint32(state.runningCycle)));
    SetIfChanged(ui->StatusPhaseEdit, QString::number(quint32(state.runningPhase)));
    SetIfChanged(ui->StatusMessage1Edit, state.message1);
    SetIfChanged(ui->StatusMessage2Edit, state.message2);
    SetIfChanged(ui->StatusTrimmerEdit, Fixed(state.trimmerVoltage, 2));
    SetIfChanged(ui->StatusCurrentEdit, Fixed(state.motorCurrent, 2));
    SetIfChanged(ui->StatusBridgeVoltageEdit, Fixed(state.bridgeVoltage, 2));
    SetIfChanged(ui->StatusBridgeMaxCurrentEdit, Fixed(state.bridgeMaxCurrent, 2));
    SetIfChanged(ui->StatusPwmEdit, Fixed(state.pwm, 2));
    SetIfChanged(ui->StatusPulsesEdit, Fixed(state.distancePulses, 0));
    SetIfChanged(ui->StatusMmEdit, Fixed(MachineStatusText::DistanceMm(state), 2));
    SetIfChanged(ui->StatusSpeedEdit, Fixed(state.speedRpm, 0));
    SetIfChanged(ui->StatusRemainingEdit, Fixed(state.remainingTime, 2));
    // The remaining time is shown twice: as a decimal number above and as minutes and seconds
    // here.
    SetIfChanged(ui->StatusRemainingClockEdit, MachineStatusText::MinutesSeconds(state.remainingTime));
}

void CDialogMachineStatus::ShowPins(quint32 flags, const std::vector<PinView>& pins)
{
    for (const PinView& pin : pins)
        SetPinField(pin.field, MachineStatusText::IsOn(flags, pin.bit));
}

void CDialogMachineStatus::ShowIndicators(const MachineState& state)
{
    SetIndicator(ui->StatusBridgeVoltageBar, state.bridgeVoltage);
    SetIndicator(ui->StatusCurrentBar, state.motorCurrent);
    SetIndicator(ui->StatusSpeedBar, state.speedRpm);
    SetIndicator(ui->StatusTrimmerSlider, state.trimmerVoltage);
}

void CDialogMachineStatus::Record(const StatusSample& sample)
{
    if (paused)
        return;
    // Elapsed milliseconds become seconds with a fraction, so 2500 ms is recorded at 2.5.
    recorder.Add(recordingClock.elapsed() / 1000.0, sample.state, sample.flags);
    // Only the timer redraws; this flag tells it there is something new.
    trendStale = true;
}

void CDialogMachineStatus::TogglePause()
{
    // Pausing stops only Record; polling and the fields go on.
    paused = !paused;
    ShowPauseButton();
}

void CDialogMachineStatus::ShowPauseButton()
{
    ui->StatusPauseButton->setText(paused ? StringTable::tr("&Resume") : StringTable::tr("&Pause"));
    // The accessible name follows the button's new text.
    ui->StatusPauseButton->setAccessibleName(AccessibleText(ui->StatusPauseButton->text()));
}

void CDialogMachineStatus::RetranslateTexts()
{
    trendGraph->setAccessibleName(StringTable::tr("Trend recording"));
    ShowPauseButton();
}

void CDialogMachineStatus::ClearRecording()
{
    recorder.Clear();
    // The next sample is recorded at 0 s. The flag is cleared because the empty chart is drawn
    // right here.
    recordingClock.restart();
    trendStale = false;
    TrendChart::Show(*trendGraph, recorder);
}

void CDialogMachineStatus::AskAndSaveRecording()
{
    // The dialog's title is the save button's text without its mnemonic, so "&Save" gives "Save".
    const QString path = QFileDialog::getSaveFileName(this, ui->StatusSaveButton->text().remove(QLatin1Char('&')),
                                                      QString(), StringTable::tr("CSV files (*.csv)"));
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    const QString reason = SaveRecording(path);
    // SaveRecording returns an empty string on success, else the reason shown to the user.
    if (!reason.isEmpty())
        ShowError(this, windowTitle(), StringTable::tr("Cannot save the recording: %1").arg(reason));
}

void CDialogMachineStatus::RedrawTrendIfNew()
{
    if (!trendStale)
        return;
    // The flag is cleared before the redraw, so the next tick draws only if more samples have
    // arrived.
    trendStale = false;
    TrendChart::Show(*trendGraph, recorder);
}
