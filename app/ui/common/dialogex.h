#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

// Base of the program's list, property and machine windows. A derived dialog
// that names itself with RememberGeometryAs() reopens where the user left
// it: the place and size are kept in the settings under "WindowSize/" + name
// and written back when the dialog is destroyed.
//
// The machine windows stay open while the user changes the language of the
// program (the options dialog). On Qt's LanguageChange event a window sets
// its form's texts again (KeepFormTranslated), renames the controls named
// after their labels, then sets the texts it writes in code
// (RetranslateTexts). The modal dialogs cannot be open then and skip it.
class CDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogEx(QWidget* parent = nullptr);
    ~CDialogEx() override;

    // Reloads the window's contents from the project's current machine; the
    // application calls it each time it brings the window to the front.
    virtual void Refresh();
    // True while the window runs a transfer that closing it would cut short
    // (a firmware download); the application then tells the user first.
    virtual bool IsTransferRunning() const;
    // Asks the user, when such a transfer runs, whether it may be cut short;
    // true when nothing runs or the user agreed.
    virtual bool ConfirmStopTransfer();
    // What the window shows, as lines of a printed or exported report
    // (report/reportblock.h); empty for a window that lists nothing.
    virtual QStringList ReportLines() const;

    bool RemembersGeometry() const { return rememberGeometry; }
    QString GeometryName() const { return geometryName; }

protected:
    // Called by derived constructors right after their form's setupUi(): a
    // change of language sets the form's texts again. The form must live as
    // long as the window (the usual std::unique_ptr<Ui::...> member).
    template <typename Form>
    void KeepFormTranslated(Form& form)
    {
        translateForm = [this, &form] { form.retranslateUi(this); };
    }
    // The texts the window sets in code, set again in the new language after
    // those of its form; a button whose text follows the window's state
    // shows that state again. Nothing by default.
    virtual void RetranslateTexts();
    void changeEvent(QEvent* event) override;

    // Called by derived constructors once their form is built: sets the name
    // and moves and sizes the window as it was last time. A stored geometry
    // with any value 0 is ignored, so that a half-written entry never
    // produces an invisible window.
    void RememberGeometryAs(const QString& name);
    void RestoreGeometry();
    void SaveGeometry() const;

private:
    bool rememberGeometry = false;
    QString geometryName;
    std::function<void()> translateForm;
};
