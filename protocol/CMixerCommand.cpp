// CMixerCommand: construction, sharing, link management and the protocol
// queries. The command families live in the *Commands.cpp files beside it.

#include "CMixerCommand.h"

#include "CommandHelpers.h"
#include "Frame.h"
#include "MixerLink.h"

#include <algorithm>
#include <cstring>

using kovrin::AnswerFields;
using kovrin::Put;

// Every new object gets its own link; only copies share one.
CMixerCommand::CMixerCommand() : m_link(std::make_shared<kovrin::MixerLink>())
{
}

CMixerCommand::~CMixerCommand() = default;
// The defaulted copies copy the shared_ptr, so copies share one link, which is freed with the last
// copy. The defaulted moves leave the source's m_link empty, and every method below checks for
// that first.
CMixerCommand::CMixerCommand(const CMixerCommand& other) = default;
CMixerCommand& CMixerCommand::operator=(const CMixerCommand& other) = default;
CMixerCommand::CMixerCommand(CMixerCommand&& other) noexcept = default;
CMixerCommand& CMixerCommand::operator=(CMixerCommand&& other) noexcept = default;

bool CMixerCommand::OpenCommunication(int port, int baudRate, int parity, int dataBits, int stopBits,
                                      int flowControl, int readTotalMultiplier, int readTotalConstant,
                                      int readInterval, int attempts)
{
    // Without a link (a moved-from object), this call and the other link calls return false or -1,
    // or do nothing.
    return m_link && m_link->Open(port, baudRate, parity, dataBits, stopBits, flowControl, readTotalMultiplier,
                                  readTotalConstant, readInterval, attempts);
}

bool CMixerCommand::SetCommunication(int baudRate, int parity, int dataBits, int stopBits, int flowControl,
                                     int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts)
{
    return m_link && m_link->Configure(baudRate, parity, dataBits, stopBits, flowControl, readTotalMultiplier,
                                       readTotalConstant, readInterval, attempts);
}

bool CMixerCommand::GetCommParam(int* unit, char* portName, int* baudRate, int* parity, int* dataBits,
                                 int* stopBits, int* flowControl, int* attempts, int* readTotalMultiplier,
                                 int* readTotalConstant, int* readInterval)
{
    kovrin::SerialPortBase* port = m_link ? m_link->Port() : nullptr;
    if (port == nullptr || !port->IsValid())
        return false;
    Put(unit, m_link->Unit());
    const kovrin::SerialPortData& config = port->GetCommConfigData();
    if (portName != nullptr) {
        // The name is cut to KOVRIN_PORT_NAME_SIZE - 1 characters so the terminator always fits: a
        // 20-character name gives 15 characters and a '\0' at index 15.
        const size_t length = std::min(config.name.size(), static_cast<size_t>(KOVRIN_PORT_NAME_SIZE - 1));
        std::memcpy(portName, config.name.data(), length);
        portName[length] = '\0';
    }
    Put(baudRate, config.baudRate);
    Put(parity, config.parity);
    Put(dataBits, config.dataBits);
    Put(stopBits, config.stopBits);
    Put(flowControl, config.flowControl);
    Put(attempts, m_link->Attempts());
    kovrin::CommTimeouts timeouts;
    // Outputs written before this point keep their values when the time-outs cannot be read and
    // false is returned.
    if (port->GetCommTimeouts(&timeouts) == 0)
        return false;
    Put(readTotalMultiplier, timeouts.readTotalMultiplier);
    Put(readTotalConstant, timeouts.readTotalConstant);
    Put(readInterval, timeouts.readInterval);
    return true;
}

void CMixerCommand::CloseCommunication()
{
    if (m_link)
        m_link->Close();
}

void CMixerCommand::SetObserver(std::shared_ptr<kovrin::LinkObserver> observer)
{
    if (m_link)
        m_link->SetObserver(std::move(observer));
}

PortOpenFailure CMixerCommand::LastOpenFailure() const
{
    // Without a link, the default failure with problem None is returned.
    return m_link ? m_link->OpenFailure() : PortOpenFailure();
}

void CMixerCommand::Interrupt(bool on)
{
    if (m_link)
        m_link->Interrupt(on);
}

bool CMixerCommand::IsInterrupted() const
{
    return m_link && m_link->Interrupted();
}

int CMixerCommand::ReadMixerUnit()
{
    return m_link ? m_link->Unit() : -1;
}

bool CMixerCommand::SetMixerUnit(int unit)
{
    return m_link && m_link->SetUnit(unit);
}

int CMixerCommand::ReadDLLVersion()
{
    return 1;   // version "1.0" of the command set
}

int CMixerCommand::isCommandEnabled(const char* mnemonic, bool* enabled)
{
    if (mnemonic == nullptr)
        return PROT_NULL_POINTER;
    AnswerFields fields;
    // Run gets the raw link pointer, which is null after a move. enabled is written whatever
    // result Run gives: a data part that stays empty reads as Hex 0, so enabled becomes false.
    const int result = kovrin::Run(m_link.get(), COMMAND_ENABLED, mnemonic, &fields);
    // Only a field whose value is exactly 1 counts: "0001" gives true, while "0002" and an empty
    // field give false.
    Put(enabled, fields.Hex(4) == 1);
    return result;
}

int CMixerCommand::ReadProtVersion(int* first, int* second)
{
    AnswerFields fields;
    const int result = kovrin::Run(m_link.get(), READ_PROT_VER, "", &fields);
    // The two 4-digit hex fields are read in order from the data part: "000A0003" gives first 10
    // and second 3.
    Put(first, fields.Hex(4));
    Put(second, fields.Hex(4));
    return result;
}

int CMixerCommand::ResetMixer()
{
    // RESET sends no data, and its answer's data part is not read.
    return kovrin::Run(m_link.get(), RESET, "");
}
