// The notification inbox, push registration, notification preferences and the e-mail disclosure
// of the consumer data right (CDR) with the user's election.
#pragma once

#include "Networking/EndpointRouter.h"

#include <QStringList>

#include <optional>

class NotificationRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // An unread-only page asks for "isRead" false; any other asks for every notification.
    // Answered with a NotificationPage.
    static NotificationRouter list(bool unreadOnly, int limit, int offset);
    static NotificationRouter markRead(const QStringList &ids);
    // Registers this computer's push token with the time zone the system is in now, so that a
    // registration after a move reports the new zone.
    static NotificationRouter registerDevice(const QString &token, const QString &bundleID);
    // Answered with a CDRDisclosureElectionResult.
    static NotificationRouter setCDREmailDisclosure(bool granted);
    // Pages of 20: the caller walks them by raising the offset. Without a type, every type of
    // the channel. Answered with a PaginatedResponse of NotificationPreference.
    static NotificationRouter
    preferences(const QString &channel, const std::optional<QString> &notificationType, int offset);
    // Answered with the NotificationPreference made.
    static NotificationRouter createPreference(const QString &notificationType,
                                               const QString &channel, bool isEnabled);
    // Answered with the NotificationPreference as changed.
    static NotificationRouter updatePreference(const QString &id, bool isEnabled);
    // Answered with a CDRDisclosureState.
    static NotificationRouter cdrEmailDisclosure();

private:
    using EndpointRouter::EndpointRouter;
};
