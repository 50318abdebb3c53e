// The what's-new feed: pages of items and the mark that one was seen. Neither sends a body, so
// neither declares a content type.
#pragma once

#include "Networking/EndpointRouter.h"

#include <QString>

class ContentRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // A page of the fixed size 20 from the offset; seen items only when asked for. Answered with
    // a page of WhatsNewItem.
    static ContentRouter whatsNew(bool includeSeen, int offset);
    static ContentRouter markWhatsNewSeen(const QString &id);

private:
    using EndpointRouter::EndpointRouter;
};
