#pragma once

#include "common/dialogcurrentmachine.h"
#include "shell/machinewindows.h"

#include <QString>

#include <memory>

class QCloseEvent;

namespace Ui {
class CDialogMachineText;
}

// Base of the windows that copy one file to or from the current machine
// (display messages, firmware): a "Send" and a "Receive" tab, each with its
// file, a progress bar with a line of text beside it, and a start button named
// after the tab. The derived window says which directions it offers, which
// files it works on, and what sending and receiving do.
//
// Closing goes through the application, which owns the window: the user's
// close (the "Close" button, Escape, the window's close box) first lets the
// derived window ask whether a running transfer may be cut short, then asks
// the application to destroy the window. (Qt delivers the application's own
// close as it delivers the close box, so the answer is remembered: the
// application's close of an agreed window asks nothing more.)
class CDialogMachineText : public CDialogCurrentMachine
{
    Q_OBJECT

public:
    enum class Direction { Send = 0, Receive = 1 };

    ~CDialogMachineText() override;

    // Sets the title, keeps only the tabs offered and names the start button.
    void Refresh() override;

    QString SendPath() const;
    QString ReceivePath() const;
    void SetSendPath(const QString& path);
    void SetReceivePath(const QString& path);
    Direction Mode() const { return mode; }

    // Asks (AskStopTransfer) while a transfer runs; once agreed, the window
    // closes without asking again.
    bool ConfirmStopTransfer() final;

protected:
    // which: the window's row, through which the application closes it.
    CDialogMachineText(CThreadComm& thread, MachineWindow which, const QString& name, QWidget* parent);

    // What the derived window supplies.
    virtual QString Title() const = 0;
    virtual bool OffersSend() const { return true; }
    virtual bool OffersReceive() const { return true; }
    // The file dialogs' start name ("*.txt") and filter ("Text file (*.txt)").
    virtual QString FilePattern() const = 0;
    virtual QString FileFilter() const = 0;
    virtual void StartSend() = 0;
    virtual void StartReceive() = 0;
    // Whether "Select" may open the file dialog now.
    virtual bool MaySelect() const { return true; }
    // Whether the running transfer may be cut short.
    virtual bool AskStopTransfer() { return true; }

    // The file the window starts on: the data folder followed by the pattern.
    QString InitialPath() const;

    void SetProgressRange(int maximum);
    void SetProgress(int value);
    int Progress() const;
    // The line beside the progress bar (how far, how fast).
    void SetProgressText(const QString& text);
    // While a transfer runs, the file fields, "Select", the tabs and the
    // start button are out of use: nothing can start a second one.
    void SetTransferControlsEnabled(bool enabled);

    // The title and the start button's text, named after the tab.
    void RetranslateTexts() override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void on_DlgMacTxtCloseButton_clicked();
    void on_DlgMacTxtSelectTxButton_clicked();
    void on_DlgMacTxtSelectRxButton_clicked();
    void on_DlgMacTxtTabWidget_currentChanged(int index);
    void on_DlgMacTxtSendReceiveButton_clicked();

    // The user wants the window closed.
    void RequestClose();
    void ShowMode();

    std::unique_ptr<Ui::CDialogMachineText> ui;
    const MachineWindow which;
    Direction mode = Direction::Send;
    // The user has agreed to close the window, running transfer and all.
    bool closeAgreed = false;
};
