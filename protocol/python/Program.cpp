/*
 * Moves one phase's speed, time and ProgramCMD options between the held fields and either the
 * machine link or a CProgramTable opened on the session's database. Every method returns false at
 * once when there is no session, without calling Record. Machine calls pass their protocol result
 * to Record and return its answer. Table reads fill the fields through CopyFrom only after a
 * record was read, and table writes fill the record through CopyTo before storing it.
 */
#include "Program.h"

#include "TableRecords.h"

namespace kovrin_python {

bool Program::Read(int sequence, int phase)
{
    const auto session = Session();
    if (!session)
        return false;
    // phase_ takes the requested phase before the call, so it holds that phase even when the read
    // fails.
    phase_ = phase;
    return Record(session->Link().ReadProgram(sequence, phase, &speed_, &time_, &options_));
}

bool Program::Write(int sequence, int phase)
{
    const auto session = Session();
    if (!session)
        return false;
    // The arguments name the target phase; the phase number held in phase_ is not sent.
    return Record(session->Link().SetProgram(sequence, phase, speed_, static_cast<long>(time_), &options_));
}

bool Program::WriteOptions(int sequence, int phase)
{
    const auto session = Session();
    if (!session)
        return false;
    return Record(session->Link().SetProgramOptions(sequence, phase, options_));
}

bool Program::DbRead(int n)
{
    const auto session = Session();
    if (!session)
        return false;
    CProgramTable table(&session->Database());
    // The range test short-circuits, so ReadProgram never sees n below 1 or above the record
    // count; with 3 records, n = 4 returns false before any read.
    if (n < 1 || n > table.GetNumOfProg() || !table.ReadProgram(n))
        return false;
    CopyFrom(table);
    return true;
}

bool Program::DbWrite(int n, long mixerId, long sequenceId, long phaseId)
{
    const auto session = Session();
    if (!session)
        return false;
    CProgramTable table(&session->Database());
    // The count is taken before anything is stored, so StoreAtPosition sees the table as it was.
    const int count = table.GetNumOfProg();
    CopyTo(table, mixerId, sequenceId, phaseId);
    if (!StoreAtPosition(
            n, count, [&](int position) { return table.WriteProgram(position); },
            [&] { return table.AppendProgram(); }))
        return false;
    phase_ = static_cast<int>(phaseId);
    return true;
}

bool Program::DbReadByID(long mixerId, long sequenceId, long phaseId)
{
    const auto session = Session();
    if (!session)
        return false;
    CProgramTable table(&session->Database());
    if (!table.ReadProgramByID(mixerId, sequenceId, phaseId))
        return false;
    CopyFrom(table);
    return true;
}

bool Program::DbWriteByID(long mixerId, long sequenceId, long phaseId)
{
    const auto session = Session();
    if (!session)
        return false;
    CProgramTable table(&session->Database());
    // The lookup has to come before CopyTo, because reading loads the stored record into table and
    // would replace the values just copied.
    const bool exists = table.ReadProgramByID(mixerId, sequenceId, phaseId);
    CopyTo(table, mixerId, sequenceId, phaseId);
    if (!StoreByKey(
            exists, mixerId > 0 && sequenceId > 0 && phaseId > 0,
            [&] { return table.WriteProgramByID(mixerId, sequenceId, phaseId); },
            [&] { return table.AppendProgram(); }))
        return false;
    // phase_ follows the key just stored, so Get reports it; CopyTo itself never changes the held
    // fields.
    phase_ = static_cast<int>(phaseId);
    return true;
}

boost::python::tuple Program::Get() const
{
    return boost::python::make_tuple(phase_, speed_, time_, options_);
}

void Program::Set(int speed, unsigned long time, const ProgramCMD& options)
{
    speed_ = speed;
    time_ = time;
    options_ = options;
}

void Program::CopyFrom(const CProgramTable& record)
{
    phase_ = static_cast<int>(record.GetProgID());
    // The table holds speed and time as float, and these pass through WholeNumber before being
    // cast to the held integer types.
    speed_ = static_cast<int>(WholeNumber(record.GetVel()));
    time_ = static_cast<unsigned long>(WholeNumber(record.GetAgiTime()));
    options_.ProgValid = record.GetValid();
    options_.ProgVelPwm = record.GetVelType();
    options_.ProgTimeSec = record.GetAgiType();
    options_.ProgDirection = record.GetDirection();
    options_.ProgVelPropH = record.GetVelProp();
    options_.ProgJumpPrg = record.GetJumper();
    options_.ProgChangeSeq = record.GetChange();
    // ProgDirectionEnable and ProgTimeExt have no column and keep their values.
}

void Program::CopyTo(CProgramTable& record, long mixerId, long sequenceId, long phaseId) const
{
    record.SetMixID(mixerId);
    record.SetSeqID(sequenceId);
    record.SetProgID(phaseId);
    record.SetValid(options_.ProgValid);
    record.SetVel(static_cast<float>(speed_));
    record.SetVelType(options_.ProgVelPwm);
    record.SetVelProp(options_.ProgVelPropH);
    record.SetAgiTime(static_cast<float>(time_));
    record.SetAgiType(options_.ProgTimeSec);
    record.SetDirection(options_.ProgDirection);
    record.SetChange(options_.ProgChangeSeq);
    record.SetJumper(options_.ProgJumpPrg);
}

}  // namespace kovrin_python
