// Directories and files only their owner may read: preferences, the local cache, crash reports
// and exported statements.
#pragma once

#include <QString>

namespace PrivateFiles {

// Creates the directory (and its parents) when missing, and makes it the owner's only (0700).
bool createPrivateDirectory(const QString &path);

// The same for a directory whose contents must not be redirected: what stands at the path must be
// a real directory owned by this user, so a link or another account's directory in its place is
// refused rather than followed or loosened.
bool createOwnedPrivateDirectory(const QString &path);

// Creates the file when missing and makes it the owner's only (0600). SQLite gives the
// write-ahead log and its index the permissions of the database file, so making that file private
// first keeps all three private whatever the umask.
bool createPrivateFile(const QString &path);

} // namespace PrivateFiles
