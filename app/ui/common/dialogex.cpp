/*
 * Gives the base dialog its default hooks: no refresh, no running transfer, no report lines, no
 * code-set texts. It also handles the order of steps on a change of language, and keeps the
 * window's place and size as four whole numbers in the settings store. RememberGeometryAs()
 * restores them at once, and the destructor writes them back, but only for a dialog that named
 * itself.
 */
#include "common/dialogex.h"

#include "common/accessiblenames.h"
#include "shell/settingsstore.h"

#include <QEvent>

namespace {
// Suffixes added to the geometry name: a dialog named "X" is stored under "XLeft", "XTop",
// "XWidth" and "XHeight".
const QString Left = QStringLiteral("Left");
const QString Top = QStringLiteral("Top");
const QString Width = QStringLiteral("Width");
const QString Height = QStringLiteral("Height");
} // namespace

CDialogEx::CDialogEx(QWidget* parent)
    : QDialog(parent)
{
}

CDialogEx::~CDialogEx()
{
    // Does nothing unless RememberGeometryAs() was called.
    SaveGeometry();
}

void CDialogEx::Refresh()
{
}

bool CDialogEx::IsTransferRunning() const
{
    return false;
}

bool CDialogEx::ConfirmStopTransfer()
{
    return true;
}

QStringList CDialogEx::ReportLines() const
{
    return {};
}

void CDialogEx::RetranslateTexts()
{
}

void CDialogEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Empty when the derived dialog never called KeepFormTranslated(), and an empty
        // std::function would throw if called.
        if (translateForm)
            translateForm();
        // The names taken from labels follow their labels; the window's own
        // code has the last word, as it had when the window was built.
        NameControlsForAccessibility(this);
        RetranslateTexts();
    }
    QDialog::changeEvent(event);
}

void CDialogEx::RememberGeometryAs(const QString& name)
{
    geometryName = name;
    rememberGeometry = true;
    RestoreGeometry();
}

void CDialogEx::RestoreGeometry()
{
    if (!rememberGeometry)
        return;
    const int left = SettingsStore::getWindowSize(geometryName + Left);
    const int top = SettingsStore::getWindowSize(geometryName + Top);
    const int width = SettingsStore::getWindowSize(geometryName + Width);
    const int height = SettingsStore::getWindowSize(geometryName + Height);
    if (left == 0 || top == 0 || width == 0 || height == 0)
        return;
    move(left, top);
    resize(width, height);
}

void CDialogEx::SaveGeometry() const
{
    if (!rememberGeometry)
        return;
    // pos() is the position of the frame, which is what move() in RestoreGeometry() sets. Width
    // and height come from geometry(), the area inside the frame, which is what resize() sets, so
    // a save and a restore give back the same window.
    SettingsStore::setWindowSize(geometryName + Left, pos().x());
    SettingsStore::setWindowSize(geometryName + Top, pos().y());
    SettingsStore::setWindowSize(geometryName + Width, geometry().width());
    SettingsStore::setWindowSize(geometryName + Height, geometry().height());
}
