// Project transfer against the simulator paced at 19200 baud, beside the
// time the line itself needs for the characters exchanged (10 bits each),
// and the idle cost of the communication thread.
//
//     comm_bench_transfer [idle seconds, default 10]
// The simulator's table; the protocol library has a header of the same name.
#include "../../tools/mixersim/CommandTable.h"
#include "Simulator.h"
#include "comminterface.h"
#include "cthreadcomm.h"
#include "recordtask.h"
#include "richmachine.h"
#include "taskcommsequence.h"
#include "windowstandin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int kBaud = 19200;
constexpr int kMachineCycles = 22;
constexpr int kPhases = 16;
constexpr int kKeys = 10;

std::unique_ptr<Machine> MakeProject()
{
    using namespace richmachine;
    auto machine = MakeRichMachine();
    Machine& m = *machine;
    m.Reset(true);
    m.SetConfigurationCode("BENCH-19200");
    for (int slot = 1; slot <= kMachineCycles; ++slot) {
        Sequence& cycle = AddCycle(m, quint32(100 + slot));
        cycle.SetSpeed(quint8(100 + slot));
        cycle.SetTotalTime(quint16(1000 + slot));
        cycle.SetMessage1(QStringLiteral("CYCLE %1").arg(slot));
        for (int i = 1; i <= kPhases; ++i) {
            auto phase = std::make_unique<Program>(&cycle);
            phase->SetId(quint32(i));
            phase->SetSpeed(qint16(i % 2 ? 20 + i : -(20 + i)));
            phase->SetDuration(quint16(50 * i));
            cycle.AppendPhase(std::move(phase));
        }
        cycle.RecomputeDerived();
        AddMachineCycle(m, quint8(slot), cycle.Id());
    }
    AddGroup(m, 1, {1, 2, 3});
    AddKey(m, 1, 1, 1);
    for (int key = 2; key <= kKeys; ++key)
        AddKey(m, quint32(key), quint8(key));
    return machine;
}

// Characters on the line for every frame the machine received: the request
// as sent and the answer of its command's fixed length.
long LineCharacters(const std::vector<std::string>& frames)
{
    long characters = 0;
    for (const std::string& frame : frames) {
        characters += long(frame.size());
        if (const mixersim::CommandInfo* info = mixersim::findCommand(frame.substr(3, 2)))
            characters += info->answerLength;
    }
    return characters;
}

double RunTransfer(CThreadComm& thread, mixersim::Simulator& sim, bool send, const Machine& project, Machine& target)
{
    WindowStandIn window(thread, "CDialogCommSequence");
    TaskCommSequence task(thread, &window);
    window.SetTask(&task);
    task.SetTarget(&target);
    // A real event loop, as the program's: it sleeps until the thread's
    // signal arrives, so the window re-arms the task without delay.
    QEventLoop loop;
    window.SetDisplayUpdate([&] {
        if (task.GetState() == TaskCommSequence::Finished)
            loop.quit();
    });
    thread.AddTask(&task, true);
    sim.clearReceivedFrames();
    QElapsedTimer timer;
    timer.start();
    task.SetWithCalibration(true);
    task.PrepareTransfer(std::make_unique<Machine>(project), false);
    task.StartTransfer(send);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    thread.AddTask(&task, false);

    const std::vector<std::string> frames = sim.receivedFrames();
    const long characters = LineCharacters(frames);
    const double minimum = characters * 10.0 / kBaud;
    if (!task.Result())
        std::printf("%s\n", qPrintable(CommInterface::CommErrorMessage()));
    std::printf("%-8s %s: %zu frames, %ld characters, %.3f s, line minimum %.3f s, ratio %.4f\n",
                send ? "send" : "receive", task.Result() ? "ok" : "FAILED", frames.size(), characters, seconds,
                minimum, seconds / minimum);
    return seconds / minimum;
}

// The same line without the thread and the transfer around it: single
// commands straight through the gateway, for comparison.
void MeasureSingleCommands(const Machine& line, mixersim::Simulator& sim)
{
    constexpr int kCommands = 200;
    CommInterface::OpenPort(&line, true);
    CommInterface::ResetMachine();
    sim.clearReceivedFrames();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kCommands; ++i)
        CommInterface::ResetMachine();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double minimum = LineCharacters(sim.receivedFrames()) * 10.0 / kBaud;
    std::printf("single   %d reset commands: %.3f s, line minimum %.3f s, ratio %.4f\n", kCommands, seconds,
                minimum, seconds / minimum);
    CommInterface::OpenPort(&line, false);
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void MeasureIdle(const Machine& line, int seconds)
{
    CThreadComm thread;
    thread.SetPort(&line, true);
    QObject window;
    window.setObjectName("CDialogAlarms");
    AlarmTask alarms(thread, &window);
    StatusTask status(thread, &window);
    WorkingDataTask working(thread, &window);
    for (CommTask* task : std::initializer_list<CommTask*>{&alarms, &status, &working}) {
        task->ClearRequest();  // registered, not armed: their windows wait
        thread.AddTask(task, true);
    }
    QThread::msleep(100);
    const quint64 turns = thread.Turns();
    const double cpu = CpuSeconds();
    QThread::sleep(seconds);
    std::printf("idle     3 unarmed tasks, %d s: %llu turns of the loop, %.1f ms CPU for the process\n", seconds,
                static_cast<unsigned long long>(thread.Turns() - turns), (CpuSeconds() - cpu) * 1000.0);
    for (CommTask* task : std::initializer_list<CommTask*>{&alarms, &status, &working})
        thread.AddTask(task, false);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("MIXPORTDIR", home.filePath("ports").toLocal8Bit());
    qputenv("MIXLOGDIR", home.filePath("state").toLocal8Bit());
    QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;

    mixersim::Options options;
    options.baudRate = kBaud;
    mixersim::Simulator sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", sim.lastError().c_str());
        return 1;
    }
    Machine line;
    richmachine::SetLine(line);
    line.SetBaudIndex(3);  // 19200 baud
    // Time-outs only matter when an answer is late; generous ones keep a busy
    // test machine from turning a slow answer into a failure.
    line.SetReadTotalMultiplier(10);
    line.SetReadTotalConstant(1000);
    line.SetReadInterval(200);

    const auto project = MakeProject();
    std::printf("project: %d machine cycles x %d phases, %d keys, paced at %d baud\n", kMachineCycles, kPhases,
                kKeys, kBaud);
    {
        CThreadComm thread;
        if (!thread.SetPort(&line, true)) {
            std::fprintf(stderr, "port: %s\n", qPrintable(CommInterface::ErrorText()));
            return 1;
        }
        Machine target(*project);
        RunTransfer(thread, sim, true, *project, target);
        RunTransfer(thread, sim, false, *project, target);
        const QStringList received = richmachine::MachineImage(target, true);
        const QStringList sent = richmachine::MachineImage(*project, true);
        std::printf("received project %s the sent one\n", received == sent ? "equals" : "DIFFERS FROM");
        for (int i = 0; i < std::min(received.size(), sent.size()); ++i)
            if (received[i] != sent[i])
                std::printf("  sent     %s\n  received %s\n", qPrintable(sent[i]), qPrintable(received[i]));
    }
    MeasureSingleCommands(line, sim);
    MeasureIdle(line, idleSeconds);
    return 0;
}
