/*
 * Shows one check box per report window, enables only the boxes of windows listed as open, and
 * hands back the ticked ones in report order. The constructor enables the boxes. Confirm accepts
 * only when Chosen is non-empty. SelectReportWindows runs the dialog modally and reads Chosen
 * after exec returns, while the dialog object still exists.
 */
#include "report/dialogwindowdataselection.h"

#include "ui_dialogwindowdataselection.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"
#include "common/stringtable.h"
#include "report/windowdata.h"

#include <algorithm>

CDialogWindowDataSelection::CDialogWindowDataSelection(const std::vector<MachineWindow>& open, QWidget* parent)
    : CDialogEx(parent)
    , ui(std::make_unique<Ui::CDialogWindowDataSelection>())
{
    ui->setupUi(this);
    // A window missing from open keeps its box disabled, and Chosen skips it even if the form had
    // it ticked.
    for (MachineWindow which : ReportWindows)
        BoxOf(which)->setEnabled(std::find(open.begin(), open.end(), which) != open.end());
    connect(ui->WinDataOkButton, &QPushButton::clicked, this, &CDialogWindowDataSelection::Confirm);
    connect(ui->WinDataCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    NameControlsForAccessibility(this);
    PrepareWindow(this, true);
}

CDialogWindowDataSelection::~CDialogWindowDataSelection() = default;

QCheckBox* CDialogWindowDataSelection::BoxOf(MachineWindow window) const
{
    // Every window not matched here, MachineDataSecond included, gets the protected box; the
    // callers here pass only the four ReportWindows.
    switch (window) {
    case MachineWindow::Alarms:
        return ui->WinDataAlarmsCheck;
    case MachineWindow::Status:
        return ui->WinDataStatusCheck;
    case MachineWindow::MachineDataFirst:
        return ui->WinDataConfigCheck;
    default:
        break;
    }
    return ui->WinDataProtectedCheck;
}

std::vector<MachineWindow> CDialogWindowDataSelection::Chosen() const
{
    std::vector<MachineWindow> chosen;
    for (MachineWindow which : ReportWindows) {
        const QCheckBox* box = BoxOf(which);
        // Both tests are needed, because disabling a box does not clear its checked state.
        if (box->isEnabled() && box->isChecked())
            chosen.push_back(which);
    }
    return chosen;
}

void CDialogWindowDataSelection::Confirm()
{
    if (!Chosen().empty()) {
        accept();
        return;
    }
    ShowWarning(this, windowTitle(), StringTable::tr("Select a valid item!"));
    // Back on the first window that can be ticked (else on "Cancel").
    for (MachineWindow which : ReportWindows) {
        if (BoxOf(which)->isEnabled()) {
            BoxOf(which)->setFocus();
            return;
        }
    }
    ui->WinDataCancelButton->setFocus();
}

std::optional<std::vector<MachineWindow>> SelectReportWindows(const std::vector<MachineWindow>& open, QWidget* parent)
{
    CDialogWindowDataSelection dialog(open, parent);
    // Chosen is read only on acceptance, which Confirm allows only with at least one enabled box
    // ticked, so the vector returned is never empty.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}
