#pragma once

#include "cycleparameters.h"

#include "lists/propertydialog.h"

#include <memory>

class Machine;
class QDoubleSpinBox;
class QWidget;

namespace Ui {
class CDialogSequenceParameters;
}

// "Cycle parameters": the speed unit of a machine with its two factors, the
// minimum, nominal and maximum speed, the two time limits of fast running
// and the number of phases allowed at limit speed, edited on a copy of the
// machine that its owner keeps only when the dialog is accepted.
//
// The speeds are speed values of the machine; the three speed boxes show
// them divided by the display factor of the chosen unit, so changing the
// unit or a factor shows the same speeds in the new unit. The values may be
// changed only under the rule of machinesettingslock.h; without the read
// right on the cycle parameters they are not even shown.
class CDialogSequenceParameters : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogSequenceParameters(Machine& machine, QWidget* parent);
    ~CDialogSequenceParameters() override;

    QStringList ReportLines() const override;

    // The value fields accept input (the enabling rule held at opening).
    bool IsEditable() const { return editable; }

protected:
    Refusal ReadFields() override;

private slots:
    void on_SeqParVelUDMComboBox_activated(int index);
    void on_SeqParRPMFactorEdit_editingFinished();
    void on_SeqParHertzFactorEdit_editingFinished();

private:
    void ShowParameters(const CycleParameters& shown);
    void ShowDefaults();
    // The parameters as the fields hold them, without checks: the unit and
    // factors in force for the speed boxes.
    CycleParameters UnitOfFields() const;
    // Re-displays the three speeds in the unit and factors of the fields.
    void ShowSpeedsInFieldUnit();
    void ShowSpeeds(const float (&speedValues)[3], float factor);
    QDoubleSpinBox* SpeedBox(int index) const;
    QWidget* FieldOf(CycleParameterField field) const;

    std::unique_ptr<Ui::CDialogSequenceParameters> ui;
    Machine& machine;
    bool editable = false;
    // The factor the speed boxes are shown in now.
    float shownFactor = 1.0f;
};

// Runs the cycle parameters modally on a copy of machine; true when the
// user accepted them (the copy then holds them).
bool RunCycleParameters(Machine& machine, QWidget* parent);
