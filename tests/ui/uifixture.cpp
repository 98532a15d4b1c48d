/*
 * Builds the program for a test the way main() does: settings cleared, the application object
 * given the link from MakeLink, signals on and the main window shown. TearDown destroys the main
 * window before the application it refers to. Derived fixtures change only MakeLink, to hand over
 * the program's own gateway.
 */
#include "uifixture.h"

#include "machine.h"
#include "portgateway.h"
#include "sampleproject.h"
#include "uitesthelpers.h"

#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QWindow>

namespace UiTest {

// Defined here, where the application and window types are complete, so the unique_ptr members can
// be destroyed.
Fixture::Fixture() = default;

Fixture::~Fixture() = default;

void Fixture::SetUp()
{
    ClearSettings();
    app = std::make_unique<CVarenMixApp>(project, users, MakeLink());
    app->SetApplication(qApp);
    app->EnableSignals(true);
    RebuildMainWindow();
}

void Fixture::TearDown()
{
    // The window holds a reference to *app, so it must go first.
    main.reset();
    app.reset();
}

std::unique_ptr<PortGateway> Fixture::MakeLink()
{
    auto fake = std::make_unique<FakePortGateway>();
    // The application owns the fake; link is only a handle for the test to inspect it.
    link = fake.get();
    return fake;
}

void Fixture::SetProgramDirectory(const QString& folder)
{
    app->SetPaths(QDir(folder).filePath(QStringLiteral("VarenMix")), SandboxPath());
}

void Fixture::RebuildMainWindow()
{
    // The old window is destroyed before its replacement is built.
    main.reset();
    main = std::make_unique<VarenMix>(*app);
    main->RefreshTitle();
    main->show();
}

Machine& Fixture::AddMachine(quint32 id, const QString& description, quint8 port)
{
    auto machine = std::make_unique<Machine>(&project.Machines());
    machine->SetId(id);
    machine->SetDescription(description);
    machine->SetPortNumber(port);
    return *project.Machines().AppendMachine(std::move(machine));
}

QString Fixture::WriteSampleProject(quint8 port)
{
    Project sample;
    // Build returns an error text, empty on success. EXPECT lets the test go on and still get the
    // path.
    const QString built = SampleProject::Build(sample, port);
    EXPECT_EQ(built, QString());
    const QString path = PathOf(QStringLiteral("sample.vmp"));
    QString error;
    EXPECT_TRUE(sample.SaveAs(path, error)) << error.toStdString();
    return path;
}

QString Fixture::PathOf(const QString& name) const
{
    return QDir(folder.path()).filePath(name);
}

QString Fixture::LabelText(const char* name) const
{
    const auto* label = main->findChild<QLabel*>(QLatin1String(name));
    // A missing label gives a text naming it, so the comparison fails readably instead of
    // dereferencing null.
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

QString Fixture::ShownTitle() const
{
    // The window has no handle until it is shown.
    return main->windowHandle() ? main->windowHandle()->title() : QStringLiteral("<not shown>");
}

} // namespace UiTest
