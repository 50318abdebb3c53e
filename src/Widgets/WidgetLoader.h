// Turns the widget credential, the stored snapshot and a summary fetch into what the widgets show
// and when they load again, and keeps the snapshot and the credential item in step with what the
// service said. Holds nothing between runs: build one for each request.
#pragma once

#include "Shared/WidgetCredentialStoring.h"
#include "Shared/WidgetFetchOutcome.h"
#include "Shared/WidgetSnapshotStore.h"
#include "Widgets/WidgetContent.h"

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class WidgetLoader
{
public:
    using Fetch = std::function<QCoro::Task<WidgetFetchOutcome>(const WidgetCredential &)>;

    static constexpr std::chrono::seconds fallbackRefresh {900};
    // A snapshot younger than this (strictly; one fetched "later" than now counts as younger) is
    // shown without a request.
    static constexpr std::chrono::seconds snapshotReuseLimit {20};

    // The keychain item, the shared suite and defaultFetch.
    WidgetLoader();
    WidgetLoader(std::shared_ptr<WidgetCredentialStoring> credentials,
                 WidgetSnapshotStore snapshots, Fetch fetch);

    // Never fails: every failure becomes a content. The summary's refreshAfterSeconds is taken
    // as it comes, without bounds. The stores are written only while the stored credential is
    // still the one the fetch used, so an answer for a user who has since signed out, or been
    // replaced, never lands in the next user's widgets.
    QCoro::Task<WidgetLoad> load(QDateTime now) const;
    // The stored snapshot's content, whatever its age and never stale; none without a
    // credential or a snapshot. Sends nothing.
    std::optional<WidgetContent> cachedContent() const;
    // Whether no credential is stored: the user signed out, or nobody has signed in. Sends
    // nothing.
    bool isSignedOut() const;

    // The summary fetch through SharedWidgetFetch::shared(), in this build's version, on the
    // process's network manager.
    static QCoro::Task<WidgetFetchOutcome> defaultFetch(const WidgetCredential &credential);

private:
    QCoro::Task<WidgetLoad> loadWith(WidgetCredential credential, QDateTime now,
                                     int credentialChangesLeft) const;
    WidgetLoad apply(const WidgetFetchOutcome &outcome, const QDateTime &now) const;
    WidgetLoad signedOut(const QDateTime &now) const;
    WidgetLoad storedAfterFailure(const QDateTime &now) const;

    std::shared_ptr<WidgetCredentialStoring> m_credentials;
    WidgetSnapshotStore m_snapshots;
    Fetch m_fetch;
};
