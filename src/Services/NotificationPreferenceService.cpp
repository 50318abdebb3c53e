/*
 * Turns each call into NotificationRouter requests sent through the client. Creating and updating
 * take one request each and hand back the client's task, while loadAll() gives gatherPages() a
 * function that fetches the page at a given offset and lets it drive the walk.
 */
#include "Services/NotificationPreferenceService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/NotificationRouter.h"
#include "Services/PageGathering.h"

#include <utility>

using namespace Qt::StringLiterals;

// Nothing of the service is touched once a request is under way, so a caller may let the service
// go before the answer arrives.

namespace {

using PreferencePage = PaginatedResponse<NotificationPreference>;

} // namespace

NotificationPreferenceService::NotificationPreferenceService(APIClient &client)
    : m_client(client)
{ }

NotificationPreferenceService::NotificationPreferenceService()
    : NotificationPreferenceService(*APIClient::shared())
{ }

QCoro::Task<QList<NotificationPreference>>
NotificationPreferenceService::loadAll(QString channel, std::optional<QString> notificationType,
                                       Async::CancellationToken token)
{
    // A local reference lets the lambda capture the client itself; capturing m_client would
    // capture the service's this pointer.
    APIClient &client = m_client;
    return gatherPages<NotificationPreference>(
            [&client, channel = std::move(channel), notificationType = std::move(notificationType),
             token = std::move(token)](int offset) {
                // Called once per page, so the channel, type and token are passed on without being
                // moved out: the next page needs them again.
                return client.request<NotificationRouter, PreferencePage>(
                        NotificationRouter::preferences(channel, notificationType, offset), token);
            },
            u"Notification preferences"_s);
}

QCoro::Task<NotificationPreference>
NotificationPreferenceService::createPreference(QString notificationType, QString channel,
                                                bool isEnabled, Async::CancellationToken token)
{
    // The position goes along with the creation, so a switch that starts off needs no update
    // afterwards.
    return m_client.request<NotificationRouter, NotificationPreference>(
            NotificationRouter::createPreference(notificationType, channel, isEnabled),
            std::move(token));
}

QCoro::Task<NotificationPreference>
NotificationPreferenceService::updatePreference(QString id, bool isEnabled,
                                                Async::CancellationToken token)
{
    // Only the id and the new position are passed, so this call cannot move a switch to another
    // type or channel.
    return m_client.request<NotificationRouter, NotificationPreference>(
            NotificationRouter::updatePreference(id, isEnabled), std::move(token));
}
