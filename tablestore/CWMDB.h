#ifndef DORSEL_CWMDB_H
#define DORSEL_CWMDB_H

// Dorsel: the local tables of machines ("mixer"), cycles ("sequence") and
// phases ("program"), one database file each in the data directory.
//
// A table object holds one record in memory and works on the current record
// of its table's handle. Handles belong to the holder CWMDB and are shared:
// copies of a holder or of a table object use the same handle, so the cursor
// moves for all of them, and closing it (a destroyed table object closes it)
// closes it for all of them until a new table object opens it again.

#include "DorselExport.h"

#include <array>
#include <memory>
#include <string>

class Wdbase;
class RecordExchange;

// Selects a table.
enum WMSPEC { WMSPEC_MIXER = 0, WMSPEC_SEQUENCE = 1, WMSPEC_PROGRAM = 2 };

class DORSEL_EXPORT CWMDB
{
public:
    // Starts on the default data directory (DefaultDataDirectory()).
    CWMDB();
    CWMDB(const CWMDB& other);
    CWMDB& operator=(const CWMDB& other);
    ~CWMDB();

    bool SetDataDir(const char* dir);
    bool CreateDB();
    bool DeleteDB();
    bool Open(Wdbase* handle);
    void CloseAll();
    Wdbase* Handle(WMSPEC table) const;

private:
    friend class CDorselTable;
    std::shared_ptr<Wdbase> SharedHandle(WMSPEC table) const;

    bool Exist(WMSPEC table) const;
    bool Create(WMSPEC table);
    bool Delete(WMSPEC table);
    int DbToI(const Wdbase* handle) const;

    std::array<std::shared_ptr<Wdbase>, 3> m_handles;
};

// What the three table classes share: the handle, moving through the table
// and the steps of reading, writing and deleting records.
class DORSEL_EXPORT CDorselTable
{
public:
    virtual ~CDorselTable();

    bool Top();
    bool Bottom();
    bool Next();
    bool Previous();
    // True past the last (first) record, and when the table is not open, so
    // that a walk over a closed table ends at once.
    bool Eof() const;
    bool Bof() const;
    // true: key order; false: file order. Goes to the first record.
    bool SortByID(bool byId);

protected:
    CDorselTable(CWMDB* holder, WMSPEC table);
    CDorselTable(const CDorselTable& other);
    CDorselTable& operator=(const CDorselTable& other);

    bool IsOpen() const;
    Wdbase* Db() const { return m_pDb.get(); }

    int CountRecords() const;
    // Records from the top to the end of the table whose id columns hold the
    // given values.
    int CountMatching(const char* column1, long value1, const char* column2 = nullptr, long value2 = 0);
    bool GotoExisting(int position);
    bool GotoPositive(int position);
    bool SeekKey(const std::string& key);
    bool DeleteCurrentAndPack();
    bool DeleteAt(int position);
    // Deletes, in file order, every record whose id columns hold the given
    // values, then packs once; false when nothing was deleted.
    bool DeleteMatching(const char* column1, long value1, const char* column2 = nullptr, long value2 = 0);
    bool AppendBlankRecord();

    // A table names its columns and fields once, in Exchange(); reading,
    // writing and clearing the record all run through it.
    virtual void Exchange(RecordExchange& io) = 0;
    // The current record into the fields, or the fields into it; false when
    // the table is not open or at its end.
    bool read_data();
    bool write_data();
    void Clear();

    // Key text of the table index: each id right-aligned in five characters.
    static std::string MakeKey(long id1);
    static std::string MakeKey(long id1, long id2);
    static std::string MakeKey(long id1, long id2, long id3);

private:
    CWMDB* m_pHolder = nullptr;       // not owned; only used to open the handle
    std::shared_ptr<Wdbase> m_pDb;    // shared with the holder and with copies
};

class DORSEL_EXPORT CMixerTable : public CDorselTable
{
public:
    explicit CMixerTable(CWMDB* holder);
    CMixerTable(const CMixerTable& other) = default;
    CMixerTable& operator=(const CMixerTable& other) = default;
    ~CMixerTable() override;

    bool ReadMixerData();
    bool ReadMixerData(int position);
    bool ReadMixerDataByID(int mixId);
    bool WriteMixerData(int position);
    bool WriteMixerDataByID(int mixId);
    bool DeleteMixerData(int position);
    bool DeleteMixerDataByID(int mixId);
    bool AppendMixerData();
    int GetNumOfMixer() const;

    int GetID() const { return m_ID; }
    void SetID(int id) { m_ID = id; }
    int GetUnit() const { return m_Unit; }
    void SetUnit(int unit) { m_Unit = unit; }
    const char* GetDescr() const { return m_Descr; }
    void SetDescr(const char* descr);
    int GetPort() const { return m_Port; }
    void SetPort(int port) { m_Port = port; }
    int GetBaud() const { return m_Baud; }
    void SetBaud(int baud) { m_Baud = baud; }
    char GetParity() const { return m_Parity; }
    void SetParity(char parity) { m_Parity = parity; }
    int GetStopB() const { return m_StopB; }
    void SetStopB(int stopBits) { m_StopB = stopBits; }
    int GetDataB() const { return m_DataB; }
    void SetDataB(int dataBits) { m_DataB = dataBits; }
    bool GetFlowCtr() const { return m_FlowCtr; }
    void SetFlowCtr(bool flowControl) { m_FlowCtr = flowControl; }

private:
    void Exchange(RecordExchange& io) override;

    int m_ID = 0;
    int m_Unit = 0;
    char m_Descr[51] = {};
    int m_Port = 0;
    int m_Baud = 0;
    char m_Parity = 0;
    int m_StopB = 0;
    int m_DataB = 0;
    bool m_FlowCtr = false;
};

class DORSEL_EXPORT CSequenceTable : public CDorselTable
{
public:
    explicit CSequenceTable(CWMDB* holder);
    CSequenceTable(const CSequenceTable& other) = default;
    CSequenceTable& operator=(const CSequenceTable& other) = default;
    ~CSequenceTable() override;

    bool ReadSequence();
    bool ReadSequence(int position);
    bool ReadSequenceByID(long mixId, long seqId);
    bool WriteSequence(int position);
    bool WriteSequenceByID(long mixId, long seqId);
    bool DeleteSequence(int position);
    bool DeleteSequenceByID(long mixId, long seqId);
    bool AppendSequence();
    int GetNumOfSeq() const;
    int GetNumOfSeq(long mixId);

    long GetMixID() const { return m_MixID; }
    void SetMixID(long mixId) { m_MixID = mixId; }
    long GetSeqID() const { return m_SeqID; }
    void SetSeqID(long seqId) { m_SeqID = seqId; }
    bool GetValid() const { return m_Valid; }
    void SetValid(bool valid) { m_Valid = valid; }
    const char* GetMsg1() const { return m_Msg1; }
    void SetMsg1(const char* message);
    const char* GetMsg2() const { return m_Msg2; }
    void SetMsg2(const char* message);
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float GetAccTime() const { return m_AccTime; }
    void SetAccTime(float accTime) { m_AccTime = accTime; }
    bool GetAccType() const { return m_AccType; }
    void SetAccType(bool accType) { m_AccType = accType; }
    float GetAgiTime() const { return m_AgiTime; }
    void SetAgiTime(float agiTime) { m_AgiTime = agiTime; }
    bool GetAgiType() const { return m_AgiType; }
    void SetAgiType(bool agiType) { m_AgiType = agiType; }
    bool GetAgiProp() const { return m_AgiProp; }
    void SetAgiProp(bool agiProp) { m_AgiProp = agiProp; }
    int GetCloseForce() const { return m_CloseForce; }
    void SetCloseForce(int closeForce) { m_CloseForce = closeForce; }
    bool GetCloseForceType() const { return m_CloseForceType; }
    void SetCloseForceType(bool closeForceType) { m_CloseForceType = closeForceType; }
    bool GetMultiSeq() const { return m_MultiSeq; }
    void SetMultiSeq(bool multiSeq) { m_MultiSeq = multiSeq; }

private:
    void Exchange(RecordExchange& io) override;

    long m_MixID = 0;
    long m_SeqID = 0;
    bool m_Valid = false;
    char m_Msg1[25] = {};
    char m_Msg2[25] = {};
    float m_Speed = 0;
    float m_AccTime = 0;
    bool m_AccType = false;
    float m_AgiTime = 0;
    bool m_AgiType = false;
    bool m_AgiProp = false;
    int m_CloseForce = 0;
    bool m_CloseForceType = false;
    bool m_MultiSeq = false;
};

class DORSEL_EXPORT CProgramTable : public CDorselTable
{
public:
    explicit CProgramTable(CWMDB* holder);
    CProgramTable(const CProgramTable& other) = default;
    CProgramTable& operator=(const CProgramTable& other) = default;
    ~CProgramTable() override;

    bool ReadProgram();
    bool ReadProgram(int position);
    bool ReadProgramByID(long mixId, long seqId, long progId);
    bool WriteProgram(int position);
    bool WriteProgramByID(long mixId, long seqId, long progId);
    bool DeleteProgram(int position);
    // seqId and progId both 0: every phase of the machine mixId.
    bool DeleteProgramByID(long mixId, long seqId, long progId);
    bool AppendProgram();
    int GetNumOfProg() const;
    int GetNumOfProg(long mixId, long seqId);

    long GetMixID() const { return m_MixID; }
    void SetMixID(long mixId) { m_MixID = mixId; }
    long GetSeqID() const { return m_SeqID; }
    void SetSeqID(long seqId) { m_SeqID = seqId; }
    long GetProgID() const { return m_ProgID; }
    void SetProgID(long progId) { m_ProgID = progId; }
    bool GetValid() const { return m_Valid; }
    void SetValid(bool valid) { m_Valid = valid; }
    float GetVel() const { return m_Vel; }
    void SetVel(float vel) { m_Vel = vel; }
    bool GetVelType() const { return m_VelType; }
    void SetVelType(bool velType) { m_VelType = velType; }
    bool GetVelProp() const { return m_VelProp; }
    void SetVelProp(bool velProp) { m_VelProp = velProp; }
    float GetAgiTime() const { return m_AgiTime; }
    void SetAgiTime(float agiTime) { m_AgiTime = agiTime; }
    bool GetAgiType() const { return m_AgiType; }
    void SetAgiType(bool agiType) { m_AgiType = agiType; }
    bool GetDirection() const { return m_Direction; }
    void SetDirection(bool direction) { m_Direction = direction; }
    bool GetChange() const { return m_Change; }
    void SetChange(bool change) { m_Change = change; }
    bool GetJumper() const { return m_Jumper; }
    void SetJumper(bool jumper) { m_Jumper = jumper; }

private:
    void Exchange(RecordExchange& io) override;

    long m_MixID = 0;
    long m_SeqID = 0;
    long m_ProgID = 0;
    bool m_Valid = false;
    float m_Vel = 0;
    bool m_VelType = false;
    bool m_VelProp = false;
    float m_AgiTime = 0;
    bool m_AgiType = false;
    bool m_Direction = false;
    bool m_Change = false;
    bool m_Jumper = false;
};

#endif
