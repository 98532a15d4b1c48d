#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class CWMDB;
class Machine;
class Sequence;

// What the database gateway needs from the window that started a save: the
// wait cursor, a yes/no question and an information box, each titled with
// the window's title. The gateway stays free of widgets; the program answers
// with message boxes (WindowDBPrompter), tests with a recorder.
class DBPrompter
{
public:
    virtual ~DBPrompter() = default;

    // Calls come in pairs; the gateway never leaves a wait cursor behind.
    virtual void ShowWaitCursor() = 0;
    virtual void RestoreCursor() = 0;
    // True only when the user answered yes.
    virtual bool AskYesNo(const QString& question) = 0;
    virtual void ShowInformation(const QString& text) = 0;
};

// The database gateway: stores a machine's identification and port settings,
// and its cycles with their phases, in the local tables (mixer, sequence,
// program) of the data folder ($LOCALDIR/mixer, see DefaultDataDirectory()).
// It only writes: nothing is ever read back into the project. Each operation
// opens its own holder and tables and closes them before it returns, so the
// files are never held open between two saves.
namespace DBInterface {

// Characters of the description and of the two messages that the tables keep.
constexpr int StoredTextLength = 24;

// A holder on the data folder with the three tables created; null (and a log
// record) when the folder or the tables cannot be made.
std::unique_ptr<CWMDB> OpenDatabase();

// The machine's record in "mixer". A record of the same id with another
// description (cut as stored) is replaced only when the user agrees to
// "Overwrite machine data?". True when the record was written (a failing
// write of the record itself is only logged, as the user has nothing to
// decide about it); false when the tables cannot be opened or the user
// refused.
bool SaveMachineData(DBPrompter& prompter, const Machine& machine);

// The cycle's record in "sequence" and its phases in "program": an existing
// cycle is replaced only after "Overwrite cycle data?", and then its old
// phases are removed first, so that the table holds exactly the cycle's
// phases afterwards. Results as SaveMachineData.
bool SaveCycleData(DBPrompter& prompter, const Machine& machine, const Sequence& cycle);

// "Save" of the cycle list: the machine's data, then the cycles of the given
// ids one after the other, stopping at the first that is not saved. Runs
// only while the machine serves its cycle list; an id without a cycle is
// skipped with a log record. True when the machine and every listed cycle
// were saved.
bool SaveToDatabase(DBPrompter& prompter, const Machine& machine, const QList<quint32>& cycleIds);

} // namespace DBInterface
