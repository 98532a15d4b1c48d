#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Records the gateway fills for the monitor and configuration windows. Plain
// values: a task fills its own copy on the communication thread, and the window
// copies it after the task's signal.

// Alarm and status flags, each at the bit number of the machine's own word.
struct StatusFlags
{
    quint32 alarms = 0; // bits 0..20
    quint32 status = 0; // bits 0..8, 30 (busy) and 31 (simulating)

    bool operator==(const StatusFlags& other) const { return alarms == other.alarms && status == other.status; }
    bool operator!=(const StatusFlags& other) const { return !(*this == other); }
};

// The four encoder parameters in the machine's numbering: the first is the
// 32-bit one, the second the maximum height (mm), the third the divider.
struct EncoderParameters
{
    quint32 first = 0;
    quint16 second = 0;
    quint16 third = 0;
    quint16 fourth = 0;

    bool operator==(const EncoderParameters& o) const
    {
        return first == o.first && second == o.second && third == o.third && fourth == o.fourth;
    }
    bool operator!=(const EncoderParameters& o) const { return !(*this == o); }
};

// Everything the status window shows of a running machine.
struct MachineState
{
    // Firmware version: version1..version5, then the letter.
    std::array<int, 5> version{};
    char versionLetter = 0;
    quint32 inputFlags = 0;     // bit i: field i of the input pins (J7 .. J14, J26, J25)
    quint32 outputFlags = 0;    // bit i: field i of the output pins (J23 .. motor direction)
    quint32 dipSwitchFlags = 0; // bit i: dip switch i+1 is on
    int runningCycle = 0;
    int runningPhase = 0;
    double trimmerVoltage = 0;   // V
    double motorCurrent = 0;     // A
    double bridgeVoltage = 0;    // V
    double bridgeMaxCurrent = 0; // A
    double pwm = 0;              // V
    double distancePulses = 0;
    double speedRpm = 0;
    double remainingTime = 0; // s
    QString message1;         // messages of the running cycle; empty when none runs
    QString message2;
    QString machineType;
    EncoderParameters encoder;

    bool operator==(const MachineState& o) const
    {
        return version == o.version && versionLetter == o.versionLetter && inputFlags == o.inputFlags
            && outputFlags == o.outputFlags && dipSwitchFlags == o.dipSwitchFlags && runningCycle == o.runningCycle
            && runningPhase == o.runningPhase && trimmerVoltage == o.trimmerVoltage && motorCurrent == o.motorCurrent
            && bridgeVoltage == o.bridgeVoltage && bridgeMaxCurrent == o.bridgeMaxCurrent && pwm == o.pwm
            && distancePulses == o.distancePulses && speedRpm == o.speedRpm && remainingTime == o.remainingTime
            && message1 == o.message1 && message2 == o.message2 && machineType == o.machineType && encoder == o.encoder;
    }
    bool operator!=(const MachineState& o) const { return !(*this == o); }
};

// The machine's basic configuration: decimal value, line 4 and the encoder.
struct BasicData
{
    quint8 decimalValue = 0;
    std::array<quint16, 4> line4{};
    EncoderParameters encoder;

    bool operator==(const BasicData& o) const
    {
        return decimalValue == o.decimalValue && line4 == o.line4 && encoder == o.encoder;
    }
    bool operator!=(const BasicData& o) const { return !(*this == o); }
};

// Counters with their thresholds and the four general messages.
struct WorkingData
{
    // counter 1, threshold 1, counter 2, threshold 2, counter 3, threshold 3
    std::array<quint32, 6> numbers{};
    std::array<QString, 4> generalMessages;

    bool operator==(const WorkingData& o) const { return numbers == o.numbers && generalMessages == o.generalMessages; }
    bool operator!=(const WorkingData& o) const { return !(*this == o); }
};

// Speed, acceleration and total time of a cycle exactly as the machine sent them.
struct ReadCycleValues
{
    quint8 speed = 0;
    quint8 acceleration = 0;
    quint16 totalTime = 0;
};
