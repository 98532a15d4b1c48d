#ifndef DORSEL_WDBASEFILES_H
#define DORSEL_WDBASEFILES_H

#include <string>

// File operations of the record database, kept apart from the SQL.
namespace wdbasefiles {

std::string Join(const std::string& directory, const std::string& name);
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the directory itself (one level); true when it is a directory
// afterwards.
bool MakeDirectory(const std::string& path);
// Creates every missing directory above `path`, not `path` itself.
bool MakeParents(const std::string& path);

// Creates an empty file under a name no one else uses, next to `finalPath`;
// empty on failure.
std::string CreateTemporaryBeside(const std::string& finalPath);
// Gives a finished file its final name, but never over an existing file: a
// file that appeared meanwhile is kept and `temporary` is removed. True when
// `finalPath` exists afterwards.
bool PublishWithoutReplacing(const std::string& temporary, const std::string& finalPath);
// Removes a database file with SQLite's companion files (-wal, -shm,
// -journal). True when the database file is gone.
bool RemoveDatabaseFile(const std::string& path);

} // namespace wdbasefiles

#endif
