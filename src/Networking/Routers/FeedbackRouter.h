// Written feedback and the idea board. The two board requests share one path: reading whether the
// board is offered is a GET, asking for a link into it a POST; neither sends a body, so neither
// declares a content type.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/FeedbackSource.h"

#include <QString>

class FeedbackRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // The message as given; the caller trims it.
    static FeedbackRouter submit(const QString &message, FeedbackSource source);
    // Answered with an IdeaBoardAvailability, or null.
    static FeedbackRouter ideaBoardAvailability();
    // Answered with an IdeaBoardLink.
    static FeedbackRouter ideaBoardLink();

private:
    using EndpointRouter::EndpointRouter;
};
