#pragma once

#include "project.h"
#include "userscontainer.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class CVarenMixApp;
class Machine;
class PortGateway;
class VarenMix;

namespace UiTest {

struct FakePortGateway;

// The program as a test meets it, built the way main() builds it: settings
// cleared, the application object with signals enabled, and the main window
// shown. The machine link is a fake that opens no port, unless a derived
// fixture hands the application the program's own gateway (see
// SimulatorFixture).
class Fixture : public ::testing::Test
{
protected:
    Fixture();
    ~Fixture() override;

    void SetUp() override;
    void TearDown() override;

    // The link the application talks through; null gives it the program's
    // communication gateway.
    virtual std::unique_ptr<PortGateway> MakeLink();

    // Places the program in folder, where it looks for its translations and
    // its background picture.
    void SetProgramDirectory(const QString& folder);
    // Builds the main window again, as a new start of the program would:
    // after a setting, the program folder or the translation changed.
    void RebuildMainWindow();

    // Appends a machine to the project.
    Machine& AddMachine(quint32 id, const QString& description = QString(), quint8 port = 1);
    // Writes the demonstration project, its machine on COM port, into the
    // test's folder; returns its path.
    QString WriteSampleProject(quint8 port = 1);
    // A path in the test's own temporary folder.
    QString PathOf(const QString& name) const;

    // The text of one of the main window's labels, by object name.
    QString LabelText(const char* name) const;
    // The main window's title as the window system shows it: "[*]" becomes
    // "*" while the project is modified and disappears otherwise.
    QString ShownTitle() const;

    QTemporaryDir folder;
    Project project;
    CUsersContainer users;
    // The fake link, or null when the application has the program's gateway.
    FakePortGateway* link = nullptr;
    std::unique_ptr<CVarenMixApp> app;
    std::unique_ptr<VarenMix> main;
};

} // namespace UiTest
