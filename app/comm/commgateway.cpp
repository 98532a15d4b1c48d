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
};

} // namespace

std::unique_ptr<PortGateway> MakeCommGateway()
{
    return std::make_unique<CommInterfaceGateway>();
}
