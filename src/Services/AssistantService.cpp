/*
 * Turns one question and the conversation before it into a single assistant request and hands back
 * the decoded reply.
 */
#include "Services/AssistantService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/AssistantRouter.h"

namespace {

// Keeps count and order: three messages give three entries, and an empty history gives an empty
// list.
QList<AssistantHistoryEntry> historyEntries(const QList<AssistantMessage> &history)
{
    QList<AssistantHistoryEntry> entries;
    entries.reserve(history.size());
    for (const auto &message : history)
        entries.append({.role = message.role.rawValue(), .content = message.content});
    return entries;
}

} // namespace

AssistantService::AssistantService(APIClient &client)
    : m_client(client)
{ }

AssistantService::AssistantService()
    : AssistantService(*APIClient::shared())
{ }

QCoro::Task<AssistantReply> AssistantService::chat(QString message, QList<AssistantMessage> history,
                                                   Async::CancellationToken token) const
{
    // The token is moved because nothing after this needs it.
    auto asking = m_client.request<AssistantRouter, AssistantReply>(
            AssistantRouter::chat(message, historyEntries(history)), std::move(token));
    co_return co_await asking;
}
