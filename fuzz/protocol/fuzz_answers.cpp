// Arbitrary bytes as the machine's answer to every command of the table.
//
// The input is a script of answers: per answer one length byte (mod 48, the
// receive buffer's size), one flag byte (bit 0: put a matching "@99" and echo
// in front so the bytes reach the field cutting), then the bytes. Answers
// run out into silence. Each input probes "CE" afresh (first byte, bit 1),
// so the availability gate is fuzzed as well. Text outputs are written into
// buffers exactly as large as the method may use, so that AddressSanitizer
// sees any write past them.

#include "CMixerCommand.h"
#include "CMixerCommandAccess.h"
#include "ScriptedPort.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

void QuietEnvironment()
{
    static const bool done = [] {
        ::setenv("MIXTRACE", "", 1);   // no trace texts
        ::unsetenv("MIXDEBUG");
        ::unsetenv("MIXLOG");
        ::unsetenv("WAITFW");
        return true;
    }();
    (void)done;
}

std::unique_ptr<ScriptedPort> PortFromScript(const uint8_t* data, size_t size)
{
    auto port = std::make_unique<ScriptedPort>();
    size_t i = 1;
    while (i + 2 <= size) {
        const size_t length = data[i] % 48;
        const bool echo = (data[i + 1] & 1) != 0;
        i += 2;
        const size_t take = std::min(length, size - i);
        port->Queue({echo, std::string(reinterpret_cast<const char*>(data + i), take)});
        i += take;
    }
    return port;
}

// A text buffer of exactly `size` characters on the heap.
struct Text {
    explicit Text(int size) : bytes(static_cast<size_t>(size)) {}
    char* get() { return bytes.data(); }
    std::vector<char> bytes;
};

void RunEveryCommand(CMixerCommand& mixer)
{
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    long l0 = 0, l1 = 0;
    unsigned long u0 = 0, u1 = 0, u2 = 0, u3 = 0;
    char letter = 0;
    bool flag = false;
    SequenceCMD sequence;
    ProgramCMD program;
    Machine_Status status;
    Mixer_Alarms alarms;
    PhisicalJ_In inputs;
    PhisicalJ_Out outputs;
    Mixer_Options options;
    DISPLAY_LANGAUGE language = ENGLISH;

    mixer.isCommandEnabled("SPO", &flag);
    mixer.ReadProtVersion(&a, &b);
    mixer.ResetMixer();
    mixer.ReadVersion(&a, &b, &c, &letter, &d, &e);
    { Text t(19); mixer.ReadTypeMachine(18, t.get()); }
    { Text t(6); mixer.ReadTypeMachine(5, t.get()); }
    mixer.ReadStatusMachine(&status);
    mixer.ReadStatusError(&alarms);
    mixer.ReadStatusPhisicsMachine(&l0, &a, &b, &c, &d, &inputs, &outputs);
    mixer.ReadSequenceInExecution(&a, &b, &l1);
    mixer.ReadRpmVelocity(&l0);
    mixer.ReadEncoder(&u0);
    mixer.ReadDeepSwitch(&a, &b, &c, &d, &e, &f, &g, &h);
    mixer.ReadSequence(3, &a, &b, &u0, &c, &sequence);
    mixer.SetSequence(3, 10, 2, 300, 50, &sequence);
    mixer.SetSequenceOptions(3, sequence);
    mixer.ReadProgram(3, 1, &a, &u0, &program);
    mixer.SetProgram(3, 1, 10, 300, nullptr);
    mixer.SetProgramOptions(3, 1, program);
    mixer.StartCycle(3);
    mixer.ControlStop();
    mixer.AltImmediate();
    mixer.ReadOptionMachine(&options, &language, &a);
    mixer.SetOptionMachine(&options, language, 5);
    mixer.ReadEncoderParameters(&u0, &u1, &u2, &u3);
    mixer.SetEncoderParameters(1, 2, 3, 4);
    mixer.ReadLine(4, &a, &b, &c, &d);
    mixer.SetLine(4, 1, 2, 3, 4);
    mixer.ReadManualParam(&a, &b);
    mixer.SetManualParam(1, 2);
    mixer.ReadFloat(9, &u0);
    mixer.SetFloat(9, 0xDEADBEEF);
    mixer.ReadNumberCycle(&u0, &u1, &u2);
    mixer.SetNumberCycle(1, 2, 3);
    mixer.ReadThreshold(&a, &b, &c);
    mixer.SetThreshold(1, 2, 3);
    mixer.ReadChecksum(7, &u0, &u1);
    mixer.SetChecksum(7, 1, 2);
    {
        std::vector<int> values(4);
        mixer.ReadKey(1, 4, &a, &b, values.data());
        const int keyValues[] = {1, 2, 3};
        mixer.SetKey(1, 2, 3, keyValues);
    }
    { Text t(KOVRIN_DEVICE_TEXT_SIZE); mixer.ReadDevice(MIXER_DEVICE_0, &flag, &a, t.get()); }
    { Text t(KOVRIN_DEVICE_TEXT_SIZE); mixer.ReadDevice(MIXER_DEVICE_1, &flag, &a, t.get()); }
    mixer.SetDevice(MIXER_DEVICE_0, true, 2, "A;B;");
    { Text t(17); mixer.ReadGeneralMessage(0, 16, t.get()); }
    mixer.SetGeneralMessage(2, "HELLO");
    { Text t(17); mixer.ReadMessage(3, 1, 16, t.get()); }
    mixer.SetMessage(3, 1, "HELLO");
    { Text t(6); mixer.ReadTranslatedMessage(10, 5, t.get()); }
    { Text t(256); mixer.ReadTranslatedMessage(10, 255, t.get()); }
    mixer.SetTranslatedMessage(10, "ABC");
    mixer.ReadTranslatedMessageStruct(&a, &b);
    mixer.DownloadFwString(":00000001FF\n");
    mixer.StartDownloadFw();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietEnvironment();
    if (size == 0)
        return 0;
    kovrin::MixerLink::SetProbePending((data[0] & 2) != 0);
    CMixerCommand mixer;
    kovrin::MixerLink* link = CMixerCommandAccess::Link(mixer);
    link->AttachPort(PortFromScript(data, size));
    link->SetSleeper([](std::chrono::milliseconds) {});
    mixer.SetCommunication(19200, 0, 8, 0, 0, 0, 0, 0, 1 + (data[0] >> 6));   // 1 to 4 attempts
    RunEveryCommand(mixer);
    return 0;
}
