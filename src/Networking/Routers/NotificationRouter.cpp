/*
 * Builds the requests for the inbox, the push registration, the notification preferences and the
 * CDR disclosure. Each method is static, keeps no state and returns a router holding the HTTP
 * method, the path and, where needed, a query or body; sending it is left to the caller. Reading
 * and creating preferences share a path, as do reading and setting the disclosure, so there the
 * HTTP method alone tells the two apart.
 */
#include "Networking/Routers/NotificationRouter.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Callers that walk the preferences must raise the offset by this same number: 0, then 20, then
// 40. Another step would skip rows or fetch some twice.
constexpr int preferencesPageSize = 20;

} // namespace

NotificationRouter NotificationRouter::list(bool unreadOnly, int limit, int offset)
{
    // With unreadOnly, limit 30 and offset 60 the query holds limit 30, offset 60 and isRead
    // false; without it the query ends after the offset.
    QList<QueryItem> query {{u"limit"_s, QueryValue::integer(limit)},
                            {u"offset"_s, QueryValue::integer(offset)}};
    // The service reads an absent filter as "every notification"; "isRead" true is never asked.
    if (unreadOnly)
        query.append({u"isRead"_s, QueryValue::flag(false)});
    return NotificationRouter({.method = "GET", .path = u"notifications/"_s, .query = query});
}

NotificationRouter NotificationRouter::markRead(const QStringList &ids)
{
    return NotificationRouter({.method = "POST",
                               .path = u"notifications/mark-read/"_s,
                               .body = JsonBody().set("ids", ids)});
}

// The time zone is read when the router is built, so a router kept and sent later would still
// carry the earlier zone.
NotificationRouter NotificationRouter::registerDevice(const QString &token, const QString &bundleID)
{
    // The service knows one push platform and token type; these are its names for them.
    return NotificationRouter(
            {.method = "POST",
             .path = u"notifications/device-tokens/"_s,
             .body = JsonBody()
                             .set("token", token)
                             .set("tokenType", u"apns"_s)
                             .set("platform", u"macos"_s)
                             .set("bundleId", bundleID)
                             .set("timeZone", QString::fromUtf8(QTimeZone::systemTimeZoneId()))});
}

NotificationRouter NotificationRouter::setCDREmailDisclosure(bool granted)
{
    return NotificationRouter({.method = "POST",
                               .path = u"notifications/cdr-email-disclosure/"_s,
                               .body = JsonBody().set("granted", granted)});
}

NotificationRouter NotificationRouter::preferences(const QString &channel,
                                                   const std::optional<QString> &notificationType,
                                                   int offset)
{
    QList<QueryItem> query {{u"channel"_s, channel}};
    // Presence is tested, not content: a type that is present but empty is still added as a
    // filter.
    if (notificationType)
        query.append({u"notificationType"_s, *notificationType});
    query.append({u"limit"_s, QueryValue::integer(preferencesPageSize)});
    query.append({u"offset"_s, QueryValue::integer(offset)});
    return NotificationRouter(
            {.method = "GET", .path = u"notifications/preferences/"_s, .query = query});
}

NotificationRouter NotificationRouter::createPreference(const QString &notificationType,
                                                        const QString &channel, bool isEnabled)
{
    return NotificationRouter({.method = "POST",
                               .path = u"notifications/preferences/"_s,
                               .body = JsonBody()
                                               .set("notificationType", notificationType)
                                               .set("channel", channel)
                                               .set("isEnabled", isEnabled)});
}

// Only the switch is sent; the id selects the preference, and its type and channel are not part of
// the body.
NotificationRouter NotificationRouter::updatePreference(const QString &id, bool isEnabled)
{
    return NotificationRouter({.method = "PATCH",
                               .path = {u"notifications/preferences/{id}/"_s, {id}},
                               .body = JsonBody().set("isEnabled", isEnabled)});
}

NotificationRouter NotificationRouter::cdrEmailDisclosure()
{
    return NotificationRouter({.method = "GET", .path = u"notifications/cdr-email-disclosure/"_s});
}
