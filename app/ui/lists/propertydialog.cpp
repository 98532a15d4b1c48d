/*
 * Shared flow of the property dialogs. FinishSetup connects OK to Ok and Cancel to reject. Ok
 * accepts only when ApplyFields passes ReadFields, then CheckElement, then ApplyElement, in that
 * order, stopping at the first refusal, which Refuse reports.
 */
#include "lists/propertydialog.h"

#include "common/accessiblenames.h"
#include "common/messagehelpers.h"

#include <QAbstractButton>
#include <QLineEdit>

CPropertyDialog::CPropertyDialog(QWidget* parent)
    : CDialogEx(parent)
{
}

void CPropertyDialog::FinishSetup(QAbstractButton* ok, QAbstractButton* cancel)
{
    connect(ok, &QAbstractButton::clicked, this, &CPropertyDialog::Ok);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    NameControlsForAccessibility(this);
    PrepareWindow(this, false);
    // The user starts on the first value to type, not on the id shown.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly() && edit->isEnabled()) {
            edit->setFocus();
            break;
        }
    }
}

bool CPropertyDialog::ApplyFields()
{
    Refusal refusal = ReadFields();
    // Element rules run only once every field has been read without refusal.
    if (!refusal.IsRefused())
        refusal = CheckElement();
    if (refusal.IsRefused()) {
        Refuse(refusal);
        return false;
    }
    return ApplyElement();
}

void CPropertyDialog::Ok()
{
    if (ApplyFields())
        accept();
}

void CPropertyDialog::Refuse(const Refusal& refusal)
{
    ShowWarning(this, windowTitle(), refusal.message);
    // A refusal with no field shows only the message.
    if (!refusal.field)
        return;
    refusal.field->setFocus();
    // The text of a refused line edit is selected, so typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(refusal.field))
        edit->selectAll();
}
