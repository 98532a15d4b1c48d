#pragma once

#include "commrecords.h"
#include "machinestatustext.h"

#include "common/dialogcurrentmachine.h"
#include "common/trendrecorder.h"
#include "machine/statussample.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class CGraph;
class PlateDistancePicture;
class QGridLayout;
class QLineEdit;
class Switch;

namespace Ui {
class CDialogMachineStatus;
}

// "Machine status": the machine's live physical state, polled continuously
// while the window is open. The fields change only when what they show
// changes, so that a machine standing still costs no drawing at all.
//
// Below the fields, a trend recorder keeps every poll in a ring and charts
// speed, motor current and H-bridge voltage over the last two minutes; the
// recording can be paused, cleared and saved as CSV.
class CDialogMachineStatus : public CDialogCurrentMachine
{
    Q_OBJECT

public:
    CDialogMachineStatus(CThreadComm& thread, QWidget* parent = nullptr);
    ~CDialogMachineStatus() override;

    QStringList ReportLines() const override;

    // Takes the current machine's maximum height as the scale of the plate
    // distance picture.
    void Refresh() override;

    const TrendRecorder& Recording() const { return recorder; }
    bool IsRecordingPaused() const { return paused; }
    // Writes the recording as CSV; empty on success, else the reason.
    QString SaveRecording(const QString& path) const;

protected:
    void UpdateDisplay() override;
    void RetranslateTexts() override;

private:
    // An input or output field and the flag bit it shows.
    struct PinView
    {
        QLineEdit* field;
        int bit;
    };

    // Builds a label and an "ON"/"OFF" field for each pin, in table order.
    template <std::size_t N>
    static std::vector<PinView> MakePinFields(QGridLayout* grid, const MachineStatusText::PinField (&pins)[N]);

    void Show(const MachineState& state);
    void ShowValues(const MachineState& state);
    static void ShowPins(quint32 flags, const std::vector<PinView>& pins);
    void ShowIndicators(const MachineState& state);

    void Record(const StatusSample& sample);
    void TogglePause();
    void ShowPauseButton();
    void ClearRecording();
    void AskAndSaveRecording();
    void RedrawTrendIfNew();

    std::unique_ptr<Ui::CDialogMachineStatus> ui;
    StatusSampleTask& sampleTask;
    // The state on the window; none before the first good read.
    std::optional<MachineState> shown;
    std::vector<PinView> inputPins;
    std::vector<PinView> outputPins;
    Switch* switches = nullptr;
    PlateDistancePicture* distancePicture = nullptr;

    TrendRecorder recorder;
    std::unique_ptr<CGraph> trendGraph;
    QElapsedTimer recordingClock;
    // The chart is redrawn at a steady pace, not at each poll: a redraw per
    // poll would keep the window busy drawing while the line is fast.
    QTimer trendTimer;
    bool trendStale = false;
    bool paused = false;
};
