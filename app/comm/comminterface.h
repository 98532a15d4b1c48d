#pragma once

#include "commrecords.h"
#include "executionoutcome.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Machine;
class MachineText;
class PrgMachineKey;
class Program;
class Sequence;
namespace kovrin {
class LinkObserver;
}

// The one place of the program that talks to a machine. It owns the program's
// single mixer link, offers one operation per thing the windows need, stops
// each operation at the first failed command, and keeps the failing result
// code and the name of the item being exchanged for the error message.
//
// Operations run on the communication thread only (a window arms a task and
// reads the outcome after the task's signal). Every operation returns true on
// success. In demonstration mode (the setting Settings/CommunicationDemo,
// read whenever the port is opened or closed) every operation succeeds at once
// without a port, and reads give made-up values.
//
// A result of 63, or 104 (the machine does not know the command), counts as
// success everywhere: a machine without an optional command is not an error.
namespace CommInterface {

// Result codes of the gateway itself, beside those of the link.
constexpr int kPortOpenError = 998;    // the port could not be opened
constexpr int kChecksumMismatch = 999; // received data failed a checksum comparison

// --- Module state and error texts (commstate.cpp) ---

// Module state, written by the operations.
bool DemoMode();
int LastResult();            // code of the last failure; 0 after success
QString CurrentItem();       // item being exchanged; kept until the next item
quint32 LastCycleChecksum(); // last sent or read cycle checksum
quint32 LastDataChecksum();  // last sent or read checksum of the settings of cycles
ReadCycleValues LastReadCycleValues();
// Back to the state of program start (no failure, no item, checksums 0).
void ResetState();

// The result code and item the last operation left.
ExecutionOutcome LastOutcome();

// The text of a failure: empty after success, else the item name (if any),
// " - " and the text of the result code. Without an outcome, that of the
// last operation.
QString ErrorText(const ExecutionOutcome& outcome);
QString ErrorText();
// What a window shows after a failure: "Communication error: " and the
// error text; empty after success.
QString CommErrorMessage(const ExecutionOutcome& outcome);
QString CommErrorMessage();

// --- The port (commport.cpp) ---

// Opens (open = true) the port of `machine` with its serial settings and 5
// attempts per command, or closes the port. A null machine cannot be opened.
bool OpenPort(const Machine* machine, bool open);
// Why the last opening failed (result 998), as a sentence naming the COM
// number and the device it resolved to; empty after a successful opening.
QString PortOpenFailureText();

// The device the open port leads to, links followed ("/dev/ttyUSB0");
// empty while no port is open and in demonstration mode.
QString OpenDevice();
// Whether that device has left the system since the port was opened: a USB
// adapter pulled out, a simulator stopped. Its port is of no more use then.
bool OpenDeviceGone();
// Whether the port of `machine` leads to a device that is on the system now.
bool DevicePresent(const Machine& machine);

// Stops the link's work at once: the exchange in progress ends without
// waiting for its answer, and every command fails (result 105) without
// sending anything until Interrupt(false). For a user who cancels while a
// dead line keeps a command waiting. Safe from any thread.
void Interrupt(bool on);

// Lets `observer` watch every frame of the program's link from now on (null:
// nobody watches); it is called on the communication thread, in the middle
// of an exchange, and must never wait (kovrin's LinkObserver.h; the
// communication monitor hands the events on through a LinkEventQueue). Safe
// from any thread, also while an exchange runs. Demonstration mode sends
// nothing, so there is nothing to watch then.
void SetLinkObserver(std::shared_ptr<kovrin::LinkObserver> observer);

// The serial port numbers present, ascending.
bool ListPorts(std::vector<quint8>& ports);

// --- Status readings and the monitor's commands (commstatus.cpp) ---

// Sends exactly one of start cycle, stop, stop at once (the first flag set
// wins). With no flag nothing is sent and the last result decides.
bool ExecuteCycleCommand(int cycle, bool start, bool stop, bool stopNow);
bool ResetMachine();
bool ReadStatusFlags(StatusFlags& flags);
bool ReadMachineState(MachineState& state);

// --- Configuration data (commconfiguration.cpp) ---

// The basic and working data of the configuration windows.
bool ReadBasicData(BasicData& data);
bool WriteBasicData(const BasicData& data);
bool ReadWorkingData(WorkingData& data);
bool WriteWorkingData(const WorkingData& data);

// The machine's configuration, block by block. A read changes the machine
// only as far as its reads succeeded (see each block in the source).
bool SendCycleSettings(const Machine& machine);
bool ReadCycleSettings(Machine& machine);
bool SendLines(const Machine& machine, bool withCalibration);
bool ReadLines(Machine& machine);
bool SendEncoderData(const Machine& machine);
bool ReadEncoderData(Machine& machine);
bool SendOptions(const Machine& machine);
bool ReadOptions(Machine& machine);
bool SendDevices(const Machine& machine);
bool ReadDevices(Machine& machine);
bool SendConfigCode(const Machine& machine);
bool ReadConfigCode(Machine& machine);
bool SendManualData(const Machine& machine);
bool ReadManualData(Machine& machine);

// --- Cycles, phases and keys (commcyclesandkeys.cpp) ---

// Cycles and phases in machine cycle `slot`. A read of a slot or phase the
// machine does not have succeeds with exists / isPhase false.
bool SendCycle(const Sequence& cycle, int slot);
bool ReadCycle(Sequence& cycle, int slot, bool& exists);
bool SendPhase(const Program& phase, int slot, int index);
bool ReadPhase(Program& phase, int slot, int number, bool& isPhase);
// Ends the cycle's phase list on the machine after `index` phases.
bool SendFinalPhase(int slot, int index);

// A machine key: its number (from 1), function and, for a key with a cycle
// group, the machine cycle numbers of that group of `machine`.
bool SendKey(const Machine& machine, const PrgMachineKey& key);
bool ReadKey(int number, int& function, std::vector<quint8>& codes, bool& isKey);

// --- Display messages and firmware (commmessagesandfirmware.cpp) ---

bool ReadMessageInfo(int& count, int& maxLength);
bool SendTranslatedText(const MachineText& message, int maxLength);
bool ReadTranslatedText(int number, MachineText& message);

// Firmware download: the start command, then one Intel HEX line per call.
bool StartFirmware();
bool SendFirmwareLine(const QString& line);

} // namespace CommInterface
