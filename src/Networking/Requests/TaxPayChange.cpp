/*
 * Writes the set fields of a pay change into a request body.
 */
#include "Networking/Requests/TaxPayChange.h"

JsonBody TaxPayChange::parameters() const
{
    JsonBody body;
    body.setIfPresent("payDate", payDate)
            .setIfPresent("grossAmount", grossAmount)
            .setIfPresent("employer", employer)
            .setIfPresent("reasons", reasons);
    // The outer optional says whether to send the member, the inner one whether it is a text or
    // null.
    if (notSeenAnswer) {
        if (*notSeenAnswer)
            body.set("notSeenAnswer", **notSeenAnswer);
        else
            body.setNull("notSeenAnswer");
    }
    return body;
}
