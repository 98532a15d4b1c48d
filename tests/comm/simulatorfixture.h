#pragma once

// A simulated mixer on a pseudo-terminal linked as COM1 in the test's port
// folder, and the program's machine settings to reach it.

#include "Simulator.h"
#include "comminterface.h"
#include "commsettings.h"
#include "cthreadcomm.h"
#include "machine.h"
#include "richmachine.h"

#include <gtest/gtest.h>

#include <memory>

class SimulatorFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        SetDemoMode(false);
        SetConfigCodeSetting(true);
        StartSimulator({});
        richmachine::SetLine(lineMachine);
        CommInterface::ResetState();
    }

    void TearDown() override
    {
        CommInterface::OpenPort(&lineMachine, false);
        if (sim)
            sim->stop();
    }

    void StartSimulator(mixersim::Options options)
    {
        options.comNumber = 1;
        sim = std::make_unique<mixersim::Simulator>(options);
        ASSERT_TRUE(sim->start()) << sim->lastError();
    }

    // Opens the gateway's link straight away, as the thread would.
    void OpenGatewayPort()
    {
        ASSERT_TRUE(CommInterface::OpenPort(&lineMachine, true)) << CommInterface::ErrorText().toStdString();
    }

    // The mnemonics of the frames the machine received, in order.
    std::vector<std::string> Mnemonics() const
    {
        std::vector<std::string> mnemonics;
        for (const std::string& frame : sim->receivedFrames())
            mnemonics.push_back(frame.substr(3, 2));
        return mnemonics;
    }

    // The machine refuses or does not know a command: every answer to it
    // carries this result code.
    void RefuseWith(const std::string& mnemonic, int code)
    {
        sim->updateFaults([&](mixersim::Faults& faults) { faults.resultCodes[mnemonic] = {code, -1}; });
    }

    std::unique_ptr<mixersim::Simulator> sim;
    Machine lineMachine;
};

// The simulated mixer with the communication thread already on its port, as
// the windows find it once the machine is current.
class SimulatorThreadFixture : public SimulatorFixture
{
protected:
    void SetUp() override
    {
        SimulatorFixture::SetUp();
        thread = std::make_unique<CThreadComm>();
        ASSERT_TRUE(thread->SetPort(&lineMachine, true)) << CommInterface::ErrorText().toStdString();
    }
    void TearDown() override
    {
        thread.reset();
        SimulatorFixture::TearDown();
    }

    std::unique_ptr<CThreadComm> thread;
};
