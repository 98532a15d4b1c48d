#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

// Base of the program's list, property and machine windows. A derived dialog
// that names itself with RememberGeometryAs() reopens where the user left
// it: the place and size are kept in the settings under "WindowSize/" + name
// and written back when the dialog is destroyed.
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
};
