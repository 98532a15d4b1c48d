#pragma once

#include "common/dialogex.h"
#include "shell/machinewindows.h"

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;

namespace Ui {
class CDialogWindowDataSelection;
}

// "Select windows involved": which of the machine windows with data to
// print or export take part. A window can be ticked only while it is open
// and visible; "OK" needs at least one ticked.
class CDialogWindowDataSelection : public CDialogEx
{
    Q_OBJECT

public:
    // open: the report windows (windowdata.h) that are open and visible.
    CDialogWindowDataSelection(const std::vector<MachineWindow>& open, QWidget* parent);
    ~CDialogWindowDataSelection() override;

    // The windows ticked, in report order.
    std::vector<MachineWindow> Chosen() const;

private:
    void Confirm();
    QCheckBox* BoxOf(MachineWindow window) const;

    std::unique_ptr<Ui::CDialogWindowDataSelection> ui;
};

// Runs the selection over parent with the report windows open now; the
// windows chosen, or nothing when the user cancelled.
std::optional<std::vector<MachineWindow>> SelectReportWindows(const std::vector<MachineWindow>& open, QWidget* parent);
