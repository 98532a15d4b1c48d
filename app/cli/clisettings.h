#pragma once

#include "ownedtempfolder.h"
#include "programsettings.h"

// The communication layer takes demonstration mode and whether a transfer
// exchanges the configuration code from the program's settings. The tool
// gives it a private copy of the user's settings for the run, so that the
// command line alone decides both (a demonstration mode left on in the
// program never makes a script's transfer "succeed" without a machine) and
// the user's own settings are never written. The copy lives in a private
// temporary folder; one that a killed run left behind is removed by the next
// run.
class CliSettings
{
public:
    // Must exist before anything reads a setting.
    CliSettings();

    void SetDemoMode(bool on);
    void SetSendConfigCode(bool on);

private:
    // Written as 1 or 0, as an administrator would.
    void Set(const ProgramSettings::Flag& flag, bool on);

    OwnedTempFolder folder;
};
