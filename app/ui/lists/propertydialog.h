#pragma once

#include "common/dialogex.h"

#include <QString>

#include <memory>

class QAbstractButton;

// Base of the property dialogs. Each dialog works on a copy of its element,
// which the element's owner applies only when the dialog was accepted; the
// dialog fills its fields from the copy when it opens and reads them back on
// "OK" through the common protocol:
//  1. every field is read back into the copy with its range check; the
//     first field that fails is reported with its message and gets the focus
//     (its text selected), and the dialog stays open;
//  2. the element's own rules are asked; a message refuses the same way;
//  3. the values are applied and the dialog closes accepted.
// "Cancel" closes without change.
class CPropertyDialog : public CDialogEx
{
    Q_OBJECT

public:
    // Runs steps 1 to 3 without closing; true when the values were applied.
    bool ApplyFields();

protected:
    explicit CPropertyDialog(QWidget* parent);

    // A refused value: the field to put the user back on, and why.
    struct Refusal
    {
        QWidget* field = nullptr;
        QString message;
        bool IsRefused() const { return !message.isEmpty(); }
    };

    // Step 1: reads every field into the copy; the first refusal.
    virtual Refusal ReadFields() = 0;
    // Step 2: the element's rules on the copy as read (a field to focus when
    // the element names one).
    virtual Refusal CheckElement() { return {}; }
    // Step 3: anything beyond the copy's fields (warnings the user should
    // see); false keeps the dialog open.
    virtual bool ApplyElement() { return true; }

    // Connects "OK" to the protocol and "Cancel" to reject, names the
    // controls for accessibility and prepares the window (stretchable).
    void FinishSetup(QAbstractButton* ok, QAbstractButton* cancel);
    // Tells the user why and puts them on the field.
    void Refuse(const Refusal& refusal);

private:
    void Ok();
};

// Runs a property dialog modally over parent on element; true when the user
// accepted it.
template <typename Dialog, typename Element>
bool RunPropertyDialog(Element& element, QWidget* parent)
{
    Dialog dialog(element, parent);
    return dialog.exec() == QDialog::Accepted;
}
