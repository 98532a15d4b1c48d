#pragma once

#include "commtask.h"

#include <QString>

#include <atomic>
#include <memory>
#include <set>
#include <vector>

class Machine;
class Program;
class Sequence;

// A project transfer with one machine, one exchange group per execution, so
// that the send and receive window can show each step and the thread can
// serve other windows in between. Sending copies the machine's settings,
// cycles with their phases and keys to the machine (or one cycle as the
// temporary cycle 255); receiving reads them back into a copy of the machine
// that replaces the window's copy only when everything went well.
class TaskCommSequence : public CommTask
{
public:
    enum State {
        Idle = 0,
        SendSettings = 1,
        SendLines = 2,
        SendEncoder = 3,
        SendOptions = 4,
        SendManual = 5,
        SendCycle = 6,
        SendPhase = 7,
        SendKeys = 8,
        ReceiveSettings = 9,
        ReceiveLines = 10,
        ReceiveEncoder = 11,
        ReceiveOptions = 12,
        ReceiveManual = 13,
        ReceiveCycle = 14,
        ReceivePhase = 15,
        ReceiveKeys = 16,
        Finished = 17,
    };

    // The slot of the temporary cycle on the machine.
    static constexpr int kTemporarySlot = 255;

    TaskCommSequence(CThreadComm& thread, const QObject* owner);
    ~TaskCommSequence() override;

    // The window's copy of the machine, which a successful receive replaces
    // (not owned; it must outlive the task's registration).
    void SetTarget(Machine* target);
    // "Send also calibration data": line 4 and the encoder data go too.
    void SetWithCalibration(bool on);
    // Codes of the key functions the project knows; a received key with
    // another function is left out. The default is the built-in list.
    void SetKeyFunctionCodes(std::set<int> codes);

    // Why a send of `machine` (a temporary send of cycle `cycleId`, or a full
    // send) cannot be made: a cycle it would carry has more phases than a
    // machine holds, which would stop the send half way with the machine
    // partly written. Empty when the send can go.
    static QString SendRefusal(const Machine& machine, bool temporary, quint32 cycleId = 0);
    // Takes the machine copy the transfer works on and counts the steps: for
    // a temporary cycle only cycle `cycleId`, else every machine cycle with a
    // cycle assigned and every key. Ignored while a transfer runs.
    void PrepareTransfer(std::unique_ptr<Machine> machine, bool temporary, quint32 cycleId = 0);
    // Starts sending (send = true) or receiving; refused unless idle. A
    // receive starts from the machine copy reset to its defaults, identity
    // kept. A send the machine could not hold (SendRefusal) does not start:
    // the refusal is returned, for the window to show. Empty otherwise.
    QString StartTransfer(bool send);

    State GetState() const;
    // The window has taken the result of a finished transfer: the task is
    // idle again at once, so that a transfer started right after the closing
    // message is not refused while the thread has yet to come round.
    void AcknowledgeFinished();
    // Executions a send needs. For a receive: its settings steps and one
    // read per machine cycle number (1 to 254) and key number (1 to 255),
    // plus the phase reads made so far; equal to the steps done at the end.
    int TotalSteps() const;
    int StepsDone() const;
    // The text of a step for the window's message label; empty when idle or
    // finished.
    static QString StepText(State state);

    void Execute() override;
    bool HasWork() const override;

private:
    bool RunStep();
    bool SendOptionalFunctions();
    bool ReceiveOptionalFunctions();
    bool SendCurrentCycle();
    bool SendCurrentPhase();
    bool SendCurrentKey();
    bool ReceiveCurrentCycle();
    bool ReceiveCurrentPhase();
    bool ReceiveCurrentKey();
    bool TransferEnded(bool ok) const;
    void Finish(bool ok);
    void Advance();

    Sequence* CurrentCycle() const;
    Sequence* NewReceivedCycle();
    void FinishReceivedCycle();
    void NextReceivedSlot();
    void StoreReceivedKey();
    quint32 GroupWithMembers(std::vector<quint32> members);

    std::unique_ptr<Machine> machine;
    Machine* target = nullptr;
    std::set<int> keyFunctionCodes;

    std::atomic<int> state{Idle};
    bool send = true;
    bool withCalibration = false;
    int baseSteps = 0;  // the cycles, phases and keys of the prepared transfer
    std::atomic<int> totalSteps{0};
    std::atomic<int> stepsDone{0};

    // Sending.
    std::vector<quint8> machineSlots;
    std::vector<quint32> cycleIds;
    std::vector<quint32> keyIds;
    std::size_t cycleIndex = 0;
    int phaseIndex = 0;
    std::size_t keyIndex = 0;
    qint64 temporaryCycle = -1;

    // Receiving: the cycle and phase being read stay with the task until
    // they are known to belong in the project.
    std::unique_ptr<Sequence> receivedCycle;
    std::unique_ptr<Program> receivedPhase;
    int slotNumber = 0;
    int phaseNumber = 0;
    bool cycleExists = false;
    bool phaseRead = false;
    int keyNumber = 0;
    int keyFunction = 0;
    std::vector<quint8> keyCodes;
    bool keyRead = false;
    bool keysEnded = false;
};
