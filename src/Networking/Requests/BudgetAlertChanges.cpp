/*
 * Builds a JSON body from only the settings that are present.
 */
#include "Networking/Requests/BudgetAlertChanges.h"

JsonBody BudgetAlertChanges::parameters() const
{
    JsonBody body;
    body.setIfPresent("alertPoints", alertPoints).setIfPresent("paceAlert", paceAlert);
    return body;
}
