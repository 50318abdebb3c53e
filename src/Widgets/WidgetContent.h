// What a widget shows: the summary, or the reason why there is none.
#pragma once

#include "Shared/WidgetSummary.h"

#include <QDateTime>
#include <QUrl>

#include <variant>

struct WidgetContent
{
    // The service refuses this version; the URL leads to the update.
    struct UpdateRequired
    {
        QUrl url;

        friend bool operator==(const UpdateRequired &, const UpdateRequired &) = default;
    };
    struct Summary
    {
        WidgetSummary summary;
        // When the summary was fetched.
        QDateTime updatedAt;
        // The stored summary, shown because a fetch failed.
        bool isStale = false;

        friend bool operator==(const Summary &, const Summary &) = default;
    };
    // No credential is stored, or the service no longer accepts its token.
    struct SignedOut
    {
        friend bool operator==(const SignedOut &, const SignedOut &) = default;
    };
    // The summary says no bank is connected.
    struct NoBank
    {
        friend bool operator==(const NoBank &, const NoBank &) = default;
    };
    // A fetch failed and nothing is stored to show instead.
    struct Unavailable
    {
        friend bool operator==(const Unavailable &, const Unavailable &) = default;
    };

    std::variant<UpdateRequired, Summary, SignedOut, NoBank, Unavailable> value;

    // The summary's figures, or NoBank when the summary says no bank is connected.
    static WidgetContent showing(const WidgetSummary &summary, const QDateTime &updatedAt,
                                 bool isStale);

    friend bool operator==(const WidgetContent &, const WidgetContent &) = default;
};

// What to show now and when the widget host should ask again.
struct WidgetLoad
{
    WidgetContent content;
    QDateTime nextRefresh;

    friend bool operator==(const WidgetLoad &, const WidgetLoad &) = default;
};
