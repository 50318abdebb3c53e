// The assistant chat: one question with the recent conversation, answered with the reply and the
// coins it cost.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/AssistantHistoryEntry.h"

#include <QList>
#include <QString>

class AssistantRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // The history oldest first, sent as given; an empty one is still sent, as an empty array.
    // Answered with an AssistantReply.
    static AssistantRouter chat(const QString &message,
                                const QList<AssistantHistoryEntry> &history);

private:
    using EndpointRouter::EndpointRouter;
};
