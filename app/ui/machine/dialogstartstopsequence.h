#pragma once

#include "common/dialogcurrentmachine.h"

#include <memory>

namespace Ui {
class CDialogStartStopSequence;
}

// "Start/Stop cycle": starts one of the machine's cycles, or stops the
// running one in the ordinary way or at once. Each button sends one command
// through the communication thread; the window never waits for the line, and
// tells the user how the command went when the thread reports it.
class CDialogStartStopSequence : public CDialogCurrentMachine
{
    Q_OBJECT

public:
    // The machine cycles 1..22 the box lists before the temporary cycle, the
    // one a project transfer leaves in the machine under number 255.
    static constexpr int MachineCycles = 22;
    static constexpr int TemporaryCycle = 255;

    CDialogStartStopSequence(CThreadComm& thread, QWidget* parent = nullptr);
    ~CDialogStartStopSequence() override;

    // The machine cycle number of the selected entry.
    int SelectedCycle() const;

protected:
    void RetranslateTexts() override;

private:
    void Send(bool start, bool stop, bool stopNow);

    std::unique_ptr<Ui::CDialogStartStopSequence> ui;
};
