/*
 * Adapts the free CommInterface functions to the PortGateway interface, so callers can hold a
 * gateway object. Each override forwards its arguments unchanged and returns the function's
 * result. The adapter has no state of its own, so every instance works on the module's single link
 * and state.
 */
#include "commgateway.h"

#include "comminterface.h"
#include "portgateway.h"

namespace {

class CommInterfaceGateway : public PortGateway
{
public:
    bool OpenPort(const Machine* machine, bool open) override { return CommInterface::OpenPort(machine, open); }
    bool DemoMode() const override { return CommInterface::DemoMode(); }
    QString ErrorText() const override { return CommInterface::ErrorText(); }
    ExecutionOutcome LastOutcome() const override { return CommInterface::LastOutcome(); }
    void Interrupt(bool on) override { CommInterface::Interrupt(on); }
    void SetLinkObserver(std::shared_ptr<kovrin::LinkObserver> observer) override
    {
        CommInterface::SetLinkObserver(std::move(observer));
    }
    QString OpenDevice() const override { return CommInterface::OpenDevice(); }
    bool OpenDeviceGone() const override { return CommInterface::OpenDeviceGone(); }
    bool DevicePresent(const Machine& machine) const override { return CommInterface::DevicePresent(machine); }
};

} // namespace

// Returns a new adapter on each call; all of them act on the same underlying link.
std::unique_ptr<PortGateway> MakeCommGateway()
{
    return std::make_unique<CommInterfaceGateway>();
}
