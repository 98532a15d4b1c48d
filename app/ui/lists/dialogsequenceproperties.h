#pragma once

#include "lists/propertydialog.h"

#include <QStringList>

#include <memory>

class Sequence;

namespace Ui {
class CDialogSequenceProperties;
}

// Properties of a cycle: its messages, speed, times, clamping force, types
// and modes; "Cycle phases" opens the list of its phases. The cycle speed
// must lie between the machine's minimum and nominal speed, and the whole
// cycle must pass the cycle rules before OK is accepted; the rules' warnings
// are shown but do not refuse.
class CDialogSequenceProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogSequenceProperties(Sequence& cycle, QWidget* parent);
    ~CDialogSequenceProperties() override;

    QStringList ReportLines() const override;

protected:
    Refusal ReadFields() override;
    Refusal CheckElement() override;
    bool ApplyElement() override;

private:
    // Shows the settings of values; the id, description and messages are
    // the user's texts and stay.
    void ShowSettings(const Sequence& values);
    // "Default": the settings of a new cycle of this machine, applied by OK.
    void ShowDefaults();
    // The phases are edited on this dialog's copy, with the speed and times
    // as the fields hold them.
    void EditPhases();

    std::unique_ptr<Ui::CDialogSequenceProperties> ui;
    Sequence& cycle;
    QStringList warnings;
};
