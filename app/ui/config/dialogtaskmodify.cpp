/*
 * Implements the edit cycle shared by the live configuration windows. FinishSetup wires the four
 * buttons and starts with the fields disabled; SetEditMode hands the fields to the user;
 * UpdateDisplay writes polled records into them only outside edit mode; and Confirm turns the
 * fields into one command through the subclass's ReadFields. refreshPending forces the next record
 * to be written even when it equals the one shown. Entering edit mode and Refresh set it, while
 * Default and Refresh forget the record shown. Closing always goes through the application, which
 * owns the window.
 */
#include "config/dialogtaskmodify.h"

#include "commandtask.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"
#include "shell/varenmixapp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

CDialogTaskModify::CDialogTaskModify(CThreadComm& thread, const QString& name, MachineWindow id, QWidget* parent)
    : CDialogCurrentMachine(thread, name, parent)
    , id(id)
{
}

CDialogTaskModify::~CDialogTaskModify() = default;

void CDialogTaskModify::FinishSetup(QCheckBox* edit, QAbstractButton* confirm, QAbstractButton* defaults,
                                    QAbstractButton* close)
{
    editBox = edit;
    confirmButton = confirm;
    connect(edit, &QCheckBox::toggled, this, &CDialogTaskModify::SetEditMode);
    connect(confirm, &QAbstractButton::clicked, this, &CDialogTaskModify::Confirm);
    connect(defaults, &QAbstractButton::clicked, this, &CDialogTaskModify::Default);
    connect(close, &QAbstractButton::clicked, this, &CDialogTaskModify::CloseThroughApplication);
    NameControlsForAccessibility(this);
    // Disabling here matches editMode being false; SetEditMode returns early when the state does
    // not change, so it could not do this itself.
    SlotEnableFields(false);
}

void CDialogTaskModify::ForbidEditing()
{
    editBox->setChecked(false);
    editBox->setEnabled(false);
}

void CDialogTaskModify::SlotEnableFields(bool on)
{
    for (QWidget* field : EditableFields())
        field->setEnabled(on);
    confirmButton->setEnabled(on);
}

void CDialogTaskModify::SetEditMode(bool on)
{
    if (on == editMode)
        return;
    editMode = on;
    // What the user typed is not the machine's: once editing ends, the
    // machine's values come back even if they did not change meanwhile.
    if (on)
        refreshPending = true;
    SlotEnableFields(on);
    if (!on)
        return;
    const QList<QWidget*> fields = EditableFields();
    if (fields.isEmpty())
        return;
    fields.first()->setFocus();
    // Selecting the text lets the user overwrite the first value at once.
    if (auto* edit = qobject_cast<QLineEdit*>(fields.first()))
        edit->selectAll();
}

void CDialogTaskModify::Refresh()
{
    ForgetShownRecord();
    refreshPending = true;
}

void CDialogTaskModify::UpdateDisplay()
{
    // With no task, no result yet or no right to see the record, the fields stay as they are and
    // refreshPending stays set for a later update.
    if (editMode || !Task() || !Task()->Result() || !MayShowRecord())
        return;
    ShowTaskRecord(refreshPending);
    refreshPending = false;
}

void CDialogTaskModify::Confirm()
{
    FieldsRead read = ReadFields();
    // A refusal leaves edit mode on, so the user can correct the field that is put in focus.
    if (!read.command) {
        ShowWarning(this, windowTitle(), read.message);
        if (read.field) {
            read.field->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(read.field))
                edit->selectAll();
        }
        return;
    }
    // Edit mode stays on after sending, and the fields keep the user's values until Edit is
    // unticked.
    RunOneShot(std::move(read.command));
}

void CDialogTaskModify::Default()
{
    ForgetShownRecord();
    editBox->setChecked(false);
}

void CDialogTaskModify::CloseThroughApplication()
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    // A window the application does not hold under id, or one with no application, is only hidden.
    if (!app || app->Window(id) != this) {
        hide();
        return;
    }
    // A zero timer defers the close, so the window is not destroyed inside its own button or close
    // handler; the QPointer and the second Window check cover a window destroyed or replaced
    // before the timer fires.
    QTimer::singleShot(0, app, [app, which = id, self = QPointer<CDialogTaskModify>(this)] {
        if (self && app->Window(which) == self)
            app->ShowWindow(which, false);
    });
}

void CDialogTaskModify::closeEvent(QCloseEvent* event)
{
    // The base may refuse the close; only an accepted close is passed to the application.
    CDialogCurrentMachine::closeEvent(event);
    if (event->isAccepted())
        CloseThroughApplication();
}
