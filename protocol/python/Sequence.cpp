/*
 * Holds one cycle's parameters, options and two UTF-8 messages, and moves them between the machine
 * link and a CSequenceTable on the session's database. Messages change form at each edge:
 * MachineToUtf8 turns the machine's and table's 8-bit text into UTF-8, MachineForm turns it back,
 * and Set checks the length before anything is kept. Each method returns false at once without a
 * session. Machine results go through Record, and a failing step stops the method, leaving any
 * fields already filled.
 */
#include "Sequence.h"

#include "MachineText.h"
#include "MessageRules.h"
#include "PythonText.h"
#include "TableRecords.h"

#include <array>

namespace kovrin_python {
namespace {

// Message numbers of a cycle that scripts exchange with the machine.
constexpr int kFirstMessage = 1;
constexpr int kSecondMessage = 2;
// The machine's sequence messages are read with room for one character more
// than the kept buffer.
constexpr int kMessageReadLength = kMessageLength + 1;

}  // namespace

bool Sequence::Read(int sequence)
{
    const auto session = Session();
    if (!session)
        return false;
    CMixerCommand& link = session->Link();
    // sequence_ takes the number before reading, and the messages are read only after the sequence
    // values have arrived.
    sequence_ = sequence;
    if (!Record(link.ReadSequence(sequence, &speed_, &accelerationTime_, &agitationTime_, &clampingForce_,
                                  &options_)))
        return false;
    // number - kFirstMessage maps message 1 to index 0 and message 2 to index 1.
    const std::array<std::string*, 2> messages = {&message1_, &message2_};
    for (int number = kFirstMessage; number <= kSecondMessage; ++number) {
        // One zeroed byte beyond the read length keeps the text terminated even when ReadMessage
        // fills all kMessageReadLength characters.
        char text[kMessageReadLength + 1] = {};
        if (!Record(link.ReadMessage(sequence, number, kMessageReadLength, text)))
            return false;
        *messages[number - kFirstMessage] = MachineToUtf8(text);
    }
    return true;
}

bool Sequence::Write(int sequence)
{
    const auto session = Session();
    if (!session)
        return false;
    CMixerCommand& link = session->Link();
    // The sequence values go out before the messages, so a message that fails afterwards leaves
    // the new values on the machine.
    if (!Record(link.SetSequence(sequence, speed_, accelerationTime_, agitationTime_, clampingForce_, &options_)))
        return false;
    const std::array<const std::string*, 2> messages = {&message1_, &message2_};
    for (int number = kFirstMessage; number <= kSecondMessage; ++number) {
        const auto text = MachineForm(*messages[number - kFirstMessage]);
        // A message with no 8-bit form records PROT_PARAMETER_ERROR, and the method returns
        // Record's answer for it.
        if (!text)
            return Record(PROT_PARAMETER_ERROR);
        if (!Record(link.SetMessage(sequence, number, text->c_str())))
            return false;
    }
    return true;
}

bool Sequence::DbRead(int n)
{
    const auto session = Session();
    if (!session)
        return false;
    CSequenceTable table(&session->Database());
    // For a table of 3 records, n = 0 or n = 4 returns false before any read.
    if (n < 1 || n > table.GetNumOfSeq() || !table.ReadSequence(n))
        return false;
    CopyFrom(table);
    return true;
}

bool Sequence::DbWrite(int n, long mixerId, long sequenceId)
{
    const auto session = Session();
    if (!session)
        return false;
    CSequenceTable table(&session->Database());
    const int count = table.GetNumOfSeq();
    // CopyTo fails before anything is stored when a message has no 8-bit form or is too long, and
    // nothing is recorded then.
    if (!CopyTo(table, mixerId, sequenceId))
        return false;
    if (!StoreAtPosition(
            n, count, [&](int position) { return table.WriteSequence(position); },
            [&] { return table.AppendSequence(); }))
        return false;
    sequence_ = static_cast<int>(sequenceId);
    return true;
}

bool Sequence::DbReadByID(long mixerId, long sequenceId)
{
    const auto session = Session();
    if (!session)
        return false;
    CSequenceTable table(&session->Database());
    if (!table.ReadSequenceByID(mixerId, sequenceId))
        return false;
    CopyFrom(table);
    return true;
}

bool Sequence::DbWriteByID(long mixerId, long sequenceId)
{
    const auto session = Session();
    if (!session)
        return false;
    CSequenceTable table(&session->Database());
    // The lookup comes before CopyTo because reading loads the stored record into table and would
    // replace the copied values.
    const bool exists = table.ReadSequenceByID(mixerId, sequenceId);
    if (!CopyTo(table, mixerId, sequenceId))
        return false;
    if (!StoreByKey(
            exists, mixerId > 0 && sequenceId > 0,
            [&] { return table.WriteSequenceByID(mixerId, sequenceId); }, [&] { return table.AppendSequence(); }))
        return false;
    // sequence_ follows the key just stored.
    sequence_ = static_cast<int>(sequenceId);
    return true;
}

bool Sequence::Start(int sequence)
{
    const auto session = Session();
    if (!session)
        return false;
    return Record(session->Link().StartCycle(sequence));
}

bool Sequence::Stop(bool immediate)
{
    const auto session = Session();
    if (!session)
        return false;
    CMixerCommand& link = session->Link();
    return Record(immediate ? link.AltImmediate() : link.ControlStop());
}

boost::python::tuple Sequence::Get() const
{
    // Agitation time comes before acceleration time here, unlike the order of the fields.
    return boost::python::make_tuple(sequence_, speed_, agitationTime_, accelerationTime_, clampingForce_,
                                     ToPython(message1_), ToPython(message2_), options_);
}

bool Sequence::Set(int speed, unsigned long agitationTime, int accelerationTime, int clampingForce,
                   const boost::python::object& message1, const boost::python::object& message2,
                   const SequenceCMD& options)
{
    // Both messages are converted and checked before any field changes, so a failed Set keeps
    // every held value. None for message1 keeps message1_ and still sets the rest.
    const auto text1 = TextArgument(message1);
    const auto text2 = TextArgument(message2);
    if ((text1 && !FitsMessageBuffer(*text1)) || (text2 && !FitsMessageBuffer(*text2)))
        return Record(PROT_PARAMETER_ERROR);
    speed_ = speed;
    agitationTime_ = agitationTime;
    accelerationTime_ = accelerationTime;
    clampingForce_ = clampingForce;
    if (text1)
        message1_ = *text1;
    if (text2)
        message2_ = *text2;
    options_ = options;
    return true;
}

void Sequence::CopyFrom(const CSequenceTable& record)
{
    sequence_ = static_cast<int>(record.GetSeqID());
    speed_ = static_cast<int>(WholeNumber(record.GetSpeed()));
    accelerationTime_ = static_cast<int>(WholeNumber(record.GetAccTime()));
    agitationTime_ = static_cast<unsigned long>(WholeNumber(record.GetAgiTime()));
    clampingForce_ = record.GetCloseForce();
    options_.SeqValid = record.GetValid();
    options_.SeqConstantTime = record.GetAgiProp();
    options_.SeqGlobalTime = record.GetAgiType();
    options_.SeqAcceleration = record.GetAccType();
    options_.SeqForce = record.GetCloseForceType();
    // CopyTo pairs the same fields with the same columns, so the two must change together.
    options_.SeqTimeEnd = record.GetMultiSeq();
    // The tables keep texts in the machine's 8-bit form.
    message1_ = MachineToUtf8(record.GetMsg1());
    message2_ = MachineToUtf8(record.GetMsg2());
}

bool Sequence::CopyTo(CSequenceTable& record, long mixerId, long sequenceId) const
{
    const auto text1 = MachineForm(message1_);
    const auto text2 = MachineForm(message2_);
    // Both conversions and both length checks run before any setter, and the length is counted in
    // bytes of the 8-bit form.
    if (!text1 || !text2 || text1->size() > static_cast<std::size_t>(kMessageLength)
        || text2->size() > static_cast<std::size_t>(kMessageLength))
        return false;
    record.SetMixID(mixerId);
    record.SetSeqID(sequenceId);
    record.SetValid(options_.SeqValid);
    record.SetMsg1(text1->c_str());
    record.SetMsg2(text2->c_str());
    record.SetSpeed(static_cast<float>(speed_));
    record.SetAccTime(static_cast<float>(accelerationTime_));
    record.SetAccType(options_.SeqAcceleration);
    record.SetAgiTime(static_cast<float>(agitationTime_));
    record.SetAgiType(options_.SeqGlobalTime);
    record.SetAgiProp(options_.SeqConstantTime);
    record.SetCloseForce(clampingForce_);
    record.SetCloseForceType(options_.SeqForce);
    record.SetMultiSeq(options_.SeqTimeEnd);
    return true;
}

}  // namespace kovrin_python
