#pragma once

#include "comminterface.h"
#include "machinecontainer.h"
#include "portgateway.h"
#include "Simulator.h"
#include "uifixture.h"

#include "shell/varenmix.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtGlobal>

#include <memory>

namespace UiTest {

// The program as scripts/run starts it: a simulated mixer on a
// pseudo-terminal linked as COM1 in the test's own port folder, reached
// through the program's own communication gateway.
class SimulatorFixture : public Fixture
{
protected:
    void SetUp() override
    {
        qputenv("MIXPORTDIR", PortFolder().toLocal8Bit());
        mixersim::Options options;
        options.comNumber = 1;
        options.portDir = PortFolder().toStdString();
        options.tickRate = simulatorTickRate;
        simulator = std::make_unique<mixersim::Simulator>(options);
        ASSERT_TRUE(simulator->start()) << simulator->lastError();
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        simulator.reset();
        qunsetenv("MIXPORTDIR");
    }

    std::unique_ptr<PortGateway> MakeLink() override { return nullptr; }

    QString PortFolder() const { return PathOf(QStringLiteral("ports")); }

    // Opens the sample project and makes its machine 1 (on COM1) current,
    // which opens the simulator's port. The gateway's state lives as long as
    // the process: an item another test exchanged last would name this
    // test's failures, so it starts afresh.
    void ConnectSampleMachine()
    {
        CommInterface::ResetState();
        main->OpenProjectFile(WriteSampleProject(1));
        ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    }

    // Machine ticks per second; a test that sets 0 in its constructor moves
    // the machine's clock itself (Simulator::advanceTicks), one step at a time.
    double simulatorTickRate = 50.0;
    std::unique_ptr<mixersim::Simulator> simulator;
};

} // namespace UiTest
