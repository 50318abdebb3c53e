/*
 * Chains slices of incubation: a count above zero requests one, each slice requests the next while
 * objects remain, and zero cancels it.
 */
#include "Views/PassIncubation.h"

PassIncubation::PassIncubation(QObject *parent)
    : QObject(parent)
    , m_nextSlice([this] { runSlice(); }, this)
{ }

void PassIncubation::incubatingObjectCountChanged(int incubatingObjectCount)
{
    if (incubatingObjectCount == 0)
        m_nextSlice.cancel();
    else
        m_nextSlice.request();
}

void PassIncubation::runSlice()
{
    incubateFor(int(passBudget.count()));
    // Read after the slice, which may have finished the last object.
    if (incubatingObjectCount() > 0)
        m_nextSlice.request();
}
