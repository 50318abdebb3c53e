// The advance area: the borrower record, always asked for a consumer, and the current advance
// offer that the insights screen shows.
#pragma once

#include "Networking/EndpointRouter.h"

class AdvanceRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Not sent yet.
    static AdvanceRouter getBorrower();
    // Answered with an AdvanceOffer.
    static AdvanceRouter getOffer();

private:
    using EndpointRouter::EndpointRouter;
};
