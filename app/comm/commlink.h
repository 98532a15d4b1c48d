#pragma once

// Shared by the source files of the communication gateway only: the module
// state, the program's one link and the small helpers every operation uses.

#include "commrecords.h"

#include <QString>

#include <array>
#include <functional>

class CMixerCommand;

namespace CommInterface::Detail {

// Longest text any read of the link returns.
constexpr int kTextMax = 255;

struct GatewayState
{
    bool demoMode = false;
    int lastResult = 0;
    QString currentItem;
    quint32 lastCycleChecksum = 0;
    quint32 lastDataChecksum = 0;
    ReadCycleValues lastReadCycleValues;
    QString openFailure; // why the last opening failed; empty after success
    QString openDevice;  // the device the open port leads to, links followed
};

// The state is written on the communication thread and read by the windows
// after a task's signal, when the thread may already be running another
// window's exchange: every access goes through one lock.
GatewayState Snapshot();
void Update(const std::function<void(GatewayState&)>& change);
int Result();
void SetResult(int result);

// The program's one link, made on first use and closed at exit.
CMixerCommand& Link();
bool Demo();

// Keeps the result of one command in the module state; true when the
// operation may go on (success, or a command the machine does not know).
bool Keep(int result);
// Ends a read whose item the machine does not have: no error.
bool Absent();
// Refuses an argument the machine's numbering cannot carry, before anything
// is sent (the frame would otherwise come out malformed).
bool OutOfRange();
// Names the item being exchanged (translated), for the error message.
void SetItem(const char* item);

// The encoder parameters through the link; the write command takes them in
// the order third, second, first, fourth, and only these two know it.
bool ReadEncoderRecord(EncoderParameters& encoder);
bool WriteEncoderRecord(const EncoderParameters& encoder);

// Made-up values of demonstration mode.
quint32 RandomBits();
int RandomNumber(int bound);
QString RandomText();
EncoderParameters RandomEncoder();

// A text buffer for the link's reads, terminated even when a read leaves it
// untouched. Texts travel as 8-bit characters.
struct TextBuffer
{
    std::array<char, kTextMax + 1> chars{};
    char* data() { return chars.data(); }
    QString Text() const;
};

} // namespace CommInterface::Detail
