#pragma once

#include "machine/dialogmachinetext.h"

class MachineTextContainer;
class MessageTransferJob;

// "Machine messages management": copies the machine's display messages
// between a machine language file and the current machine, one message per
// execution of the task, asking before it overwrites or cuts anything.
class CDialogMachineTextEx : public CDialogMachineText
{
    Q_OBJECT

public:
    explicit CDialogMachineTextEx(CThreadComm& thread, QWidget* parent = nullptr);
    ~CDialogMachineTextEx() override;

protected:
    QString Title() const override;
    QString FilePattern() const override;
    QString FileFilter() const override;
    void StartSend() override;
    void StartReceive() override;

    void UpdateDisplay() override;

private:
    // Whether a transfer may begin now; tells the user why not.
    bool MayStart(const QString& path);
    // The machine cannot hold what the file has: "<what> n/m. Continue anyway?"
    bool AcceptLimit(const char* what, int allowed, int wanted);
    void BeginSending();
    void ShowStep();
    void Finish(bool received);
    void EndTransfer();

    MessageTransferJob& job;
    MachineTextContainer& messages;
};
