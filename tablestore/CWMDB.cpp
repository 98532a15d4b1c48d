#include "CWMDB.h"

#include "DataDirectory.h"
#include "TableDefinitions.h"
#include "Wdbase.h"
#include "WdbaseFiles.h"

#include <cstring>

namespace {

// Longest directory name accepted, leaving room for a file name within the
// path lengths the table files have always had.
constexpr size_t kMaxDirectoryLength = 258;

constexpr WMSPEC kTables[] = {WMSPEC_MIXER, WMSPEC_SEQUENCE, WMSPEC_PROGRAM};

bool IsTable(int table)
{
    return table >= WMSPEC_MIXER && table <= WMSPEC_PROGRAM;
}

} // namespace

CWMDB::CWMDB()
{
    for (WMSPEC table : kTables) {
        m_handles[table] = std::make_shared<Wdbase>();
        m_handles[table]->SetFiles(&TableDefinition(table));
    }
    // The default folder sits in the user's data folder, whose own parents
    // may not exist yet on a new account; the folder itself is made by
    // SetDataDir as for any other.
    const std::string directory = DefaultDataDirectory();
    if (!directory.empty())
        wdbasefiles::MakeParents(directory);
    SetDataDir(directory.c_str());
}

CWMDB::CWMDB(const CWMDB& other) = default;
CWMDB& CWMDB::operator=(const CWMDB& other) = default;

CWMDB::~CWMDB()
{
    CloseAll();
}

bool CWMDB::SetDataDir(const char* dir)
{
    CloseAll();
    if (!dir || !dir[0] || std::strlen(dir) > kMaxDirectoryLength)
        return false;
    if (!wdbasefiles::IsDirectory(dir) && !wdbasefiles::MakeDirectory(dir))
        return false;
    for (const auto& handle : m_handles)
        handle->SetPath(dir);
    // The folder is accepted even when its tables cannot be made or opened:
    // the caller learns that from CreateDB.
    CreateDB();
    return true;
}

bool CWMDB::CreateDB()
{
    CloseAll();
    for (WMSPEC table : kTables)
        if (!Create(table))
            return false;
    return true;
}

bool CWMDB::DeleteDB()
{
    CloseAll();
    for (WMSPEC table : kTables)
        if (!Delete(table))
            return false;
    return true;
}

bool CWMDB::Open(Wdbase* handle)
{
    if (DbToI(handle) < 0)
        return false;
    if (handle->IsOpen(0))
        return true;
    return handle->Access(0) && handle->Open();
}

void CWMDB::CloseAll()
{
    for (const auto& handle : m_handles)
        handle->Close();
}

Wdbase* CWMDB::Handle(WMSPEC table) const
{
    return SharedHandle(table).get();
}

std::shared_ptr<Wdbase> CWMDB::SharedHandle(WMSPEC table) const
{
    return IsTable(table) ? m_handles[table] : nullptr;
}

bool CWMDB::Exist(WMSPEC table) const
{
    return m_handles[table]->Access(0);
}

bool CWMDB::Create(WMSPEC table)
{
    Wdbase& handle = *m_handles[table];
    if (handle.IsOpen(0))
        return false;
    if (!Exist(table) && !handle.CreateDb(TableDefinition(table).fields))
        return false;
    return handle.Open() && Open(&handle);
}

bool CWMDB::Delete(WMSPEC table)
{
    Wdbase& handle = *m_handles[table];
    handle.Close();
    bool removed = true;
    for (int file = handle.GetIdxCount(); file >= 0; --file)
        removed = handle.Unlink(file) && removed;
    return removed;
}

int CWMDB::DbToI(const Wdbase* handle) const
{
    if (!handle)
        return -1;
    for (WMSPEC table : kTables)
        if (m_handles[table].get() == handle)
            return table;
    return -1;
}
