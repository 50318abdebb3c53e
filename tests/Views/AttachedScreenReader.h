// A screen reader attached to the application for as long as it stands, in-process and without a
// bus: Qt's accessibility is made active, as an assistive technology on the desktop's bus makes
// it, and every accessibility event is read the way the desktop's bridge and a reader read it
// (the object's role, states, name and description, its place among its parent's children, and
// its children's). A view that hands a reader an object it cannot read, or one in the middle of
// being destroyed, then fails its test as it would fail a person using one, rather than only
// when a reader happens to run.
#pragma once

#include <QStringList>

class QObject;

namespace TestSupport {

class AttachedScreenReader
{
public:
    AttachedScreenReader();
    // Detaches once the last reader standing goes.
    ~AttachedScreenReader();
    AttachedScreenReader(const AttachedScreenReader &) = delete;
    AttachedScreenReader &operator=(const AttachedScreenReader &) = delete;

    // What a reader says, a line each, since it was attached or last told to forget: where the
    // focus went ("focus Button: Continue", its role and name) and each dialog that showed
    // ("dialog: Level up"), alert ("alert: Account deleted") or notification, which a reader
    // speaks as it shows ("notification: Challenge started! No takeaway").
    QStringList said() const;
    // The texts that edits of `object` inserted and removed, as the desktop's bridge hands them
    // to a reader with each edit (a reader speaks what was typed), since it was attached or last
    // told to forget.
    QStringList editsHeard(const QObject *object) const;
    // The descriptions of `object` a reader read each time it was told its description changed,
    // since it was attached or last told to forget.
    QStringList descriptionsHeard(const QObject *object) const;
    void forget();

    // No reader attached while it stands, as on a desktop that runs none; it attaches again as
    // it goes, as a reader started later does.
    class Absence
    {
    public:
        Absence();
        ~Absence();
        Absence(const Absence &) = delete;
        Absence &operator=(const Absence &) = delete;
    };
};

} // namespace TestSupport
