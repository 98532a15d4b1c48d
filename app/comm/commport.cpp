#include "comminterface.h"

#include "CMixerCommand.h"
#include "commlink.h"

#include <QSettings>

using namespace CommInterface::Detail;

namespace {

// Demonstration mode follows the setting each time the port is opened or
// closed, so it can be switched without restarting the program.
bool ReadDemoSetting()
{
    QSettings settings(QStringLiteral("Merrow"), QStringLiteral("VarenMIX"));
    return settings.value(QStringLiteral("Settings/CommunicationDemo"), 0).toBool();
}

}  // namespace

namespace CommInterface {

bool OpenPort(const Machine* machine, bool open)
{
    if (open && !machine)
        return false;
    State().demoMode = ReadDemoSetting();
    if (!open) {
        // Closing an unopened link is harmless, and it frees a port left open
        // before demonstration mode was switched on.
        Link().CloseCommunication();
        return true;
    }
    if (Demo())
        return true;
    // The serial settings of a machine are not part of the model yet.
    State().lastResult = kPortOpenError;
    return false;
}

}  // namespace CommInterface
