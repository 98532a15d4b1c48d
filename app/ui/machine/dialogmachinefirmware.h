#pragma once

#include "machine/dialogmachinetext.h"

#include <QElapsedTimer>

#include <cstddef>
#include <memory>

class FirmwareImage;
class FirmwareTask;

// "Machine firmware management": sends an Intel HEX file to the current
// machine. The start command puts the machine into download mode, which it
// leaves only with a complete image; so the file is read and checked whole
// before the question, and the lines sent are exactly the lines checked,
// one per execution of the task, each only after the previous one was taken.
class CDialogMachineFirmware : public CDialogMachineText
{
    Q_OBJECT

public:
    explicit CDialogMachineFirmware(CThreadComm& thread, QWidget* parent = nullptr);
    ~CDialogMachineFirmware() override;

    bool IsTransferRunning() const override;

protected:
    QString Title() const override;
    bool OffersReceive() const override { return false; }
    QString FilePattern() const override;
    QString FileFilter() const override;
    void StartSend() override;
    void StartReceive() override {}
    bool MaySelect() const override;
    // "Are you sure you want to stop sending machine firmware?"
    bool AskStopTransfer() override;

    void UpdateDisplay() override;
    void SlotNewCurrentMachine() override;

private:
    // Warns about a file that cannot be sent whole; true for a good one.
    bool CheckImage(const FirmwareImage& checked);
    void HandNextLine();
    void EndUpdate();

    FirmwareTask& task;
    // The checked file, present while an update runs.
    std::unique_ptr<FirmwareImage> image;
    std::size_t nextLine = 0;
    QElapsedTimer clock;
};
