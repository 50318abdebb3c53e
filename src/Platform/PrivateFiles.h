// Directories and files only their owner may read: preferences, the local cache, crash reports
// and exported statements.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

// Writes the file whole and owner-only (0600): written aside in its directory and renamed into
// place, so that a reader never meets half a file and an earlier file of that name is replaced
// whole. Only a regular file may stand at the path: a link (to a file or to a directory) or
// anything else there is refused and left as it is; one planted after that check is replaced by
// the rename, never followed. So nothing outside the directory is ever written. Gives the reason
// of a failure, for logs, and none once the file is in place.
std::optional<QString> replacePrivateFile(const QString &path, const QByteArray &contents);

// What copyPrivateFile could not do.
struct CopyFailure
{
    enum class Step {
        reading, // the source is missing, not a regular file, too large or unreadable
        writing, // the target could not be written or put in its place
    };

    Step step;
    // The file system's, for logs.
    QString reason;
};

// Copies the regular file at `source`, of at most `limit` bytes, to `target` as
// replacePrivateFile writes a file: whole, owner-only, never through a link. The source is only
// read, whatever happens, and a failure leaves the target as it was. Gives none once the copy is
// in place.
std::optional<CopyFailure> copyPrivateFile(const QString &source, const QString &target,
                                           qint64 limit);

// Writes the directory's entries to disk, so that a file made, renamed or removed in it stays so
// after a power loss, not only after a crash. Gives the reason of a failure, for logs.
std::optional<QString> syncDirectory(const QString &path);

// What readPrivateFile found at a path.
struct ReadFile
{
    enum class Outcome {
        read, // `contents` holds the whole file
        absent, // nothing stands at the path
        notAFile, // a link, a directory or anything else but a regular file, left as it is
        tooLarge, // a file longer than the limit, of which nothing was read
        failed, // `reason` says why, for logs
    };

    Outcome outcome;
    QByteArray contents;
    QString reason;
};

// Reads the whole regular file at the path, of at most `limit` bytes. It never reads through a
// link nor waits on a pipe: what stands at the path is opened without following a link and read
// only when it is a regular file, and a file longer than the limit (or grown past it while read)
// is refused before its contents reach memory.
//
// A file of this user's that others may read is made the owner's only (0600) as it is read, not
// only when it is next written: through the descriptor opened, so that nothing put in its place
// meanwhile is changed. A file that cannot be made so is still read.
ReadFile readPrivateFile(const QString &path, qint64 limit);

} // namespace PrivateFiles
