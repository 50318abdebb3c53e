/*
 * Turns a question and its conversation into a single POST, converting the history entry by entry
 * in the order given, so the sequence of turns survives.
 */
#include "Networking/Routers/AssistantRouter.h"

using namespace Qt::StringLiterals;

AssistantRouter AssistantRouter::chat(const QString &message,
                                      const QList<AssistantHistoryEntry> &history)
{
    QList<JsonBody> entries;
    entries.reserve(history.size());
    for (const auto &entry : history)
        entries.append(entry.parameters());
    return AssistantRouter({.method = "POST",
                            .path = u"assistant/chat/"_s,
                            .body = JsonBody().set("message", message).set("history", entries)});
}
