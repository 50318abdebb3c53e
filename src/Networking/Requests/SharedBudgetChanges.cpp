/*
 * Collects the set fields of a budget edit, nesting the split's own body.
 */
#include "Networking/Requests/SharedBudgetChanges.h"

JsonBody SharedBudgetChanges::parameters() const
{
    JsonBody body;
    body.setIfPresent("name", name).setIfPresent("limit", limit);
    if (split)
        body.set("split", split->parameters());
    return body;
}
