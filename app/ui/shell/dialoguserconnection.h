#pragma once

#include <QDialog>

#include <memory>

class CUsersContainer;

namespace Ui {
class CDialogUserConnection;
}

// The logon dialog: a user name and a password give access to the
// protected windows until "Log off" or the end of the program. Both buttons
// close the dialog only once the current user has changed.
class CDialogUserConnection : public QDialog
{
    Q_OBJECT

public:
    CDialogUserConnection(CUsersContainer& users, QWidget* parent = nullptr);
    ~CDialogUserConnection() override;

private:
    void Logon();
    void LogOff();
    // Tells the user why the logon failed and puts them back on the field
    // to correct, its text selected for retyping.
    void Refuse(const QString& text, class QLineEdit* field);

    std::unique_ptr<Ui::CDialogUserConnection> ui;
    CUsersContainer& users;
};

// Runs the logon dialog modally over parent.
void ShowLogon(CUsersContainer& users, QWidget* parent);
