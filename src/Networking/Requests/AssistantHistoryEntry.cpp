/*
 * Turns one chat message into a JSON object of two keys.
 */
#include "Networking/Requests/AssistantHistoryEntry.h"

JsonBody AssistantHistoryEntry::parameters() const
{
    return JsonBody().set("role", role).set("content", content);
}
