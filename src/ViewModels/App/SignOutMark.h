// Whether a sign-out has begun and not yet finished, kept as a file that outlives the process: a
// sign-out that a crash, a kill or a power loss cuts short is known at the next launch, which
// finishes it before anything of the signed-out user can be read.
#pragma once

#include <QString>

// The file "sign-out-pending" (empty, 0600) in a directory; the application's lies beside its
// preferences. Each change is on disk, the directory's entry included, before it returns true;
// a failure is logged and gives false. Main thread only.
class SignOutMark
{
public:
    explicit SignOutMark(QString directory);
    // In UserDefaults::storageRoot().
    static SignOutMark standard();

    bool isSet() const;
    bool set();
    // An absent mark is cleared already.
    bool clear();

private:
    QString path() const;

    QString m_directory;
};
