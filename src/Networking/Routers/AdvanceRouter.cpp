/*
 * Builds the two GET requests of the advance area, neither with a body; only the borrower request
 * carries a query.
 */
#include "Networking/Routers/AdvanceRouter.h"

using namespace Qt::StringLiterals;

AdvanceRouter AdvanceRouter::getBorrower()
{
    return AdvanceRouter({.method = "GET",
                          .path = u"advance/borrower/"_s,
                          .query = {{u"type"_s, u"consumer"_s}}});
}

AdvanceRouter AdvanceRouter::getOffer()
{
    return AdvanceRouter({.method = "GET", .path = u"advance/offer/"_s});
}
