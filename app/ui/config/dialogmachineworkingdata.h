#pragma once

#include "machine.h"

#include "lists/propertydialog.h"

#include <array>
#include <memory>

class CGraph;
class QLineEdit;

namespace Ui {
class CDialogMachineWorkingData;
}

// "Machine operating data": the clamping-force lines 0, 1 and 4, the
// automatic mixing speed line with the manual speeds, the encoder, the
// optional functions and devices of a machine, edited on a copy that its
// owner keeps only when the dialog is accepted. Each line is drawn in a
// chart, redrawn from its four point fields whenever one of them is left.
class CDialogMachineWorkingData : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogMachineWorkingData(Machine& machine, QWidget* parent);
    ~CDialogMachineWorkingData() override;

    QStringList ReportLines() const override;

    // The charts as drawn: lines 0 and 1, line 4, the speed line.
    const CGraph& LinesChart() const { return *linesChart; }
    const CGraph& Line4Chart() const { return *line4Chart; }
    const CGraph& SpeedChart() const { return *speedChart; }

protected:
    Refusal ReadFields() override;
    Refusal CheckElement() override;

private slots:
    void on_MacWrkAutomaticVelocityCheckBox_stateChanged(int state);

private:
    enum LineIndex { Line0, Line1, Line4, SpeedLine, LineCount };
    using PointFields = std::array<QLineEdit*, 4>;

    void ShowMachine(const Machine& shown);
    void ShowDefaults();
    void RedrawLines01();
    void RedrawLine4();
    void RedrawSpeedLine();
    PointFields Points(LineIndex line) const;
    // The speed line's y values are speeds, shown in the machine's unit.
    float ShownScale(LineIndex line, int point) const;

    std::unique_ptr<Ui::CDialogMachineWorkingData> ui;
    Machine& machine;
    std::unique_ptr<CGraph> linesChart;
    std::unique_ptr<CGraph> line4Chart;
    std::unique_ptr<CGraph> speedChart;
};

// Runs the operating data modally on machine; true when the user accepted
// them (machine then holds them).
bool RunMachineWorkingData(Machine& machine, QWidget* parent);
