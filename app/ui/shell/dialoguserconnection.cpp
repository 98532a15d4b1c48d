/*
 * Runs the logon dialog against a CUsersContainer. The fields are limited to the longest known
 * name and password, and the name is prefilled with the current user. Logon accepts only when the
 * logon succeeds; otherwise it warns and puts the user back on the field at fault. LogOff always
 * logs off and accepts.
 */
#include "shell/dialoguserconnection.h"

#include "ui_dialoguserconnection.h"
#include "userscontainer.h"

#include "common/messagehelpers.h"

CDialogUserConnection::CDialogUserConnection(CUsersContainer& users, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::CDialogUserConnection>())
    , users(users)
{
    ui->setupUi(this);
    // The fields accept no more characters than the longest known name and password.
    ui->UsrConNameEdit->setMaxLength(users.LongestUserName());
    ui->UsrConPasswordEdit->setMaxLength(users.LongestPassword());
    if (const User* current = users.CurrentUser())
        ui->UsrConNameEdit->setText(current->GetName());
    connect(ui->UsrConLogonButton, &QPushButton::clicked, this, &CDialogUserConnection::Logon);
    connect(ui->UsrConLogoffButton, &QPushButton::clicked, this, &CDialogUserConnection::LogOff);
}

CDialogUserConnection::~CDialogUserConnection() = default;

void CDialogUserConnection::Logon()
{
    // The two cases below put the user back on the field at fault: the name field for an unknown
    // name, the password field for a wrong password.
    const CUsersContainer::LogonResult result = users.Logon(ui->UsrConNameEdit->text(), ui->UsrConPasswordEdit->text());
    switch (result) {
    case CUsersContainer::LogonResult::Accepted:
        accept();
        return;
    case CUsersContainer::LogonResult::UnknownName:
        Refuse(CUsersContainer::LogonMessage(result), ui->UsrConNameEdit);
        return;
    case CUsersContainer::LogonResult::WrongPassword:
        Refuse(CUsersContainer::LogonMessage(result), ui->UsrConPasswordEdit);
        return;
    }
}

void CDialogUserConnection::LogOff()
{
    users.LogOff();
    accept();
}

void CDialogUserConnection::Refuse(const QString& text, QLineEdit* field)
{
    ShowWarning(this, windowTitle(), text);
    field->setFocus();
    field->selectAll();
}

void ShowLogon(CUsersContainer& users, QWidget* parent)
{
    CDialogUserConnection dialog(users, parent);
    // The dialog's result is ignored; callers see any change only through users.
    dialog.exec();
}
