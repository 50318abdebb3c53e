// The answer of one widget summary fetch. The widget host's fetch never throws: every failure is
// `failed`, and the loader decides what the widgets show instead.
#pragma once

#include "Shared/WidgetSummary.h"

#include <QByteArray>
#include <QUrl>

#include <variant>

struct WidgetFetchOutcome
{
    // The service refuses this version; the URL is where an update is to be had.
    struct UpdateRequired
    {
        QUrl url;

        friend bool operator==(const UpdateRequired &, const UpdateRequired &) = default;
    };
    // The service answered 401: the widget token is not, or no longer, accepted.
    struct SignedOut
    {
        friend bool operator==(const SignedOut &, const SignedOut &) = default;
    };
    // No connection, a time-out, an unexpected status, a body that is not a summary, or a
    // request that was not sent.
    struct Failed
    {
        friend bool operator==(const Failed &, const Failed &) = default;
    };

    // A WidgetSummary for a 2xx answer whose body decoded as one.
    std::variant<WidgetSummary, UpdateRequired, SignedOut, Failed> value;

    // First match wins: the service's update refusal (426 with "app_update_required"), then 401
    // whatever the body, then a 2xx body that decodes strictly as a summary; anything else,
    // a 426 without the refusal included, is `failed`.
    static WidgetFetchOutcome classify(int statusCode, const QByteArray &body);

    friend bool operator==(const WidgetFetchOutcome &, const WidgetFetchOutcome &) = default;
};
