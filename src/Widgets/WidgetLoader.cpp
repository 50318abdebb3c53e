/*
 * Runs one widget load from credential to content. load reads the credential and hands it to
 * loadWith, which shows a recent snapshot or waits for a fetch, then reads the credential again
 * before apply may write to the stores. signedOut and storedAfterFailure are the endings these
 * steps share: the first clears the snapshot, the second only reads it. cachedContent and
 * isSignedOut read the same stores without a fetch and change nothing.
 */
#include "Widgets/WidgetLoader.h"

#include "Platform/BuildInfo.h"
#include "Shared/ClientHeaders.h"
#include "Shared/KeychainWidgetCredentials.h"
#include "Widgets/SharedWidgetFetch.h"

WidgetLoader::WidgetLoader()
    : WidgetLoader(std::make_shared<KeychainWidgetCredentials>(), WidgetSnapshotStore(),
                   &WidgetLoader::defaultFetch)
{ }

WidgetLoader::WidgetLoader(std::shared_ptr<WidgetCredentialStoring> credentials,
                           WidgetSnapshotStore snapshots, Fetch fetch)
    : m_credentials(std::move(credentials))
    , m_snapshots(snapshots)
    , m_fetch(std::move(fetch))
{ }

QCoro::Task<WidgetFetchOutcome> WidgetLoader::defaultFetch(const WidgetCredential &credential)
{
    // The lambda holds its own copy of the credential, so it doesn't depend on how long the
    // caller's reference lives.
    return SharedWidgetFetch::shared()->run(credential.token, [credential] {
        return SharedWidgetFetch::fetchSummary(credential, SharedWidgetFetch::network(),
                                               ClientHeaders::buildVersion(),
                                               BuildInfo::isReleaseBuild);
    });
}

QCoro::Task<WidgetLoad> WidgetLoader::load(QDateTime now) const
{
    const auto credential = m_credentials->load();
    if (!credential)
        co_return signedOut(now);
    // One change of credential while a fetch is out is followed; a second one is left to the
    // next load rather than chased.
    co_return co_await loadWith(*credential, std::move(now), 1);
}

// The credential is taken by value because the fetch gets a reference to it and it is compared
// again after the wait. The members are used after the wait too, so the loader must outlive the
// task.
QCoro::Task<WidgetLoad> WidgetLoader::loadWith(WidgetCredential credential, QDateTime now,
                                               int credentialChangesLeft) const
{
    if (const auto snapshot = m_snapshots.load();
        snapshot && snapshot->fetchedAt.msecsTo(now) < qint64(snapshotReuseLimit.count()) * 1000) {
        // The reload counts from the fetch, not from now, so reuse doesn't postpone it: fetched at
        // 12:00:00 with a refresh of 1800 and read at 12:00:15, it still falls at 12:30:00.
        co_return WidgetLoad {WidgetContent::showing(snapshot->summary, snapshot->fetchedAt, false),
                              snapshot->fetchedAt.addSecs(snapshot->summary.refreshAfterSeconds)};
    }
    const WidgetFetchOutcome outcome = co_await m_fetch(credential);

    // The answer belongs to the credential it was asked with: the stores are only touched while
    // that credential is still the stored one.
    const auto current = m_credentials->load();
    if (!current)
        co_return signedOut(now);
    if (*current != credential) {
        // Asked with A and finding B, the load starts over with B and 0 changes left. If C has
        // replaced B by the time that answer comes, the answer is dropped and nothing is written.
        if (credentialChangesLeft > 0)
            co_return co_await loadWith(*current, std::move(now), credentialChangesLeft - 1);
        co_return storedAfterFailure(now);
    }
    co_return apply(outcome, now);
}

WidgetLoad WidgetLoader::apply(const WidgetFetchOutcome &outcome, const QDateTime &now) const
{
    const QDateTime fallback = now.addSecs(fallbackRefresh.count());
    if (const auto *summary = std::get_if<WidgetSummary>(&outcome.value)) {
        // Dated when the load was asked for, not when the answer came: after a fetch of 5 seconds,
        // 15 of the 20 seconds of reuse are left.
        m_snapshots.save(WidgetSnapshot {*summary, now});
        return {WidgetContent::showing(*summary, now, false),
                now.addSecs(summary->refreshAfterSeconds)};
    }
    if (const auto *refusal = std::get_if<WidgetFetchOutcome::UpdateRequired>(&outcome.value))
        return {WidgetContent {WidgetContent::UpdateRequired {refusal->url}}, fallback};
    if (std::holds_alternative<WidgetFetchOutcome::SignedOut>(outcome.value)) {
        // A credential the keyring keeps is refused again at the next load: signed out either way.
        static_cast<void>(m_credentials->remove());
        return signedOut(now);
    }
    return storedAfterFailure(now);
}

WidgetLoad WidgetLoader::signedOut(const QDateTime &now) const
{
    // Cleared so that a later sign-in can't bring up the former user's figures through
    // cachedContent or storedAfterFailure.
    m_snapshots.clear();
    return {WidgetContent {WidgetContent::SignedOut {}}, now.addSecs(fallbackRefresh.count())};
}

WidgetLoad WidgetLoader::storedAfterFailure(const QDateTime &now) const
{
    const QDateTime fallback = now.addSecs(fallbackRefresh.count());
    // The snapshot keeps its own fetch time and is marked stale; its age doesn't matter here.
    if (const auto snapshot = m_snapshots.load())
        return {WidgetContent::showing(snapshot->summary, snapshot->fetchedAt, true), fallback};
    return {WidgetContent {WidgetContent::Unavailable {}}, fallback};
}

bool WidgetLoader::isSignedOut() const
{
    return !m_credentials->load();
}

std::optional<WidgetContent> WidgetLoader::cachedContent() const
{
    if (!m_credentials->load())
        return std::nullopt;
    const auto snapshot = m_snapshots.load();
    if (!snapshot)
        return std::nullopt;
    return WidgetContent::showing(snapshot->summary, snapshot->fetchedAt, false);
}
