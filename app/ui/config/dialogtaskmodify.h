#pragma once

#include "common/dialogcurrentmachine.h"
#include "shell/machinewindows.h"

#include <QString>

#include <memory>

class CommandTask;
class QAbstractButton;
class QCheckBox;
class QCloseEvent;

// Base of the two live configuration windows: the window polls one record
// of the current machine and shows it, and the user may change it and send
// it back.
//
// While "Edit" is ticked the fields belong to the user: the task goes on
// polling but the display leaves them alone, and "Confirm" reads them back
// with their range checks and sends them as one command. Outside edit mode a
// record is written into the fields only when it differs from the one shown
// last, or when a rewrite is pending (edit mode was on, the window was
// refreshed, "Default" was pressed), so that the fields do not flicker and a
// selection survives the polling.
class CDialogTaskModify : public CDialogCurrentMachine
{
    Q_OBJECT

public:
    ~CDialogTaskModify() override;

    bool IsEditMode() const { return editMode; }
    bool IsRefreshPending() const { return refreshPending; }

    void Refresh() override;

protected:
    CDialogTaskModify(CThreadComm& thread, const QString& name, MachineWindow id, QWidget* parent);

    // Connects the window's "Edit", "Confirm", "Default" and "Close", names
    // the controls for accessibility and starts outside edit mode. Call once
    // the form is set up.
    void FinishSetup(QCheckBox* edit, QAbstractButton* confirm, QAbstractButton* defaults, QAbstractButton* close);
    // Keeps "Edit" disabled for the window's lifetime (no write right).
    void ForbidEditing();

    // The fields read back, or the field to put the user on with the reason.
    struct FieldsRead
    {
        std::unique_ptr<CommandTask> command;
        QWidget* field = nullptr;
        QString message;
    };

    // Writes the record the task has just read into the fields, unless it is
    // the one shown last and `force` is false; forgets the record shown.
    virtual void ShowTaskRecord(bool force) = 0;
    virtual void ForgetShownRecord() = 0;
    // The record as the fields hold it, in a write command, or a refusal.
    virtual FieldsRead ReadFields() = 0;
    // The fields the user may change, the first of them first.
    virtual QList<QWidget*> EditableFields() const = 0;
    // Whether the current user may see the record now.
    virtual bool MayShowRecord() const { return true; }

    void UpdateDisplay() override;
    void closeEvent(QCloseEvent* event) override;

protected slots:
    // Enables or disables the editable fields and "Confirm".
    virtual void SlotEnableFields(bool on);

private:
    void SetEditMode(bool on);
    void Confirm();
    void Default();
    // The application owns the window: it is closed (and destroyed) there,
    // once the event that asked for it has been handled.
    void CloseThroughApplication();

    MachineWindow id;
    QCheckBox* editBox = nullptr;
    QAbstractButton* confirmButton = nullptr;
    bool editMode = false;
    bool refreshPending = false;
};
