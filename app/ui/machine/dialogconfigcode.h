#pragma once

#include <QDialog>

#include <memory>

class Machine;
class MachineContainer;

namespace Ui {
class CDialogConfigCode;
}

// Asks for the configuration code before a send that carries it. The code
// typed goes to the project's current machine and to the copy about to be
// sent, so that the machine receives the code the user has just confirmed.
class CDialogConfigCode : public QDialog
{
    Q_OBJECT

public:
    CDialogConfigCode(MachineContainer& machines, Machine& sending, QWidget* parent = nullptr);
    ~CDialogConfigCode() override;

    // The longest code the machine keeps (its general message 3).
    static constexpr int kLongestCode = 16;
    // Why `code` cannot be used, empty when it can.
    static QString Refusal(const QString& code);

private:
    void Confirm();

    std::unique_ptr<Ui::CDialogConfigCode> ui;
    MachineContainer& machines;
    Machine& sending;
};

// Runs the configuration code dialog modally over parent; true when the user
// confirmed a code.
bool AskConfigCode(MachineContainer& machines, Machine& sending, QWidget* parent);
