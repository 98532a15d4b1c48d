/*
 * Lists the machine's cycles in a combo box and sends one cycle command per button click. Each
 * entry carries its cycle number as item data, 1..MachineCycles followed by TemporaryCycle.
 * RetranslateTexts rebuilds the visible texts from that data alone. Each click builds a
 * CommandTask and hands it to RunOneShot.
 */
#include "machine/dialogstartstopsequence.h"

#include "commandtask.h"
#include "idletask.h"
#include "ui_dialogstartstopsequence.h"

#include "common/accessiblenames.h"
#include "common/stringtable.h"

CDialogStartStopSequence::CDialogStartStopSequence(CThreadComm& thread, QWidget* parent)
    : CDialogCurrentMachine(thread, QStringLiteral("CDialogStartStopSequence"), parent)
    , ui(std::make_unique<Ui::CDialogStartStopSequence>())
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    // The window only sends commands: its periodic task makes no exchange.
    StartTask<IdleTask>();
    // The number lives in the item data, not the text, so the texts can be rewritten in any
    // language without losing the cycle.
    for (int cycle = 1; cycle <= MachineCycles; ++cycle)
        ui->StartStopCycleCombo->addItem(QString(), cycle);
    ui->StartStopCycleCombo->addItem(QString(), TemporaryCycle);
    // Items are added with empty texts; this fills them once all exist.
    RetranslateTexts();
    // Each button sets exactly one of the three flags: start, stop, or stop at once.
    connect(ui->StartStopStartButton, &QPushButton::clicked, this, [this] { Send(true, false, false); });
    connect(ui->StartStopStopButton, &QPushButton::clicked, this, [this] { Send(false, true, false); });
    connect(ui->StartStopStopNowButton, &QPushButton::clicked, this, [this] { Send(false, false, true); });
    NameControlsForAccessibility(this);
}

CDialogStartStopSequence::~CDialogStartStopSequence() = default;

void CDialogStartStopSequence::RetranslateTexts()
{
    QComboBox* cycles = ui->StartStopCycleCombo;
    for (int item = 0; item < cycles->count(); ++item) {
        const int cycle = cycles->itemData(item).toInt();
        // Data 3 gives "Machine cycle 3"; data 255 gives "Temporary machine cycle".
        cycles->setItemText(item, cycle == TemporaryCycle
                                      ? StringTable::tr("Temporary machine cycle")
                                      : StringTable::tr("Machine cycle") + QString::asprintf(" %d", cycle));
    }
}

int CDialogStartStopSequence::SelectedCycle() const
{
    return ui->StartStopCycleCombo->currentData().toInt();
}

void CDialogStartStopSequence::Send(bool start, bool stop, bool stopNow)
{
    // A new command is built for every click, and its ownership moves into RunOneShot.
    auto command = std::make_unique<CommandTask>(Thread(), this, CommandTask::CycleCommand);
    command->SetCycleCommand(SelectedCycle(), start, stop, stopNow);
    RunOneShot(std::move(command));
}
