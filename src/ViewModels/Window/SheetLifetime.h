// How long a sheet's own model lives once whoever made it lets go of it: until the sheet that
// shows it has gone. The sheet's content is made later, in the background, and stands until the
// sheet has gone, reading the model all along; the event loop does not order that before a
// deletion of the model, so neither its maker's deleteLater() nor its parent's end may take it.
//
// The model holds one, hands it the sheet as the sheet is presented, and lets go of itself
// through it, never by being deleted.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>

class SheetLifetime
{
public:
    // The sheet that shows the model, from when it is presented.
    void showIn(QObject *sheet);
    // Takes `model` from its parent: it goes at once when no sheet shows it (any more), else once
    // that sheet has gone.
    void release(QObject *model) const;

private:
    QPointer<QObject> m_sheet;
};
