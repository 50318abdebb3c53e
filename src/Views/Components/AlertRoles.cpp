/*
 * Turns a list of roles into positions in that same list, keeping no state between calls.
 */
#include "Views/Components/AlertRoles.h"

#include <algorithm>
#include <numeric>

QList<int> AlertRoles::buttonOrder(const QList<int> &roles)
{
    QList<int> order(roles.size());
    std::iota(order.begin(), order.end(), 0);
    // Stability keeps the declared order within each group: Normal, Cancel, Destructive gives 1,
    // 0, 2.
    std::stable_partition(order.begin(), order.end(),
                          [&roles](int position) { return roles[position] == Cancel; });
    return order;
}

int AlertRoles::defaultAction(const QList<int> &roles)
{
    return int(roles.indexOf(Normal));
}

int AlertRoles::cancelAction(const QList<int> &roles)
{
    return int(roles.indexOf(Cancel));
}

int AlertRoles::focusedAction(const QList<int> &roles)
{
    const int cancel = cancelAction(roles);
    if (cancel >= 0 && roles.contains(Destructive))
        return cancel;
    for (const int action : {defaultAction(roles), cancel}) {
        if (action >= 0)
            return action;
    }
    // Reached with neither a normal nor a cancel action: among destructive ones alone, the first
    // takes the focus.
    return roles.isEmpty() ? -1 : 0;
}
