/*
 * Builds the feedback POST, which sends the source as its raw value, and the two board requests.
 * Since those differ only in their method, changing it turns the availability check into a request
 * for a link.
 */
#include "Networking/Routers/FeedbackRouter.h"

using namespace Qt::StringLiterals;

FeedbackRouter FeedbackRouter::submit(const QString &message, FeedbackSource source)
{
    return FeedbackRouter(
            {.method = "POST",
             .path = u"feedback/"_s,
             .body = JsonBody().set("message", message).set("source", source.rawValue())});
}

FeedbackRouter FeedbackRouter::ideaBoardAvailability()
{
    return FeedbackRouter(
            {.method = "GET", .path = u"feedback/board/"_s, .declaresContentType = false});
}

FeedbackRouter FeedbackRouter::ideaBoardLink()
{
    return FeedbackRouter(
            {.method = "POST", .path = u"feedback/board/"_s, .declaresContentType = false});
}
