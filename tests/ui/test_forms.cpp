// The program's windows name their slots after their widgets
// (on_PrjListAddButton_clicked and so on) and connect them by function
// pointer, so that a renamed widget fails to compile.
// Their forms must therefore be compiled without uic's connection by name,
// or every such slot would be connected twice and fire twice per click.

#include "ui_dialoguserconnection.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A window on one of the program's own forms, wired as the windows are.
class WindowOnAProgramForm : public QDialog
{
    Q_OBJECT

public:
    WindowOnAProgramForm()
    {
        form.setupUi(this);
        connect(form.UsrConLogonButton, &QPushButton::clicked, this,
                &WindowOnAProgramForm::on_UsrConLogonButton_clicked);
    }

    Ui::CDialogUserConnection form;
    int clicks = 0;

public slots:
    void on_UsrConLogonButton_clicked() { ++clicks; }
};

TEST(Forms, ASlotNamedAfterItsWidgetFiresOncePerClick)
{
    WindowOnAProgramForm window;
    window.form.UsrConLogonButton->click();
    EXPECT_EQ(window.clicks, 1);
}

} // namespace

#include "test_forms.moc"
