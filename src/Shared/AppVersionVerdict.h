// The service's verdict on the running version, as its version check answers it or as a refusal
// that demands an update carries it. The widget host compiles it too and reads the same wire form.
#pragma once

#include "Shared/AppUpdateStatus.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class Decoder;

struct AppVersionVerdict
{
    AppUpdateStatus status;
    // Compared by the service, never by us.
    std::optional<QString> minimumVersion;
    // Also what identifies a recommendation the user dismissed.
    std::optional<QString> recommendedVersion;
    std::optional<QUrl> storeUrl;
    // A sentence from the service for the user.
    std::optional<QString> error;

    // Only "status" is required. An optional member of the wrong type, or a "storeUrl" that is not
    // a URL, fails the whole verdict rather than being dropped.
    static AppVersionVerdict decode(const Decoder &decoder);

    // The verdict of an answer that refuses the running version: status 426 and a body that is one
    // flat object holding "code": "app_update_required" beside the verdict's own members. None for
    // any other status (0 stands for no answer), no body, a body that does not decode, or another
    // code. The verdict's own status is not looked at: a refusal always means a required update.
    static std::optional<AppVersionVerdict> fromRefusal(int statusCode,
                                                        const std::optional<QByteArray> &data);

    // "This version of Orvanta is no longer supported. Update it to keep going." in the
    // application's language.
    static QString unsupportedMessage();
    // What a required update tells the user: the service's error text whenever it sent one, an
    // empty one too, else unsupportedMessage().
    QString requiredUpdateMessage() const;

    // Where an update button sends the user when the in-application updater cannot run: the
    // product's site for the direct-download build (the application's identifier followed by
    // "-download", compared whole), else the service's storeUrl, else the download page.
    QUrl updateURL(const std::optional<QString> &bundleIdentifier) const;

    friend bool operator==(const AppVersionVerdict &, const AppVersionVerdict &) = default;
};
