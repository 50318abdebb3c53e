/*
 * Decides when a what's-new sheet goes up and what becomes of links around it. create() settles
 * from the recorded version whether an update sheet is owed; presentIfNeeded() then fetches items
 * and sets the sheet, and sheetDismissed() ends it and lets a waiting link go. The flags carry the
 * state across the awaits: a link that arrives during the update fetch is noticed once the fetch
 * returns. After creation they change through setters that signal only a real change.
 */
#include "Services/WhatsNewStore.h"

#include "Platform/BuildInfo.h"
#include "Platform/Logging.h"
#include "Platform/SharedInstance.h"
#include "Services/AnalyticsTracking.h"
#include "Services/WhatsNewService.h"
#include "Shared/DeepLinkHost.h"

#include <QUuid>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

SharedInstance<WhatsNewStore> &sharedWhatsNewStore()
{
    static SharedInstance<WhatsNewStore> shared("WhatsNewStore");
    return shared;
}

QMap<QString, QString> slugParameter(const WhatsNewItem &item)
{
    return {{u"slug"_s, item.slug}};
}

// A link the service wrote into an item, when it is one the application may follow.
std::optional<QUrl> callToActionLink(const WhatsNewItem &item)
{
    if (!item.ctaLabel || item.ctaLabel->isEmpty() || !item.ctaDeepLink)
        return std::nullopt;
    const QUrl url(*item.ctaDeepLink, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    if (url.scheme() != u"https"_s && url.scheme() != appURLScheme) {
        qCWarning(lcUi) << "What's new" << item.slug << "links to a" << url.scheme()
                        << "address; only https and the application's own links open";
        return std::nullopt;
    }
    return url;
}

// Both parameters are taken by value, so they live in the coroutine until the mark is answered,
// even when the store has gone by then.
QCoro::Task<> markSeenIgnoringFailure(std::shared_ptr<WhatsNewServicing> service, QString id)
{
    try {
        auto marking = service->markSeen(std::move(id), Async::CancellationToken::never());
        co_await marking;
    } catch (const std::exception &) {
        // The item may come back as unseen after a later update; nothing else depends on it.
    }
}

} // namespace

WhatsNewStore::WhatsNewStore(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

std::shared_ptr<WhatsNewStore> WhatsNewStore::create(Dependencies dependencies)
{
    // The constructor is private, so every store starts out in a shared_ptr, which
    // shared_from_this() needs.
    const std::shared_ptr<WhatsNewStore> store(new WhatsNewStore(std::move(dependencies)));
    const std::optional<QString> &version = store->m_dependencies.currentVersion;
    // Written directly, not through the setter: nobody can be connected yet to hear a signal.
    store->m_owesUpdateSheet = version && store->m_dependencies.versions.isNewVersion(*version);
    return store;
}

std::shared_ptr<WhatsNewStore> WhatsNewStore::shared()
{
    return sharedWhatsNewStore().get();
}

void WhatsNewStore::setShared(std::shared_ptr<WhatsNewStore> store)
{
    sharedWhatsNewStore().set(std::move(store));
}

void WhatsNewStore::setSheet(const std::optional<WhatsNewSheet> &sheet)
{
    // The comparison includes the sheet's id, so the same items under a fresh id still count as a
    // change.
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
}

void WhatsNewStore::setPendingItemID(const std::optional<QString> &id)
{
    if (m_pendingItemID == id)
        return;
    m_pendingItemID = id;
    Q_EMIT pendingItemIDChanged();
}

void WhatsNewStore::setPreparing(bool preparing)
{
    if (m_isPreparing == preparing)
        return;
    m_isPreparing = preparing;
    Q_EMIT isPreparingChanged();
}

void WhatsNewStore::setOwesUpdateSheet(bool owed)
{
    if (m_owesUpdateSheet == owed)
        return;
    m_owesUpdateSheet = owed;
    Q_EMIT owesUpdateSheetChanged();
}

void WhatsNewStore::setLaunchCheckStarted(bool started)
{
    if (m_launchCheckStarted == started)
        return;
    m_launchCheckStarted = started;
    Q_EMIT launchCheckStartedChanged();
}

void WhatsNewStore::setDeepLinkArrived(bool arrived)
{
    if (m_deepLinkArrived == arrived)
        return;
    m_deepLinkArrived = arrived;
    Q_EMIT deepLinkArrivedChanged();
}

void WhatsNewStore::setDeepLinkAfterDismiss(const std::optional<QUrl> &url)
{
    if (m_deepLinkAfterDismiss == url)
        return;
    m_deepLinkAfterDismiss = url;
    Q_EMIT deepLinkAfterDismissChanged();
}

QCoro::Task<> WhatsNewStore::presentIfNeeded()
{
    // Keeps the store alive across the awaits below; presentUpdateSheet() takes no hold of its own
    // and relies on this one.
    const auto self = shared_from_this();
    if (!m_dependencies.canPresentNow())
        co_return;
    if (m_pendingItemID) {
        const QString id = *m_pendingItemID;
        // Cleared before the fetch, so a second call does not present the item again; a failed
        // fetch therefore drops the request. The id is copied first because this empties the
        // member.
        setPendingItemID(std::nullopt);
        setPreparing(true);
        auto presenting = presentItem(id);
        co_await presenting;
        setPreparing(false);
        co_return;
    }
    if (m_owesUpdateSheet && !m_launchCheckStarted && !m_deepLinkArrived) {
        auto presenting = presentUpdateSheet();
        co_await presenting;
    }
}

QCoro::Task<> WhatsNewStore::presentUpdateSheet()
{
    // Set before the first await, so a call made while the fetch is under way does not start
    // another.
    setLaunchCheckStarted(true);
    setPreparing(true);
    QList<WhatsNewItem> items;
    try {
        auto fetching
                = m_dependencies.service->fetchWhatsNew(false, Async::CancellationToken::never());
        items = co_await fetching;
    } catch (const std::exception &) {
        // Not again in this run; the sheet stays owed to the next launch.
        setPreparing(false);
        co_return;
    }
    if (m_deepLinkArrived) {
        // The user went somewhere on purpose meanwhile: no sheet over it, owed to the next launch.
        setPreparing(false);
        co_return;
    }
    if (!m_dependencies.canPresentNow()) {
        // Unlike the two exits above, this one takes the mark back: the interface was merely busy,
        // so a later presentIfNeeded() in this run may fetch again.
        setLaunchCheckStarted(false);
        setPreparing(false);
        co_return;
    }
    // Recorded only now that the items are here and may be shown, so the earlier exits leave the
    // sheet owed. An empty list also counts as done.
    if (m_dependencies.currentVersion)
        m_dependencies.versions.record(*m_dependencies.currentVersion);
    setOwesUpdateSheet(false);
    if (!items.isEmpty())
        setSheet(WhatsNewSheet {QUuid::createUuid(), items});
    // Comes after the sheet is set, so when there are items no gap appears in which the store is
    // neither preparing nor showing.
    setPreparing(false);
}

QCoro::Task<> WhatsNewStore::presentItem(QString id)
{
    const auto self = shared_from_this();
    QList<WhatsNewItem> items;
    try {
        auto fetching
                = m_dependencies.service->fetchWhatsNew(true, Async::CancellationToken::never());
        items = co_await fetching;
    } catch (const std::exception &) {
        co_return;
    }
    for (const WhatsNewItem &item : std::as_const(items)) {
        if (item.id == id) {
            setSheet(WhatsNewSheet {QUuid::createUuid(), {item}});
            co_return;
        }
    }
}

bool WhatsNewStore::deferDeepLink(const QUrl &url)
{
    // Set even when no sheet is up: an update fetch may be under way, and presentUpdateSheet()
    // looks at this flag when it returns.
    setDeepLinkArrived(true);
    if (!m_sheet)
        return false;
    // Stored before the sheet closes, because closing signals at once and a host may answer with
    // sheetDismissed() from within that signal.
    setDeepLinkAfterDismiss(url);
    setSheet(std::nullopt);
    return true;
}

void WhatsNewStore::sheetDismissed()
{
    // Changes nothing when deferDeepLink() has already closed the sheet; needed when the user
    // closed it.
    setSheet(std::nullopt);
    const std::optional<QUrl> waiting = m_deepLinkAfterDismiss;
    // Taken out before it is followed, so a repeated call finds no link and does not open it
    // twice.
    setDeepLinkAfterDismiss(std::nullopt);
    if (waiting)
        follow(*waiting);
}

void WhatsNewStore::noteViewed(const WhatsNewItem &item)
{
    if (m_reported.contains(item.id))
        return;
    // Inserted before anything is sent, so a nested call for the same item returns early. The id
    // stays even if the mark fails, so the mark is not tried again in this run.
    m_reported.insert(item.id);
    Q_EMIT reportedChanged();
    m_dependencies.signal({AnalyticsEvent::whatsNewViewed, slugParameter(item)});
    // Not awaited: the mark runs on by itself and keeps the service alive.
    markSeenIgnoringFailure(m_dependencies.service, item.id);
}

void WhatsNewStore::openCallToAction(const WhatsNewItem &item,
                                     const std::function<void(const QUrl &)> &opener)
{
    const std::optional<QUrl> url = callToActionLink(item);
    if (!url)
        return;
    // Sent only after the link was accepted, so a button whose link is refused leaves no tap in
    // the analytics.
    m_dependencies.signal({AnalyticsEvent::whatsNewCtaTapped, slugParameter(item)});
    if (opener)
        opener(*url);
    else
        follow(*url);
}

void WhatsNewStore::follow(const QUrl &url) const
{
    // Calling an empty std::function would throw, so without a router the link is dropped with a
    // warning.
    if (!m_dependencies.openDeepLink) {
        qCWarning(lcUi).noquote() << "No link router is installed yet; not following"
                                  << Logging::schemeAndHost(url);
        return;
    }
    m_dependencies.openDeepLink(url);
}
