// A screen's model that reloads its data when the user asks for a refresh (the Refresh command
// and the main window's refresh button). Screens take part with one line in QML:
//
//     RefreshCommand { refreshable: model }
//
// A refresh is never cancelled by the screen going away: the screen's model may be destroyed
// while its refresh() is still suspended, so a refresh must not touch its object after an await
// unless it knows the object is still there (keep the object in a QPointer, or cancel the awaits
// through a CancellationScope the object owns). A refresh reports its own failures: any
// exception that leaves it is logged and dropped.
#pragma once

#include <QCoroTask>

class Refreshable
{
public:
    virtual ~Refreshable() = default;

    virtual QCoro::Task<> refresh() = 0;
};
