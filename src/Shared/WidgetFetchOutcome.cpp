/*
 * Sorts the status code and body of one fetch into an outcome by testing them in a fixed order,
 * and turns a body that does not decode into `failed` instead of letting the DecodingError out.
 */
#include "Shared/WidgetFetchOutcome.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Shared/AppVersionVerdict.h"
#include "Shared/SharedIdentifiers.h"

WidgetFetchOutcome WidgetFetchOutcome::classify(int statusCode, const QByteArray &body)
{
    if (const auto verdict = AppVersionVerdict::fromRefusal(statusCode, body))
        return {UpdateRequired {verdict->updateURL(SharedIdentifiers::baseBundleIdentifier())}};
    if (statusCode == 401)
        return {SignedOut {}};
    if (statusCode < 200 || statusCode > 299)
        return {Failed {}};
    try {
        return {Decoder::parse(body).value<WidgetSummary>()};
    } catch (const DecodingError &) {
        return {Failed {}};
    }
}
