#include "machine/windowcommmonitor.h"

#include "ui_windowcommmonitor.h"

#include "commmonitorline.h"
#include "cthreadcomm.h"
#include "fileaccess.h"

#include "LinkObserver.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "machine/commmonitormodel.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QHideEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Events waiting for the window: as many as it keeps. A window that falls
// this far behind (its thread held up by a modal dialog's long work) loses
// the newest, which are counted, rather than making the link wait.
constexpr std::size_t QueueCapacity = CWindowCommMonitor::MaxLines;

} // namespace

CWindowCommMonitor::CWindowCommMonitor(CThreadComm& thread, QWidget* parent)
    : CDialogEx(parent)
    , ui(std::make_unique<Ui::CWindowCommMonitor>())
    , thread(thread)
    , queue(std::make_shared<kovrin::LinkEventQueue>(QueueCapacity))
    , model(new CommMonitorModel(MaxLines, this))
    , filter(new QSortFilterProxyModel(this))
    , origin(std::chrono::steady_clock::now())
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    collectTimer.setSingleShot(true);
    collectTimer.setInterval(CollectTime);
    connect(&collectTimer, &QTimer::timeout, this, &CWindowCommMonitor::TakeEvents);
    filter->setSourceModel(model);
    filter->setFilterRole(CommMonitorModel::MnemonicRole);
    filter->setFilterKeyColumn(CommMonitorLine::Command);
    ui->CommMonTable->setModel(filter);
    SizeColumns();
    ui->CommMonFilterCombo->addItem(QString(), QString());

    connect(ui->CommMonFilterCombo, &QComboBox::currentIndexChanged, this, &CWindowCommMonitor::ApplyFilter);
    connect(ui->CommMonPauseButton, &QPushButton::clicked, this, &CWindowCommMonitor::TogglePause);
    connect(ui->CommMonClearButton, &QPushButton::clicked, this, &CWindowCommMonitor::ClearLines);
    connect(ui->CommMonSaveButton, &QPushButton::clicked, this, &CWindowCommMonitor::AskAndSave);
    connect(ui->CommMonCloseButton, &QPushButton::clicked, this, &QDialog::reject);

    NameControlsForAccessibility(this);
    RetranslateTexts();
    RememberGeometryAs(QStringLiteral("CommMonitor"));
}

CWindowCommMonitor::~CWindowCommMonitor()
{
    Watch(false);
}

void CWindowCommMonitor::SizeColumns()
{
    // Measured once from typical contents: fitting the columns to all of
    // ten thousand lines at every batch would cost more than the lines.
    QTableView* table = ui->CommMonTable;
    // Measured in bold, as the highlighted lines are shown.
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const std::array<QString, CommMonitorLine::ColumnCount> typical{
        QStringLiteral("999999.9"),
        QStringLiteral("TX"),
        QStringLiteral("@99MS0000000001867*<CR>"),
        QStringLiteral("MS ReadStatusMachine"),
        QStringLiteral("102 no answer received!"),
        QStringLiteral("9999.9"),
        QString(),
    };
    constexpr int Padding = 16;
    for (int column = 0; column + 1 < CommMonitorLine::ColumnCount; ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        table->setColumnWidth(column, std::max(metrics.horizontalAdvance(typical.at(std::size_t(column))),
                                               metrics.horizontalAdvance(header))
                                          + Padding);
    }
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + Padding / 2);
}

void CWindowCommMonitor::showEvent(QShowEvent* event)
{
    Watch(true);
    CDialogEx::showEvent(event);
}

void CWindowCommMonitor::hideEvent(QHideEvent* event)
{
    // A window minimised by the window system is still open: it goes on
    // watching. Closed, it costs the link nothing.
    if (!event->spontaneous())
        Watch(false);
    CDialogEx::hideEvent(event);
}

void CWindowCommMonitor::Watch(bool on)
{
    if (on == watching)
        return;
    watching = on;
    if (on) {
        // Called on the communication thread with the queue's lock held: it
        // only posts a call to this window's thread, which cannot block.
        // SetWake(nullptr) below waits for a call under way, so the window
        // is never posted to once it has stopped watching. The queue tells
        // only when it turns non-empty: until the timer has taken the batch,
        // further events come without a notice.
        queue->SetWake([this] {
            QMetaObject::invokeMethod(this, [this] { collectTimer.start(); }, Qt::QueuedConnection);
        });
        thread.SetLinkObserver(queue);
        // Whatever came while the queue had nobody to tell.
        TakeEvents();
    } else {
        thread.SetLinkObserver(nullptr);
        queue->SetWake(nullptr);
        // A batch on its way is taken at the next opening.
        collectTimer.stop();
    }
}

void CWindowCommMonitor::TakeEvents()
{
    queue->Take(batch);
    lost += batch.dropped;
    if (paused) {
        notShown += batch.events.size();
        ShowCounts();
        return;
    }
    if (batch.dropped > 0)
        ShowCounts();
    if (batch.events.empty())
        return;
    const QScrollBar* scroll = ui->CommMonTable->verticalScrollBar();
    const bool following = scroll->value() == scroll->maximum();
    std::vector<CommMonitorLine> lines;
    lines.reserve(batch.events.size());
    for (const kovrin::LinkEvent& event : batch.events) {
        OfferFilter(event);
        lines.push_back(FormatLinkEvent(event, origin));
    }
    model->Append(std::move(lines));
    // The newest lines stay in sight unless the user has scrolled back to
    // read older ones.
    if (following)
        ui->CommMonTable->scrollToBottom();
}

void CWindowCommMonitor::OfferFilter(const kovrin::LinkEvent& event)
{
    QComboBox* combo = ui->CommMonFilterCombo;
    const QString mnemonic = QLatin1String(event.mnemonic);
    if (combo->findData(mnemonic, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    // In the order of their mnemonics, after "All commands".
    int position = 1;
    while (position < combo->count() && combo->itemData(position).toString() < mnemonic)
        ++position;
    combo->insertItem(position, mnemonic + QLatin1Char(' ') + QLatin1String(event.methodName), mnemonic);
}

void CWindowCommMonitor::ApplyFilter()
{
    const QString mnemonic = ui->CommMonFilterCombo->currentData().toString();
    filter->setFilterRegularExpression(
        mnemonic.isEmpty() ? QRegularExpression()
                           : QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(mnemonic))));
}

void CWindowCommMonitor::TogglePause()
{
    paused = !paused;
    ShowPauseButton();
}

void CWindowCommMonitor::ClearLines()
{
    model->Clear();
    notShown = 0;
    lost = 0;
    ShowCounts();
}

QStringList CWindowCommMonitor::ShownTexts() const
{
    QStringList texts;
    for (int row = 0; row < filter->rowCount(); ++row)
        texts << CommMonitorText(model->Line(filter->mapToSource(filter->index(row, 0)).row()));
    return texts;
}

QString CWindowCommMonitor::SaveShown(const QString& path) const
{
    QByteArray content;
    for (const QString& text : ShownTexts())
        content += text.toUtf8() + '\n';
    FileAccess::Replacement file(path);
    if (file.Write(content.constData(), content.size()))
        file.Commit();
    return file.Ok() ? QString() : file.Reason();
}

void CWindowCommMonitor::AskAndSave()
{
    const QString path = QFileDialog::getSaveFileName(this, StringTable::tr("Save as"), QString(),
                                                      StringTable::tr("Text file (*.txt)"));
    if (path.isEmpty())
        return;
    const QString reason = SaveShown(path);
    if (!reason.isEmpty())
        ShowError(this, windowTitle(), StringTable::tr("Cannot save the lines: %1").arg(reason));
}

void CWindowCommMonitor::ShowPauseButton()
{
    ui->CommMonPauseButton->setText(paused ? StringTable::tr("&Resume") : StringTable::tr("&Pause"));
    ui->CommMonPauseButton->setAccessibleName(AccessibleText(ui->CommMonPauseButton->text()));
}

void CWindowCommMonitor::ShowCounts()
{
    QStringList counts;
    if (notShown > 0)
        counts << StringTable::tr("Lines not shown while paused: %1").arg(notShown);
    if (lost > 0)
        counts << StringTable::tr("Lines lost because the window fell behind: %1").arg(lost);
    ui->CommMonStatusLabel->setText(counts.join(QStringLiteral("   ")));
}

void CWindowCommMonitor::RetranslateTexts()
{
    ui->CommMonFilterCombo->setItemText(0, StringTable::tr("All commands"));
    model->RetranslateHeaders();
    ShowPauseButton();
    ShowCounts();
}
