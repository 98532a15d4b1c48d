#include "machine/dialogmachinetext.h"

#include "ui_dialogmachinetext.h"

#include "common/stringtable.h"
#include "shell/varenmixapp.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

CDialogMachineText::CDialogMachineText(CThreadComm& thread, MachineWindow which, const QString& name,
                                       QWidget* parent)
    : CDialogCurrentMachine(thread, name, parent)
    , ui(std::make_unique<Ui::CDialogMachineText>())
    , which(which)
{
    ui->setupUi(this);
    KeepFormTranslated(*ui);
    // The hidden default button takes Enter in a file field, so that Enter
    // never starts a transfer the user has not pointed at.
    ui->DlgMacTxtDefaultButton->hide();
    connect(ui->DlgMacTxtCloseButton, &QPushButton::clicked, this,
            &CDialogMachineText::on_DlgMacTxtCloseButton_clicked);
    connect(ui->DlgMacTxtSelectTxButton, &QPushButton::clicked, this,
            &CDialogMachineText::on_DlgMacTxtSelectTxButton_clicked);
    connect(ui->DlgMacTxtSelectRxButton, &QPushButton::clicked, this,
            &CDialogMachineText::on_DlgMacTxtSelectRxButton_clicked);
    connect(ui->DlgMacTxtTabWidget, &QTabWidget::currentChanged, this,
            &CDialogMachineText::on_DlgMacTxtTabWidget_currentChanged);
    connect(ui->DlgMacTxtSendReceiveButton, &QPushButton::clicked, this,
            &CDialogMachineText::on_DlgMacTxtSendReceiveButton_clicked);
}

CDialogMachineText::~CDialogMachineText() = default;

QString CDialogMachineText::InitialPath() const
{
    // The application keeps the data folder as the start of its text
    // dialogs ("<folder>/*.txt"); empty when the folder could not be made.
    const CVarenMixApp* app = CVarenMixApp::Instance();
    const QString dataStart = app ? app->DataDirectory() : QString();
    if (dataStart.isEmpty())
        return FilePattern();
    return QDir(QFileInfo(dataStart).path()).filePath(FilePattern());
}

void CDialogMachineText::Refresh()
{
    setWindowTitle(Title());
    if (!OffersSend())
        ui->DlgMacTxtTabWidget->removeTab(ui->DlgMacTxtTabWidget->indexOf(ui->DlgMacTxtSendTab));
    if (!OffersReceive())
        ui->DlgMacTxtTabWidget->removeTab(ui->DlgMacTxtTabWidget->indexOf(ui->DlgMacTxtReceiveTab));
    ShowMode();
}

void CDialogMachineText::RetranslateTexts()
{
    setWindowTitle(Title());
    ShowMode();
}

QString CDialogMachineText::SendPath() const
{
    return ui->DlgMacTxtFileTxEdit->text();
}

QString CDialogMachineText::ReceivePath() const
{
    return ui->DlgMacTxtFileRxEdit->text();
}

void CDialogMachineText::SetSendPath(const QString& path)
{
    ui->DlgMacTxtFileTxEdit->setText(path);
}

void CDialogMachineText::SetReceivePath(const QString& path)
{
    ui->DlgMacTxtFileRxEdit->setText(path);
}

void CDialogMachineText::SetProgressRange(int maximum)
{
    ui->DlgMacTxtProgressBar->setRange(0, maximum);
}

void CDialogMachineText::SetProgress(int value)
{
    ui->DlgMacTxtProgressBar->setValue(value);
}

int CDialogMachineText::Progress() const
{
    return ui->DlgMacTxtProgressBar->value();
}

void CDialogMachineText::SetProgressText(const QString& text)
{
    ui->DlgMacTxtProgressLabel->setText(text);
}

void CDialogMachineText::SetTransferControlsEnabled(bool enabled)
{
    ui->DlgMacTxtTabWidget->setEnabled(enabled);
    ui->DlgMacTxtSendReceiveButton->setEnabled(enabled);
    // The focus left on a disabled control would leave the keyboard nowhere.
    if (!enabled)
        ui->DlgMacTxtCloseButton->setFocus();
}

void CDialogMachineText::ShowMode()
{
    const QWidget* tab = ui->DlgMacTxtTabWidget->currentWidget();
    mode = tab == ui->DlgMacTxtReceiveTab ? Direction::Receive : Direction::Send;
    ui->DlgMacTxtSendReceiveButton->setText(mode == Direction::Send ? tr("Send") : tr("Receive"));
}

void CDialogMachineText::on_DlgMacTxtTabWidget_currentChanged(int)
{
    ShowMode();
}

void CDialogMachineText::on_DlgMacTxtSendReceiveButton_clicked()
{
    if (mode == Direction::Send)
        StartSend();
    else
        StartReceive();
}

void CDialogMachineText::on_DlgMacTxtSelectTxButton_clicked()
{
    if (!MaySelect())
        return;
    const QString chosen = QFileDialog::getOpenFileName(this, StringTable::tr("Open"), SendPath(), FileFilter());
    if (!chosen.isEmpty())
        SetSendPath(chosen);
}

void CDialogMachineText::on_DlgMacTxtSelectRxButton_clicked()
{
    if (!MaySelect())
        return;
    const QString chosen = QFileDialog::getSaveFileName(this, StringTable::tr("Save as"), ReceivePath(), FileFilter());
    if (!chosen.isEmpty())
        SetReceivePath(chosen);
}

void CDialogMachineText::on_DlgMacTxtCloseButton_clicked()
{
    RequestClose();
}

// Escape: the dialog would only hide, past the question and the application.
void CDialogMachineText::reject()
{
    RequestClose();
}

void CDialogMachineText::closeEvent(QCloseEvent* event)
{
    // The window system's close box, and a close from the program that was
    // not agreed, while a transfer runs: the user decides first.
    if (!closeAgreed && IsTransferRunning()) {
        event->ignore();
        RequestClose();
        return;
    }
    // Accepted as it stands: QDialog would turn it into reject(), which is
    // the user's close again.
    event->accept();
}

bool CDialogMachineText::ConfirmStopTransfer()
{
    if (closeAgreed || !IsTransferRunning())
        return true;
    if (!AskStopTransfer())
        return false;
    closeAgreed = true;
    return true;
}

void CDialogMachineText::RequestClose()
{
    if (!ConfirmStopTransfer())
        return;
    CVarenMixApp* app = CVarenMixApp::Instance();
    if (app && app->Window(which) == this) {
        // Queued on the application: the window is destroyed between two
        // events, never inside one of its own handlers.
        const MachineWindow id = which;
        QMetaObject::invokeMethod(app, [app, id] { app->ShowWindow(id, false); }, Qt::QueuedConnection);
        return;
    }
    close();
}
