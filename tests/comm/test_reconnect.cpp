// A machine whose device leaves the system while it is polled (an adapter
// pulled out; here the simulator stopped, which takes its pseudo-terminal
// away) and comes back: the port closes, and opens again by itself.
#include "recordtask.h"
#include "simulatorfixture.h"
#include "windowstandin.h"

#include <QElapsedTimer>

namespace {

struct ReconnectTest : SimulatorThreadFixture
{
};

TEST_F(ReconnectTest, APolledMachineIsPolledAgainOnceItsDeviceIsBack)
{
    WindowStandIn statusWindow(*thread, "CDialogMachineStatus");
    StatusTask status(*thread, &statusWindow);
    statusWindow.SetTask(&status);
    int polled = 0;
    statusWindow.SetDisplayUpdate([&] { polled += status.Result() ? 1 : 0; });
    thread->AddTask(&status, true);
    ASSERT_TRUE(SpinUntil([&] { return polled >= 3; }));

    const QString device = QString::fromStdString(sim->devicePath());
    sim->stop();
    ASSERT_TRUE(SpinUntil([&] { return thread->PortText() == QStringLiteral("COM OPEN ERROR"); }));
    EXPECT_FALSE(thread->IsPortOpen());
    EXPECT_EQ(thread->PortDetail(),
              device + QStringLiteral(" was disconnected: the port opens again by itself when the device is back."));

    const int beforeReturn = polled;
    StartSimulator({});
    QElapsedTimer sinceReturn;
    sinceReturn.start();
    ASSERT_TRUE(SpinUntil([&] { return polled > beforeReturn; }));
    // How long a technician waits after plugging back in (about the look
    // interval); shown, not judged.
    RecordProperty("ms_from_return_to_first_poll", int(sinceReturn.elapsed()));
    EXPECT_TRUE(thread->IsPortOpen());
    EXPECT_EQ(thread->PortText(), QStringLiteral("COM ON"));
    EXPECT_EQ(thread->PortDetail(), QString());
    thread->AddTask(&status, false);
}

TEST_F(ReconnectTest, ClosingThePortWhileTheDeviceIsAwaitedEndsTheWait)
{
    WindowStandIn statusWindow(*thread, "CDialogMachineStatus");
    StatusTask status(*thread, &statusWindow);
    statusWindow.SetTask(&status);
    thread->AddTask(&status, true);
    ASSERT_TRUE(SpinUntil([&] { return statusWindow.executed >= 1; }));
    sim->stop();
    ASSERT_TRUE(SpinUntil([&] { return thread->PortText() == QStringLiteral("COM OPEN ERROR"); }));

    ASSERT_TRUE(thread->SetPort(nullptr, false));
    StartSimulator({});
    // The thread looks for a lost device once a second; three looks' time
    // passes without the port opening.
    const quint64 turnsBefore = thread->Turns();
    SpinFor(3000);
    EXPECT_FALSE(thread->IsPortOpen());
    EXPECT_EQ(thread->PortText(), QStringLiteral("COM OFF"));
    // At most the one look that was already due when the port was closed.
    EXPECT_LE(thread->Turns(), turnsBefore + 1) << "a closed port costs no turns";
    thread->AddTask(&status, false);
}

} // namespace
