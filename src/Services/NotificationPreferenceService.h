// The notification switch requests over the API client. It keeps nothing between calls: the
// screens that show the switches make one where they need it.
#pragma once

#include "Services/NotificationPreferenceServicing.h"

class APIClient;

class NotificationPreferenceService final : public NotificationPreferenceServicing
{
public:
    // The client must outlive the service.
    explicit NotificationPreferenceService(APIClient &client);
    // Over the shared client.
    NotificationPreferenceService();

    // Walks the pages of 20 by raising the offset to the number of switches gathered, while a
    // page has a next link and adds a switch not seen before. It also stops, keeping what it
    // gathered, at a next link an earlier page gave or after 50 pages, so that a service whose
    // pages never end cannot hold the caller forever. The first page that fails throws the
    // client's APIError and nothing gathered is given.
    QCoro::Task<QList<NotificationPreference>> loadAll(QString channel,
                                                       std::optional<QString> notificationType,
                                                       Async::CancellationToken token) override;
    // Both throw the client's APIError, an answer that does not decode included.
    QCoro::Task<NotificationPreference> createPreference(QString notificationType, QString channel,
                                                         bool isEnabled,
                                                         Async::CancellationToken token) override;
    QCoro::Task<NotificationPreference> updatePreference(QString id, bool isEnabled,
                                                         Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
