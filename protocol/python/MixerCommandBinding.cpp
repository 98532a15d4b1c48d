// The protocol class CMixerCommand as scripts see it. A method with output
// pointers takes only its inputs and returns (result, outputs...) in the
// native order; records come back as record objects; texts are str.
// An object a script makes is its own link, independent of the module's.

#include "CMixerCommand.h"
#include "MachineText.h"
#include "PythonText.h"
#include "Registration.h"

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>
#include <boost/python/extract.hpp>
#include <boost/python/list.hpp>
#include <boost/python/tuple.hpp>

#include <array>
#include <string>
#include <vector>

namespace kovrin_python {
namespace {

namespace bp = boost::python;

// Text reads hand the link a buffer of this many characters (terminator
// excluded), far more than any machine text.
constexpr int kTextReadLength = 1024;
// Values ReadKey asks for at most; the answer holds seven.
constexpr int kKeyValueLength = 25;

// The machine's 8-bit text as str.
bp::str MachineString(const char* text)
{
    // The pointer is read up to its first NUL, so callers pass zero-filled buffers; the conversion
    // cannot fail, so every machine byte reaches the script.
    return ToPython(MachineToUtf8(text));
}

// A text argument in the machine's 8-bit form; nothing when it holds a
// character the machine has no code for.
std::optional<std::string> MachineArgument(const std::string& text)
{
    // Malformed UTF-8, a NUL or a character outside the machine's code page all give nothing; no
    // length limit is applied here.
    return Utf8ToMachine(text);
}

// None gives a null pointer, which the link receives as no options record; otherwise the pointer
// refers to the record the script passed, which lives for the whole call. An object of another
// type makes extract raise a Python error before anything is sent.
template <class Record>
const Record* OptionalRecord(const bp::object& record)
{
    if (record.is_none())
        return nullptr;
    return &bp::extract<const Record&>(record)();
}

// --- Link management -------------------------------------------------------

// Python runs its Ctrl+C handler only between calls into the module, so a
// command on a silent line holds the script for all its attempts. Beyond
// this many (minutes with the usual time-outs) a count is a mistake, and is
// refused as any other setting the link cannot take: False, nothing changed.
constexpr int kMostAttempts = 100;

bool OpenCommunication(CMixerCommand& link, int port, int baudRate, int parity, int dataBits, int stopBits,
                       int flowControl, int readTotalMultiplier, int readTotalConstant, int readInterval,
                       int attempts)
{
    // Only the upper bound is checked: 100 itself is accepted, and zero or negative counts reach
    // the link unchanged.
    if (attempts > kMostAttempts)
        return false;
    return link.OpenCommunication(port, baudRate, parity, dataBits, stopBits, flowControl, readTotalMultiplier,
                                  readTotalConstant, readInterval, attempts);
}

bool SetCommunication(CMixerCommand& link, int baudRate, int parity, int dataBits, int stopBits, int flowControl,
                      int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts)
{
    // Same bound as OpenCommunication, applied before the link changes anything.
    if (attempts > kMostAttempts)
        return false;
    return link.SetCommunication(baudRate, parity, dataBits, stopBits, flowControl, readTotalMultiplier,
                                 readTotalConstant, readInterval, attempts);
}

bp::tuple GetCommParam(CMixerCommand& link)
{
    // Outputs start at zero and the port name empty, so anything the link leaves unwritten reaches
    // the script as 0 or an empty str.
    int unit = 0, baudRate = 0, parity = 0, dataBits = 0, stopBits = 0, flowControl = 0, attempts = 0;
    int readTotalMultiplier = 0, readTotalConstant = 0, readInterval = 0;
    char portName[KOVRIN_PORT_NAME_SIZE] = {};
    const bool ok = link.GetCommParam(&unit, portName, &baudRate, &parity, &dataBits, &stopBits, &flowControl,
                                      &attempts, &readTotalMultiplier, &readTotalConstant, &readInterval);
    // ok is a bool, unlike the int result of the other reads, and attempts comes before the three
    // timings here, unlike in OpenCommunication's argument order.
    return bp::make_tuple(ok, unit, ToPython(portName), baudRate, parity, dataBits, stopBits, flowControl, attempts,
                          readTotalMultiplier, readTotalConstant, readInterval);
}

// --- Identity and status ---------------------------------------------------

bp::tuple ReadVersion(CMixerCommand& link)
{
    std::array<int, 5> v{};
    char letter[2] = {};
    // letter has room for one character plus a terminator that stays NUL, so MachineString gets a
    // one-character text at most.
    const int result = link.ReadVersion(&v[0], &v[1], &v[2], &letter[0], &v[3], &v[4]);
    // The letter sits between the third and fourth numbers, as in the native argument list.
    return bp::make_tuple(result, v[0], v[1], v[2], MachineString(letter), v[3], v[4]);
}

int ReadStatusMachine(CMixerCommand& link, Machine_Status& status)
{
    // The record the script passes is filled in place; only the result code is returned.
    return link.ReadStatusMachine(&status);
}

int ReadStatusError(CMixerCommand& link, Mixer_Alarms& alarms)
{
    // Same pattern: the script's alarms record receives the answer.
    return link.ReadStatusError(&alarms);
}

bp::tuple ReadStatusPhisicsMachine(CMixerCommand& link)
{
    long reading0 = 0;
    std::array<int, 4> r{};
    PhisicalJ_In inputs;
    PhisicalJ_Out outputs;
    // The first reading is a long and the other four are ints; all go back with both records in
    // native order.
    const int result = link.ReadStatusPhisicsMachine(&reading0, &r[0], &r[1], &r[2], &r[3], &inputs, &outputs);
    return bp::make_tuple(result, reading0, r[0], r[1], r[2], r[3], inputs, outputs);
}

bp::tuple ReadSequenceInExecution(CMixerCommand& link)
{
    int cycle = 0, phase = 0;
    long time = 0;
    const int result = link.ReadSequenceInExecution(&cycle, &phase, &time);
    return bp::make_tuple(result, cycle, phase, time);
}

bp::tuple ReadRpmVelocity(CMixerCommand& link)
{
    long rpm = 0;
    const int result = link.ReadRpmVelocity(&rpm);
    return bp::make_tuple(result, rpm);
}

bp::tuple ReadEncoder(CMixerCommand& link)
{
    unsigned long count = 0;
    const int result = link.ReadEncoder(&count);
    // The count is unsigned long, so it reaches Python as a non-negative int.
    return bp::make_tuple(result, count);
}

bp::tuple ReadDeepSwitch(CMixerCommand& link)
{
    std::array<int, 8> s{};
    // The eight switches come back as eight separate ints, not as a list.
    const int result = link.ReadDeepSwitch(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7]);
    return bp::make_tuple(result, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}

// --- Cycles and phases -----------------------------------------------------

bp::tuple ReadSequence(CMixerCommand& link, int sequence)
{
    int speed = 0, accelerationTime = 0, clampingForce = 0;
    unsigned long agitationTime = 0;
    SequenceCMD options;
    // options is a fresh SequenceCMD filled by the link and returned after the four numbers.
    const int result = link.ReadSequence(sequence, &speed, &accelerationTime, &agitationTime, &clampingForce,
                                         &options);
    return bp::make_tuple(result, speed, accelerationTime, agitationTime, clampingForce, options);
}

int SetSequence(CMixerCommand& link, int sequence, int speed, int accelerationTime, unsigned long agitationTime,
                int clampingForce, const bp::object& options)
{
    // options may be None, meaning no options record (see OptionalRecord).
    return link.SetSequence(sequence, speed, accelerationTime, agitationTime, clampingForce,
                            OptionalRecord<SequenceCMD>(options));
}

bp::tuple ReadProgram(CMixerCommand& link, int sequence, int phase)
{
    int speed = 0;
    unsigned long time = 0;
    ProgramCMD options;
    const int result = link.ReadProgram(sequence, phase, &speed, &time, &options);
    return bp::make_tuple(result, speed, time, options);
}

int SetProgram(CMixerCommand& link, int sequence, int phase, int speed, long time, const bp::object& options)
{
    // time is a signed long here, while ReadProgram returns it as unsigned long.
    return link.SetProgram(sequence, phase, speed, time, OptionalRecord<ProgramCMD>(options));
}

// --- Machine configuration -------------------------------------------------

bp::tuple ReadOptionMachine(CMixerCommand& link)
{
    Mixer_Options options;
    // language starts at ENGLISH so the tuple holds a valid enum member even if the link does not
    // write it.
    DISPLAY_LANGAUGE language = ENGLISH;
    int decimalValue = 0;
    const int result = link.ReadOptionMachine(&options, &language, &decimalValue);
    return bp::make_tuple(result, options, language, decimalValue);
}

int SetOptionMachine(CMixerCommand& link, const Mixer_Options& options, DISPLAY_LANGAUGE language,
                     int decimalValue)
{
    // The record is passed as a const pointer, so the script's object is only read.
    return link.SetOptionMachine(&options, language, decimalValue);
}

bp::tuple ReadEncoderParameters(CMixerCommand& link)
{
    std::array<unsigned long, 4> p{};
    const int result = link.ReadEncoderParameters(&p[0], &p[1], &p[2], &p[3]);
    return bp::make_tuple(result, p[0], p[1], p[2], p[3]);
}

bp::tuple ReadLine(CMixerCommand& link, int line)
{
    std::array<int, 4> v{};
    const int result = link.ReadLine(line, &v[0], &v[1], &v[2], &v[3]);
    return bp::make_tuple(result, v[0], v[1], v[2], v[3]);
}

bp::tuple ReadManualParam(CMixerCommand& link)
{
    int parameter1 = 0, parameter2 = 0;
    const int result = link.ReadManualParam(&parameter1, &parameter2);
    return bp::make_tuple(result, parameter1, parameter2);
}

bp::tuple ReadFloat(CMixerCommand& link, int index)
{
    unsigned long value = 0;
    // index picks the value, which comes back as an unsigned long, not as a Python float.
    const int result = link.ReadFloat(index, &value);
    return bp::make_tuple(result, value);
}

bp::tuple ReadNumberCycle(CMixerCommand& link)
{
    std::array<unsigned long, 3> c{};
    const int result = link.ReadNumberCycle(&c[0], &c[1], &c[2]);
    return bp::make_tuple(result, c[0], c[1], c[2]);
}

bp::tuple ReadChecksum(CMixerCommand& link, int index)
{
    unsigned long checksum1 = 0, checksum2 = 0;
    const int result = link.ReadChecksum(index, &checksum1, &checksum2);
    return bp::make_tuple(result, checksum1, checksum2);
}

bp::tuple ReadKey(CMixerCommand& link, int key)
{
    int code = 0, count = 0;
    std::array<int, kKeyValueLength> values{};
    const int result = link.ReadKey(key, kKeyValueLength, &code, &count, values.data());
    bp::list valueList;
    // The list takes the smaller of count and 25 values, and none when the link reports a
    // parameter error; a machine count of 30 lists 25 values while the tuple still reports 30.
    for (int i = 0; i < count && i < kKeyValueLength && result != PROT_PARAMETER_ERROR; ++i)
        valueList.append(values[i]);
    return bp::make_tuple(result, code, count, valueList);
}

// values: any sequence of integers. Fewer values than count would make the
// link read past them, so that is refused before anything is sent.
int SetKey(CMixerCommand& link, int key, int code, int count, const bp::object& values)
{
    // Any object with len() and indexing works; an element that is not an integer makes extract
    // raise a Python error.
    std::vector<int> numbers;
    const auto length = bp::len(values);
    for (bp::ssize_t i = 0; i < length; ++i)
        numbers.push_back(bp::extract<int>(values[i]));
    // With count 3 and values [1, 2] the call returns PROT_PARAMETER_ERROR without sending;
    // surplus values are passed on as well, and a count of zero or less skips the check.
    if (count > 0 && numbers.size() < static_cast<std::size_t>(count))
        return PROT_PARAMETER_ERROR;
    return link.SetKey(key, code, count, numbers.data());
}

// --- Messages --------------------------------------------------------------

bp::tuple ReadGeneralMessage(CMixerCommand& link, int index)
{
    // One byte beyond the 1024 given to the link stays NUL, so the text is terminated even when
    // the link fills its whole allowance.
    char text[kTextReadLength + 1] = {};
    const int result = link.ReadGeneralMessage(index, kTextReadLength, text);
    return bp::make_tuple(result, MachineString(text));
}

int SetGeneralMessage(CMixerCommand& link, int index, const std::string& text)
{
    // A text the machine cannot show is refused with PROT_PARAMETER_ERROR before anything is sent;
    // no length limit is applied here.
    const auto machineText = MachineArgument(text);
    if (!machineText)
        return PROT_PARAMETER_ERROR;
    return link.SetGeneralMessage(index, machineText->c_str());
}

bp::tuple ReadMessage(CMixerCommand& link, int sequence, int message)
{
    char text[kTextReadLength + 1] = {};
    // sequence and message together pick the text; the same zero-filled buffer rule applies.
    const int result = link.ReadMessage(sequence, message, kTextReadLength, text);
    return bp::make_tuple(result, MachineString(text));
}

bp::tuple ReadTranslatedMessage(CMixerCommand& link, int index)
{
    char text[kTextReadLength + 1] = {};
    const int result = link.ReadTranslatedMessage(index, kTextReadLength, text);
    return bp::make_tuple(result, MachineString(text));
}

bp::tuple ReadTranslatedMessageStruct(CMixerCommand& link)
{
    int value1 = 0, value2 = 0;
    const int result = link.ReadTranslatedMessageStruct(&value1, &value2);
    return bp::make_tuple(result, value1, value2);
}

int SetTranslatedMessage(CMixerCommand& link, int index, const std::string& text)
{
    // Same refusal rule as SetGeneralMessage.
    const auto machineText = MachineArgument(text);
    if (!machineText)
        return PROT_PARAMETER_ERROR;
    return link.SetTranslatedMessage(index, machineText->c_str());
}

// --- Firmware --------------------------------------------------------------

int DownloadFw(CMixerCommand& link, const std::string& path)
{
    // The path reaches the link as the std::string Boost.Python makes from the str, without the
    // 8-bit conversion used for display texts.
    return link.DownloadFw(path.c_str());
}

}  // namespace

// Keyword names and defaults exist only for OpenCommunication, SetSequence and SetProgram; every
// other method takes positional arguments only. Each keyword list names self first because it
// covers every parameter of the bound function.
void RegisterMixerCommand()
{
    using bp::arg;
    // OpenCommunication's defaults repeat PortInit's settings and ModuleLinkTimings (19200 baud,
    // parity 0, 8 data bits, stop-bit value 0, no flow control, timings 120, 100 and 20, five
    // attempts); options of SetSequence and SetProgram default to None. Methods bound straight to
    // CMixerCommand keep their native signatures.
    bp::class_<CMixerCommand, boost::noncopyable>("CMixerCommand",
        "A serial link of its own to one mixer; outputs come back as (result, outputs...).")
        .def("OpenCommunication", &OpenCommunication,
             (arg("self"), arg("port") = 1, arg("baudRate") = 19200, arg("parity") = 0, arg("dataBits") = 8,
              arg("stopBits") = 0, arg("flowControl") = 0, arg("readTotalMultiplier") = 120,
              arg("readTotalConstant") = 100, arg("readInterval") = 20, arg("attempts") = 5))
        .def("SetCommunication", &SetCommunication)
        .def("GetCommParam", &GetCommParam)
        .def("CloseCommunication", &CMixerCommand::CloseCommunication)
        .def("ReadVersion", &ReadVersion)
        .def("ReadOptionMachine", &ReadOptionMachine)
        .def("ReadGeneralMessage", &ReadGeneralMessage)
        .def("ReadNumberCycle", &ReadNumberCycle)
        .def("ReadSequence", &ReadSequence)
        .def("ReadMessage", &ReadMessage)
        .def("ReadProgram", &ReadProgram)
        .def("ReadStatusPhisicsMachine", &ReadStatusPhisicsMachine)
        .def("ReadEncoderParameters", &ReadEncoderParameters)
        .def("ReadEncoder", &ReadEncoder)
        .def("ReadStatusMachine", &ReadStatusMachine)
        .def("ReadStatusError", &ReadStatusError)
        .def("ReadLine", &ReadLine)
        .def("ReadSequenceInExecution", &ReadSequenceInExecution)
        .def("ReadRpmVelocity", &ReadRpmVelocity)
        .def("ReadDeepSwitch", &ReadDeepSwitch)
        .def("ReadMixerUnit", &CMixerCommand::ReadMixerUnit)
        .def("ReadDLLVersion", &CMixerCommand::ReadDLLVersion)
        .def("SetGeneralMessage", &SetGeneralMessage)
        .def("SetOptionMachine", &SetOptionMachine)
        .def("SetNumberCycle", &CMixerCommand::SetNumberCycle)
        .def("SetSequence", &SetSequence,
             (arg("self"), arg("sequence"), arg("speed"), arg("accelerationTime"), arg("agitationTime"),
              arg("clampingForce"), arg("options") = bp::object()))
        .def("SetProgram", &SetProgram,
             (arg("self"), arg("sequence"), arg("phase"), arg("speed"), arg("time"), arg("options") = bp::object()))
        .def("SetEncoderParameters", &CMixerCommand::SetEncoderParameters)
        .def("SetSequenceOptions", &CMixerCommand::SetSequenceOptions)
        .def("SetProgramOptions", &CMixerCommand::SetProgramOptions)
        .def("SetLine", &CMixerCommand::SetLine)
        .def("SetMixerUnit", &CMixerCommand::SetMixerUnit)
        .def("StartCycle", &CMixerCommand::StartCycle)
        .def("ControlStop", &CMixerCommand::ControlStop)
        .def("AltImmediate", &CMixerCommand::AltImmediate)
        .def("StartDownloadFw", &CMixerCommand::StartDownloadFw)
        .def("DownloadFw", &DownloadFw)
        .def("ReadChecksum", &ReadChecksum)
        .def("ReadFloat", &ReadFloat)
        .def("SetChecksum", &CMixerCommand::SetChecksum)
        .def("SetFloat", &CMixerCommand::SetFloat)
        .def("ReadManualParam", &ReadManualParam)
        .def("ReadKey", &ReadKey)
        .def("SetManualParam", &CMixerCommand::SetManualParam)
        .def("SetKey", &SetKey)
        .def("ReadTranslatedMessage", &ReadTranslatedMessage)
        .def("ReadTranslatedMessageStruct", &ReadTranslatedMessageStruct)
        .def("SetTranslatedMessage", &SetTranslatedMessage);
}

}  // namespace kovrin_python
