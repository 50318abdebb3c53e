// The SQLite database of the local cache as every connection to it is made: the open flags, the
// settings of the connection and the schema in one place, so that whatever is measured against
// the cache (bench/LocalCacheBench.cpp) opens its database exactly as the cache does.
#pragma once

#include "Platform/Sqlite.h"

#include <QString>

#include <variant>

namespace CacheFile {

// The schema version this application writes (SQLite's user_version).
inline constexpr qint64 schemaVersion = 2;

// Opens the database at `path` (":memory:" for one that lives as long as the connection) as
// Sqlite::open() does, with the write-ahead log, normal syncing, deleted content overwritten and
// temporary data kept in memory, and brings it to the current schema, migrating an older file in
// place. A file of a newer schema version is refused.
std::variant<Sqlite::Database, Sqlite::Failure> open(const QString &path);

} // namespace CacheFile
