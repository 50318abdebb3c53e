#include "Services/NotificationPreferenceService.h"

#include "Models/PaginatedResponse.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/NotificationRouter.h"
#include "Platform/Logging.h"

#include <QSet>

#include <algorithm>
#include <utility>

// Nothing of the service is touched once a request is under way, so a caller may let the service
// go before the answer arrives.

namespace {

using PreferencePage = PaginatedResponse<NotificationPreference>;

// A channel has a handful of kinds; only a service that never ends its list comes near this.
constexpr int maximumPages = 50;

QCoro::Task<QList<NotificationPreference>>
gatherPreferences(APIClient &client, QString channel, std::optional<QString> notificationType)
{
    QList<NotificationPreference> gathered;
    QSet<QString> seenIDs;
    QSet<QString> seenNextLinks;
    for (int pages = 1;; ++pages) {
        auto requesting = client.request<NotificationRouter, PreferencePage>(
                NotificationRouter::preferences(channel, notificationType, int(gathered.size())));
        const PreferencePage page = co_await requesting;
        const bool addsAny = std::any_of(
                page.results.cbegin(), page.results.cend(),
                [&](const auto &preference) { return !seenIDs.contains(preference.id); });
        // An empty page ends the list whatever it links to; a page of switches already gathered
        // would only repeat itself.
        if (!addsAny) {
            if (!page.results.isEmpty())
                qCWarning(lcNetwork) << "Notification preferences: page" << pages
                                     << "repeats earlier ones; keeping" << gathered.size();
            co_return gathered;
        }
        for (const NotificationPreference &preference : page.results) {
            seenIDs.insert(preference.id);
            gathered.append(preference);
        }
        if (!page.next)
            co_return gathered;
        if (seenNextLinks.contains(*page.next) || pages == maximumPages) {
            qCWarning(lcNetwork) << "Notification preferences: the pages do not end; keeping"
                                 << gathered.size() << "from" << pages << "pages";
            co_return gathered;
        }
        seenNextLinks.insert(*page.next);
    }
}

} // namespace

NotificationPreferenceService::NotificationPreferenceService(APIClient &client)
    : m_client(client)
{ }

NotificationPreferenceService::NotificationPreferenceService()
    : NotificationPreferenceService(APIClient::shared())
{ }

QCoro::Task<QList<NotificationPreference>>
NotificationPreferenceService::loadAll(QString channel, std::optional<QString> notificationType)
{
    return gatherPreferences(m_client, std::move(channel), std::move(notificationType));
}

QCoro::Task<NotificationPreference>
NotificationPreferenceService::createPreference(QString notificationType, QString channel,
                                                bool isEnabled)
{
    return m_client.request<NotificationRouter, NotificationPreference>(
            NotificationRouter::createPreference(notificationType, channel, isEnabled));
}

QCoro::Task<NotificationPreference> NotificationPreferenceService::updatePreference(QString id,
                                                                                    bool isEnabled)
{
    return m_client.request<NotificationRouter, NotificationPreference>(
            NotificationRouter::updatePreference(id, isEnabled));
}
