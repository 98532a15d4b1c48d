#pragma once

// Kovrin: the serial link to one gyroscopic mixer and its command set.
//
// One CMixerCommand is one link: a COM port, the mixer's unit address and the
// retry count. Every command method sends one request frame (two when the
// machine supports the "CE" availability query) and returns an int result code
// from PROTOCOL_ERRORS: 0 (PROT_OK) on success, the machine's own code (1..99)
// when it refused, or a library code (100..104, 200, 201).
//
// The line: noise before an answer's "@" is skipped; an answer is taken only
// at its command's full length ending in "*" and a carriage return, else that
// attempt fails with PROT_ANSWER_LENGTH_ERROR (6) and whatever is still
// arriving is drained before the next request goes out. An answer to another
// request (a late one) is skipped: one echoing another mnemonic, or, for the
// reads that name a slot ("RS", "RP", "RM", "RL", "RK", "Rm", "Rc", "Rf",
// "RD"), one repeating another slot than asked for (a refusal that repeats
// zeros is taken). When no answer to this request follows within the
// attempt's time, the attempt fails with PROT_UNKNOWN_COMMAND_ERROR (2).
//
// Conventions of every command method:
// - Output pointers are optional: a null output is skipped, unless the method
//   says the output is required (then 103, PROT_NULL_POINTER, and nothing is
//   sent).
// - Outputs are written also after a failure. Without a usable answer (no
//   port, no answer, wrong echo) numbers read 0 and texts are empty; after a
//   result code from the machine they come from whatever data the answer
//   carried.
// - Arguments checked against their field return 101 (PROT_PARAMETER_ERROR)
//   before anything is sent.
// - Input texts are taken as const char*: the methods never write into them.
// - Enumerations have int as their underlying type, so a value the machine
//   sends outside the named ones (a newer language, say) is kept as it is.
//
// Threads: a link has no lock. Use it from one thread at a time (the program
// uses it only from its communication thread). The one exception is
// Interrupt(), which any thread (or a signal handler) may call while another
// thread runs a command.
//
// Copies: copying a CMixerCommand (construction or assignment) shares the one
// link underneath, as the machine's single line requires: both objects use the
// same port, unit address and trace file, and the link is closed and freed
// only when the last object sharing it is destroyed. A moved-from object has
// no link: its commands return 102, ReadMixerUnit() -1, SetMixerUnit() false.

#include "KovrinExport.h"
#include "LinkObserver.h"

#include <memory>
#include <string>

// ---------------------------------------------------------------------------
// Result codes

enum PROTOCOL_ERRORS : int {
    PROT_OK = 0,
    // Sent by the machine in the answer's result field.
    PROT_CHECKSUM_ERROR = 1,
    PROT_UNKNOWN_COMMAND_ERROR = 2,   // also: the answer echoed another mnemonic
    PROT_LENGTH_ERROR = 3,
    PROT_FORMAT_ERROR = 4,            // also: the answer's result field is not two hex digits
    PROT_VALUE_ERROR = 5,
    PROT_ANSWER_LENGTH_ERROR = 6,
    PROT_VALUE_NUMBER_ERROR = 7,
    PROT_NUM_UNIT_ERROR = 50,
    PROT_NUM_LANGUAGE_ERROR = 51,
    PROT_NUM_SEQUENCE_ERROR = 52,
    PROT_NUM_PROGRAM_ERROR = 53,
    PROT_NUM_ROW_ERROR = 54,
    PROT_VAL_FORCE_ERROR = 55,
    PROT_NUM_CHAR_ROW_ERROR = 56,
    PROT_NO_CONDITION_BOOT = 57,
    PROT_SEQ_NO_VALID = 58,
    PROT_WRITE_DATA_NO_ENABLED = 59,
    PROT_WRITE_DATA_PROTECTED = 60,
    PROT_NUM_KEY_ERROR = 61,
    PROT_CMD_KEY_ERROR = 62,
    // Raised by the library.
    PROT_COMMAND_ERROR = 100,     // ReadStatusMachine without a record
    PROT_PARAMETER_ERROR = 101,   // an argument or an answer field out of range
    PROT_NO_REPONSE = 102,        // no port, or no answer after every attempt
    PROT_NULL_POINTER = 103,      // a required pointer is missing
    PROT_CMD_UNSUPPORTED = 104,   // the machine reports the command unavailable
    PROT_INTERRUPTED = 105,       // stopped by Interrupt(true) before an answer came
    FW_FILE_INVALID = 200,        // firmware file missing or not Intel HEX
    FW_FILE_ERROR = 201,          // firmware file could not be read
    COMM_PORT_ERROR = 300         // named for callers; never returned here
};

// The library's text for a result code ("No error.", "Unkown command error.",
// ...); any code without a text of its own gives "Unkown error code.".
// The returned string is static.
KOVRIN_API const char* ProtocolErrorText(int code);

// ---------------------------------------------------------------------------
// Command table rows. The value is the row index; rows 47 ("SD", SetDevice)
// and 48 ("RD", ReadDevice) have no name.

enum MIXER_COMMAND : int {
    READ_VERSION = 0,
    READ_OPTIONMACHINE = 1,
    READ_GENERAL_MESSAGE = 2,
    READ_NUMBERCYCLE = 3,
    READ_SEQUENCE = 4,
    READ_MESSAGE = 5,
    READ_PROGRAM = 6,
    READ_STATUS_PHISICS_MACHINE = 7,
    READ_ENCODER_PARAMETERS = 8,
    READ_ENCODER = 9,
    READ_STATUSMACHINE = 10,
    READ_STATUSERROR = 11,
    READ_LINE = 12,
    READ_CURRENT_SEQUENCE = 13,
    READ_VELOCITY = 14,
    SET_GENERAL_MESSAGE = 15,
    SET_OPTIONMACHINE = 16,
    SET_NUMBERCYCLE = 17,
    SET_SEQUENCE = 18,
    SET_MESSAGE = 19,
    SET_PROGRAM = 20,
    SET_ENCODER_PARAMETERS = 21,
    START_CYCLE = 22,
    CONTROL_STOP = 23,
    ALT_IMMEDIATE = 24,
    SET_SEQUENCE_OPTIONS = 25,
    SET_PROGRAM_OPTIONS = 26,
    SET_LINE = 27,
    START_DOWNLOAD_FW = 28,
    DOWNLOAD_FW = 29,
    READ_CHECKSUM = 30,
    READ_FLOAT = 31,
    READ_MANUAL_PARAM = 32,
    READ_KEY = 33,
    READ_TRANSLATED_MESS = 34,
    READ_TRANSLATED_STRUCT = 35,
    SET_CHECKSUM = 36,
    SET_FLOAT = 37,
    SET_MANUAL_PARAM = 38,
    SET_KEY = 39,
    SET_TRANSLATED_MESS = 40,
    READ_TYPE_MACHINES = 41,
    READ_THRESHOLD = 42,
    SET_THRESHOLD = 43,
    READ_PROT_VER = 44,
    COMMAND_ENABLED = 45,
    RESET = 46
};

// Number of rows in the command table (the two unnamed rows included).
constexpr int MIXER_COMMAND_COUNT = 49;

// ---------------------------------------------------------------------------
// Machine configuration enumerations

enum DISPLAY_LANGAUGE : int {
    ENGLISH = 0,
    ITALIAN = 1,
    FRENCH = 2,
    GERMAN = 3,
    SPANISH = 4,
    DUTCH = 5,
    DANISH = 6,
    SWEDISH = 7,
    CZECH = 8,
    SLOVAKIAN = 9,
    NORWEGIAN = 10,
    JAPANESE = 11
};

enum MIXER_TYPE : int {
    UNKNOWN_MIXER = 0,
    ORBA = 1,
    PELLIX = 2,
    DUNA = 3
};

// Firmware download speed set by the machine's dip switches.
enum FM_DOWN_SPEED : int {
    UNKNOWN_SPPED = 0,
    BAUDRATE_19200 = 1,
    BAUDRATE_38400 = 2,
    BAUDRATE_115200 = 3
};

// Optional device kinds of ReadDevice/SetDevice. Kind 0 is the one the program
// exchanges (the pull-out loading plate); the machine knows a second kind.
enum MIXER_DEVICE_TYPE : int {
    MIXER_DEVICE_0 = 0,
    MIXER_DEVICE_1 = 1
};

// ---------------------------------------------------------------------------
// Records. Every bool field is one bit of a machine word; the comment gives
// the bit. Fields start false, so a default-constructed record reads as
// "nothing set".

// Option flags of a stored sequence (bit k of its options byte).
struct SequenceCMD {
    bool SeqValid = false;         // 0
    bool SeqConstantTime = false;  // 1
    bool SeqGlobalTime = false;    // 2
    bool SeqAcceleration = false;  // 3
    bool SeqForce = false;         // 4
    bool SeqTimeEnd = false;       // 5
    bool Bit7 = false;             // 6
    bool Bit8 = false;             // 7
};

// Option flags of a stored phase (bit k of its 16-bit options word; bits 9 to
// 15 are sent as 0 and ignored when read).
struct ProgramCMD {
    bool ProgValid = false;            // 0
    bool ProgVelPwm = false;           // 1
    bool ProgTimeSec = false;          // 2
    bool ProgDirectionEnable = false;  // 3
    bool ProgDirection = false;        // 4
    bool ProgVelPropH = false;         // 5
    bool ProgJumpPrg = false;          // 6
    bool ProgTimeExt = false;          // 7
    bool ProgChangeSeq = false;        // 8
};

// The machine's status word ("MS"). Bits 9 to 29 are not interpreted.
struct Machine_Status {
    bool Cycling = false;         // 0
    bool Repositioning = false;   // 1
    bool Not_Stable = false;      // 2
    bool Not_Emergency = false;   // 3
    bool Door_Closed = false;     // 4
    bool Clockwise = false;       // 5
    bool CountClockwise = false;  // 6
    bool Plate_Closing = false;   // 7
    bool Plate_Opening = false;   // 8
    bool Simulating = false;      // 31
    bool IsMixerBusy = false;     // 30
};

// The machine's alarm word ("ES"). Bits 21 to 31 are not interpreted.
struct Mixer_Alarms {
    bool EmergencyPressed = false;      // 0
    bool DoorOpen = false;              // 1
    bool MaxCoverPlatesSensor = false;  // 2
    bool NullAgiTime = false;           // 3
    bool ChargedPlane = false;          // 4
    bool SQSensorBlocked = false;       // 5
    bool SQSensorNotFound = false;      // 6
    bool SQSensorLost = false;          // 7
    bool MixerNotInitCond = false;      // 8
    bool MechaincTimeElapsed = false;   // 9
    bool InverterError = false;         // 10
    bool NailEngineBlocked = false;     // 11
    bool FixingGenericError = false;    // 12
    bool EngineShortCircuit = false;    // 13
    bool EngineOverload = false;        // 14
    bool BrideHError = false;           // 15
    bool SpeedError = false;            // 16
    bool BridgeHIntegrity = false;      // 17
    bool PlatesClosingError = false;    // 18
    bool CanNotFound = false;           // 19
    bool RotationWarning = false;       // 20
    bool HasErrorWarning = false;       // any of bits 0 to 20
};

// Input pins (bits 0 to 9 of the input word of "RF").
struct PhisicalJ_In {
    bool J7 = false;    // 0
    bool J8 = false;    // 1
    bool J9 = false;    // 2
    bool J10 = false;   // 3
    bool J11 = false;   // 4
    bool J12 = false;   // 5
    bool J13 = false;   // 6
    bool J14 = false;   // 7
    bool J26 = false;   // 8
    bool J25 = false;   // 9
    bool NotPresent1 = false;  // never written by the library
    bool NotPresent2 = false;  // never written by the library
};

// Output pins (bits 0 to 8 of the output word of "RF").
struct PhisicalJ_Out {
    bool J23 = false;                       // 0
    bool J22 = false;                       // 1
    bool J24 = false;                       // 2
    bool J21 = false;                       // 3
    bool J20_Pin_1_3 = false;               // 4
    bool J20_Pin_2_4 = false;               // 5
    bool J19_Pin_4_5 = false;               // 6
    bool BridgeH_Engine_Enabled = false;    // 7
    bool BridgeH_Rotation_Enabled = false;  // 8
    bool NotPresent1 = false;  // never written by the library
    bool NotPresent2 = false;  // never written by the library
    bool NotPresent3 = false;  // never written by the library
};

// Machine options ("RO"/"SO"). The first five fields come from the dip
// switches and are read only; the last six are the optional functions that
// SetOptionMachine writes back (bits 0 to 5 of the function word).
struct Mixer_Options {
    MIXER_TYPE MixerType = UNKNOWN_MIXER;   // switch bits 2..0
    bool StartingRotation = false;          // switch bit 4
    bool DefaultValues = false;             // switch bit 6
    bool DownloadFirmware = false;          // switch bit 7
    FM_DOWN_SPEED Fm_Speed = UNKNOWN_SPPED; // switch bits 6..5
    bool PlatesOpeningWithDoor = false;     // function bit 0
    bool PellixPlatesOpening = false;       // function bit 1
    bool J21_Pwm = false;                   // function bit 2
    bool FullKeyboard = false;              // function bit 3
    bool TrimmerWorking = false;            // function bit 4
    bool ManualWorking = false;             // function bit 5
};

// Placeholder record the scripting module exposes; it has no fields.
struct Machine_Options {
};

// ---------------------------------------------------------------------------

namespace kovrin {
class MixerLink;
}
struct CMixerCommandAccess;

// Sizes of the character buffers that outputs need (terminator included).
constexpr int KOVRIN_PORT_NAME_SIZE = 16;    // GetCommParam portName ("COM<n>")
constexpr int KOVRIN_DEVICE_TEXT_SIZE = 33;  // ReadDevice text

// Why the last OpenCommunication failed (PortOpenProblem::None after one that
// succeeded, and before the first).
enum class PortOpenProblem : int {
    None = 0,
    NoSuchDevice = 1,      // nothing at that path (ENOENT, ENXIO, ENODEV), a COM
                           // number that names no device, or a link into nothing
    PermissionDenied = 2,  // EACCES/EPERM: on Debian the user must be in group dialout
    Busy = 3,              // EBUSY: another program holds the port (its lock or TIOCEXCL)
    NotASerialPort = 4,    // it opened, but is no terminal (ENOTTY)
    SettingsRefused = 5,   // opened, but a setting was refused; the port stays held
    OtherError = 6         // any other system error: see systemError
};

struct PortOpenFailure {
    PortOpenProblem problem = PortOpenProblem::None;
    int systemError = 0;      // errno of the call that failed; 0 when none
    std::string portPath;     // what COM<n> resolved to: the port folder's
                              // entry or the fixed device; empty when the
                              // number names nothing
    std::string devicePath;   // where portPath leads with symbolic links
                              // followed (of a dangling link: the target it
                              // names); equal to portPath when no link
};

class KOVRIN_API CMixerCommand {
public:
    // Unit address 99, no port. Reads MIXDEBUG ("256": nothing is sent, every
    // command with a port returns 0 with an empty answer) and MIXLOG ("256":
    // trace file SerialLog.dat in StateDirectory()); MIXTRACE names the trace
    // socket that live trace texts go to when something listens there.
    CMixerCommand();
    ~CMixerCommand();
    CMixerCommand(const CMixerCommand& other);             // shares the link
    CMixerCommand& operator=(const CMixerCommand& other);  // shares the link
    CMixerCommand(CMixerCommand&& other) noexcept;
    CMixerCommand& operator=(CMixerCommand&& other) noexcept;

    // --- Link management --------------------------------------------------

    // Closes any port held, opens COM<port> (see PortDevicePath) exclusively
    // and configures it as SetCommunication does. Parity 0 none, 1 odd,
    // 2 even, 3 mark, 4 space; data bits 5..8; stop bits 0 one, 1 one and a
    // half (two here), 2 two; flow control 0 none, 1 RTS/CTS, 2 XON/XOFF.
    // Read time-outs in ms with their COMMTIMEOUTS meaning: a read of n
    // characters ends when n arrived, after readInterval without a character,
    // or after readTotalMultiplier * n + readTotalConstant; 0 disables a
    // limit. attempts: tries per transaction (zero or less: every command
    // returns 101 and sends nothing).
    // False when the device cannot be opened (no port is held then) or a
    // configuration step is refused (the port stays held).
    bool OpenCommunication(int port, int baudRate, int parity, int dataBits, int stopBits, int flowControl,
                           int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts);
    // Reconfigures the held port; false without a port or at the first
    // refused step (later steps are not tried, attempts keep their value).
    bool SetCommunication(int baudRate, int parity, int dataBits, int stopBits, int flowControl,
                          int readTotalMultiplier, int readTotalConstant, int readInterval, int attempts);
    // False without a valid port. portName receives "COM<n>" and needs
    // KOVRIN_PORT_NAME_SIZE characters.
    bool GetCommParam(int* unit, char* portName, int* baudRate, int* parity, int* dataBits, int* stopBits,
                      int* flowControl, int* attempts, int* readTotalMultiplier, int* readTotalConstant,
                      int* readInterval);
    void CloseCommunication();
    // Why the last OpenCommunication returned false, with the device the COM
    // number resolved to; problem None when it succeeded.
    PortOpenFailure LastOpenFailure() const;

    // Stops the link's work, for a program that is ending or a user who
    // cancels. While on (it stays on until Interrupt(false)):
    // - no attempt starts: every command returns PROT_INTERRUPTED (105) at
    //   once, before anything is sent (the "CE" probe included, which then
    //   stays pending);
    // - a read or write waiting on the line ends at once and its command
    //   returns PROT_INTERRUPTED (a frame already written has gone out);
    // - StartDownloadFw's pauses (500 ms after each "Wi", the WAITFW wait) end
    //   at once and it returns PROT_INTERRUPTED; DownloadFw stops at the
    //   line being sent.
    // Opening, configuring and closing the port are not affected.
    // Safe from any thread and from a signal handler: it sets an atomic flag
    // and signals an event descriptor, no lock and no allocation. Copies of
    // this object share the flag, as they share the link.
    void Interrupt(bool on);
    bool IsInterrupted() const;

    // Lets `observer` watch every frame of the link from now on (null: stop
    // watching); copies of this object share it, as they share the link.
    // Safe from any thread while a command runs: see LinkObserver.h for when
    // the observer is called and how long it is kept.
    void SetObserver(std::shared_ptr<kovrin::LinkObserver> observer);

    // --- Protocol queries -------------------------------------------------

    int ReadMixerUnit();           // unit address, -1 without a link
    bool SetMixerUnit(int unit);   // 0..99, else false and unchanged
    int ReadDLLVersion();          // 1; no line traffic
    // Asks whether the machine knows a mnemonic ("CE"); enabled = answer is 1.
    int isCommandEnabled(const char* mnemonic, bool* enabled);
    int ReadProtVersion(int* first, int* second);
    int ResetMixer();

    // --- Identity and status ----------------------------------------------

    // letter receives one character (not terminated); 0 without an answer.
    int ReadVersion(int* version1, int* version2, int* version3, char* letter, int* version4, int* version5);
    // text needs maxLength + 1 characters; maxLength below 18 gives 101 after
    // a good answer and text is left untouched.
    int ReadTypeMachine(int maxLength, char* text);
    // status is required: null gives 100 and nothing is sent.
    int ReadStatusMachine(Machine_Status* status);
    // alarms is required: null gives 103 and nothing is sent.
    int ReadStatusError(Mixer_Alarms* alarms);
    int ReadStatusPhisicsMachine(long* reading0, int* reading1, int* reading2, int* reading3, int* reading4,
                                 PhisicalJ_In* inputs, PhisicalJ_Out* outputs);
    int ReadSequenceInExecution(int* cycle, int* phase, long* time);
    int ReadRpmVelocity(long* rpm);
    int ReadEncoder(unsigned long* count);
    // Each output is the switch byte masked with its bit: 0 or 1, 2, 4 ... 128.
    int ReadDeepSwitch(int* s1, int* s2, int* s3, int* s4, int* s5, int* s6, int* s7, int* s8);

    // --- Cycles (sequences) and phases (programs) -------------------------

    int ReadSequence(int sequence, int* speed, int* accelerationTime, unsigned long* agitationTime,
                     int* clampingForce, SequenceCMD* options);
    // options null: the machine keeps the stored options ("##"). Values are
    // not range-checked: callers keep bytes in 0..255 and words in 0..65535.
    int SetSequence(int sequence, int speed, int accelerationTime, unsigned long agitationTime,
                    int clampingForce, const SequenceCMD* options);
    // Reads the sequence, then writes it back with the new options only.
    int SetSequenceOptions(int sequence, const SequenceCMD& options);
    int ReadProgram(int sequence, int phase, int* speed, unsigned long* time, ProgramCMD* options);
    // options null: the machine keeps the stored options ("####").
    int SetProgram(int sequence, int phase, int speed, long time, const ProgramCMD* options);
    // Reads the phase, then writes it back with the new options only.
    int SetProgramOptions(int sequence, int phase, const ProgramCMD& options);
    int StartCycle(int sequence);
    int ControlStop();    // ends the running cycle in the ordinary way
    int AltImmediate();   // stops the running cycle at once

    // --- Machine configuration --------------------------------------------

    int ReadOptionMachine(Mixer_Options* options, DISPLAY_LANGAUGE* language, int* decimalValue);
    // options is required (103); only its six optional-function fields are sent.
    int SetOptionMachine(const Mixer_Options* options, DISPLAY_LANGAUGE language, int decimalValue);
    int ReadEncoderParameters(unsigned long* parameter1, unsigned long* parameter2, unsigned long* parameter3,
                              unsigned long* parameter4);
    int SetEncoderParameters(int parameter3, int parameter2, unsigned long parameter1, int parameter4);
    int ReadLine(int line, int* value1, int* value2, int* value3, int* value4);   // line 0..15
    int SetLine(int line, int value1, int value2, int value3, int value4);
    int ReadManualParam(int* parameter1, int* parameter2);
    int SetManualParam(int parameter1, int parameter2);                           // each 0..255
    // index 0..255. Answers for another slot are skipped (see above); the
    // value of a good answer is written, and one whose slot differs all the
    // same (only without transmission, MIXDEBUG) gives 101.
    int ReadFloat(int index, unsigned long* value);
    int SetFloat(int index, unsigned long value);                                 // index 0..255
    int ReadNumberCycle(unsigned long* counter1, unsigned long* counter2, unsigned long* counter3);
    int SetNumberCycle(unsigned long counter1, unsigned long counter2, unsigned long counter3);
    int ReadThreshold(int* threshold1, int* threshold2, int* threshold3);
    // threshold1 0..0xFFFFFF, the others 0..0xFFFFFFF.
    int SetThreshold(int threshold1, int threshold2, int threshold3);
    int ReadChecksum(int index, unsigned long* checksum1, unsigned long* checksum2);  // index 0..255
    int SetChecksum(int index, unsigned long checksum1, unsigned long checksum2);     // index 0..255
    // count is required (103). A count above maxValues gives 101 and values
    // is left untouched; values needs room for maxValues entries.
    int ReadKey(int key, int maxValues, int* code, int* count, int* values);
    // key, code, count and each of the count values 0..255; values may be
    // null only when count is 0 or less.
    int SetKey(int key, int code, int count, const int* values);
    // count is required (103). text needs KOVRIN_DEVICE_TEXT_SIZE characters
    // and receives the complete ";"-ended items before the first carriage
    // return. Answers for another device are skipped (see above); a good
    // answer whose number of items differs from its count gives 5
    // (PROT_VALUE_ERROR), as does a device that differs all the same (only
    // without transmission); a failed command keeps its own code (enabled
    // false, count 0, text empty without answer).
    int ReadDevice(MIXER_DEVICE_TYPE device, bool* enabled, int* count, char* text);
    // text is required (103); device 0..1, count 0..15, text at most 32.
    int SetDevice(MIXER_DEVICE_TYPE device, bool enabled, int count, const char* text);

    // --- Display messages ---------------------------------------------------

    // text needs maxLength + 1 characters; a maxLength below the 16 characters
    // received gives 101 after the command and text is left untouched.
    int ReadGeneralMessage(int index, int maxLength, char* text);
    // A text longer than 16 characters is not sent and 0 is returned.
    int SetGeneralMessage(int index, const char* text);
    int ReadMessage(int sequence, int message, int maxLength, char* text);
    int SetMessage(int sequence, int message, const char* text);
    // The text is cut to maxLength (text needs maxLength + 1 characters).
    int ReadTranslatedMessage(int index, int maxLength, char* text);      // index 0..255
    int SetTranslatedMessage(int index, const char* text);                // index 0..255, text <= 16
    int ReadTranslatedMessageStruct(int* value1, int* value2);

    // --- Firmware -----------------------------------------------------------

    // Puts the machine into download mode: up to 15 runs of "Wi", each
    // followed by a 500 ms wait; then the extra wait WAITFW (ms) if set.
    int StartDownloadFw();
    // Sends one Intel HEX line as it is; null returns 0 and sends nothing.
    int DownloadFwString(const char* line);
    // Checks the whole Intel HEX file first (200 missing, malformed, larger
    // than 16 MiB or not a regular file, such as a folder, a pipe or a
    // device; 201 unreadable: nothing is sent, download mode is not
    // started), then starts
    // download mode and sends each non-empty line once, as a text read gives
    // it (line end LF), in pieces of 63 characters when longer.
    int DownloadFw(const char* path);

private:
    friend struct CMixerCommandAccess;  // internal: lets tests attach a port
    std::shared_ptr<kovrin::MixerLink> m_link;
};

// Fills ports[0..count-1] with -1, then stores the numbers of the serial ports
// present, ascending: every COM<n> entry of PortDirectory() whose target
// exists, and every fixed-map device that is a real serial port. Returns false
// when count is negative, or at once when count numbers have been stored (also
// when no further port follows); true when the list ended first.
KOVRIN_API bool EnumerateSerialPorts(int* ports, int count);
