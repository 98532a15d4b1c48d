// The memory of the simulated mixer: everything a real machine keeps and
// reports over the line. Plain values only, so a test can take a copy, change
// it and hand it back (see Simulator::updateMemory).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mixersim {

// How the machine treats the availability query "CE".
enum class CeMode {
    Off,            // "CE" is not a command of this machine: answered with result 02
    Available,      // answers "1" for every known and available mnemonic, "0" otherwise
    AlwaysZero,     // answers "0" to every query
    TwoCharacters,  // answers a data part of two characters (MachineMemory::ceTwoCharacters)
};

// One phase ("program") of a stored sequence.
struct PhaseMemory {
    uint16_t options = 0;   // phase options word: bit 0 valid, 1 speed is a value, 2 time in ticks,
                            // 3 direction enable, 4 direction, 5 automatic speed, 6 skip, 7 time ext, 8 change
    uint8_t speed = 0;
    uint16_t time = 0;      // ticks when bit 2 is set, else a share (0..255) of the free cycle time
};

// One stored sequence (cycle).
struct SequenceMemory {
    uint8_t options = 0;    // bit 0 valid, 1 constant time, 2 global time, 3 acceleration, 4 force, 5 multiple
    uint8_t speed = 0;
    uint8_t accelerationTime = 0;   // speed units gained per tick while ramping
    uint16_t agitationTime = 0;     // total time in ticks
    uint16_t clampingForce = 0;
    std::map<int, PhaseMemory> phases;      // phase number 0..15
    std::map<int, std::string> messages;    // message number 0..15, 16 characters each
};

struct KeyMemory {
    uint8_t code = 0;
    std::vector<uint8_t> values;    // the machine keeps every value it was given; "RK" reports up to 7
};

struct DeviceMemory {
    bool enabled = false;
    uint8_t count = 0;      // 0..15
    std::string text;       // up to 32 characters, items ended by ';'
};

// One step of a running cycle: a phase with its length and its speed.
struct PlannedPhase {
    int phase = 0;
    uint32_t ticks = 0;
    int speed = 0;              // signed speed value (negative: counter-clockwise)
};

// What the running cycle looks like at this moment. The machine fills it when
// a cycle starts and changes it as the cycle runs; callers only read it.
struct CycleState {
    bool running = false;
    bool stopping = false;      // ramping down to a standstill (time used up, or "AS")
    bool completed = false;     // the stop came from the time running out
    int sequence = 0;
    int phase = 0;              // phase number being run
    uint32_t remainingTicks = 0;
    int speed = 0;              // signed speed value now
    uint64_t ticks = 0;         // ticks since the cycle started
    // Taken from the sequence at the start, so that rewriting the sequence
    // does not disturb the cycle already running.
    std::vector<PlannedPhase> plan;
    std::size_t step = 0;
    uint32_t stepTicksLeft = 0;
    uint8_t acceleration = 0;
    bool repeat = false;        // "multiple": the phases repeat until the time is used
};

struct FirmwareChunk {
    uint32_t address = 0;
    std::vector<uint8_t> bytes;
};

struct FirmwareMemory {
    bool downloadEnabled = true;    // false: "Wi" is refused with result 57
    bool downloadMode = false;      // between "Wi" and the end record
    uint32_t receivedRecords = 0;   // records accepted in the current (or last) download
    uint32_t completedDownloads = 0;
    uint8_t lastError = 0;          // result code that ended the last download, 0 if none
    std::string pendingRecord;      // a record sent in pieces, waiting for its end
    uint32_t segmentBase = 0;       // from type 02 and 04 records
    // Data of the current (or last) download in arrival order; a record that
    // continues the previous one is appended to it.
    std::vector<FirmwareChunk> chunks;
    uint32_t startAddress = 0;      // from a type 03 or 05 record
    bool hasStartAddress = false;
};

struct MachineMemory {
    // Line behaviour
    int unitAddress = -1;           // -1: answers every address (echoing the one asked); 0..99: only that one
    CeMode ce = CeMode::Off;
    std::string ceTwoCharacters = "11";
    std::set<std::string> unavailable;  // reported "0" by "CE" and answered as unknown (02)
    std::array<uint16_t, 2> protocolVersion{1, 0};   // "PV"

    // Identity ("RV", "TP")
    std::array<uint8_t, 3> version{1, 0, 0};
    char versionLetter = 'A';
    std::array<uint8_t, 2> versionMinor{0, 0};      // the two one-digit fields
    std::string typeText = "VARENMIX SIM";          // at most 18 characters

    // State ("MS", "ES", "RF", "RE", "RR", "RO" switch byte)
    uint32_t statusWord = 0x00000018;   // not emergency, door closed; cycle bits are added while running
    uint32_t alarmWord = 0;
    uint16_t inputWord = 0;             // 10 bits used
    uint16_t outputWord = 0;            // 9 bits used
    uint16_t reading0 = 0;              // 0..4095
    std::array<uint8_t, 4> readings{0, 0, 0, 0};
    uint32_t encoderCount = 0;
    uint16_t rpm = 0;                   // reported while no cycle runs
    uint16_t rpmPerSpeedUnit = 10;      // rpm = |speed value| x this while a cycle runs
    uint8_t maxSpeed = 255;             // speed of phases with "automatic" speed
    uint8_t switchByte = 0x00;          // dip switches

    // Configuration ("RO"/"SO", "RH"/"SH", "RL"/"SL", "MR"/"MP", "Rf"/"Sf", "RN"/"SN",
    // "Rn"/"Sn", "Rc"/"Sc", "RK"/"SK", "RD"/"SD")
    uint32_t functionWord = 0;          // optional functions, bits 0..5
    uint8_t language = 0;               // 0..11
    uint8_t decimalValue = 0;           // 0..99
    std::array<uint32_t, 4> encoderParameters{0, 0, 0, 0};  // parameter1..parameter4
    std::array<std::array<uint16_t, 4>, 16> lines{};
    std::array<uint8_t, 2> manualParameters{0, 0};
    std::map<int, uint32_t> floats;                 // slot 0..255, absent reads 0
    std::array<uint32_t, 3> counters{0, 0, 0};      // 24, 28, 28 bits
    std::array<uint32_t, 3> thresholds{0, 0, 0};
    std::map<int, std::array<uint32_t, 2>> checksums;   // index 0..255, absent reads 0
    std::map<int, KeyMemory> keys;                  // key 0..255; a missing key answers 61
    std::array<DeviceMemory, 2> devices{};

    // Messages ("RG"/"SG", "RM"/"SM", "Rm"/"Sm", "Dm")
    std::array<std::string, 4> generalMessages;     // 16 characters each (blank until written)
    int translatedCapacity = 100;                   // messages the machine holds ("Dm" first value)
    int translatedMaxLength = 16;                   // longest text it accepts ("Dm" second value)
    std::map<int, std::string> translatedMessages;

    // Cycles
    std::map<int, SequenceMemory> sequences;        // sequence number 0..255
    CycleState cycle;
    uint32_t resets = 0;                            // "RT" received

    FirmwareMemory firmware;
};

}  // namespace mixersim
