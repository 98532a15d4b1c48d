#pragma once

#include "lists/propertydialog.h"

#include <memory>

class Program;

namespace Ui {
class CDialogProgramProperties;
}

// Properties of a phase: speed and duration with their types, the two
// phase flags and the sign of an automatic speed. The fields show the values
// in the machine's units (speed / speed factor, seconds, percent); the phase
// rule of the cycle's machine (speed and time envelope) and the rules of the
// whole cycle decide whether OK is accepted.
class CDialogProgramProperties : public CPropertyDialog
{
    Q_OBJECT

public:
    CDialogProgramProperties(Program& phase, QWidget* parent);
    ~CDialogProgramProperties() override;

protected:
    Refusal ReadFields() override;
    Refusal CheckElement() override;

private:
    // Shows the settings of values (not its id or description).
    void ShowSettings(const Program& values);
    // "Default": the settings of a new phase of this cycle, applied by OK.
    void ShowDefaults();
    // An automatic speed is the machine's maximum: shown, not typed; only
    // its sign is chosen.
    void FollowSpeedType();

    std::unique_ptr<Ui::CDialogProgramProperties> ui;
    Program& phase;
};
