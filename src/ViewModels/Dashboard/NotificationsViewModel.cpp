/*
 * Fetches the inbox page, turns it into rows and keeps the unread count in step with what the user
 * marks. load() wraps reload(), which applies the page, takes a first count from it and lets
 * refreshUnreadCount() replace that with the service's own. The mark operations send first and
 * change the held list only once the service has accepted. All of them share m_countGeneration and
 * m_isMarkingAllRead, which decide whether a late count may still land.
 */
#include "ViewModels/Dashboard/NotificationsViewModel.h"

#include "ViewModels/CppOwnership.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// One text for every failed page, so that a later page knows the message as its own.
const LocalizedText &loadFailure()
{
    static const LocalizedText text(&NotificationsViewModel::loadFailedText);
    return text;
}

} // namespace

// Both the data and the route inside it are optional, so the data is tested before the route is
// read.
InboxRow InboxRow::from(const NotificationItem &item)
{
    return {.id = item.id,
            .title = item.title,
            .body = item.body,
            .isRead = item.isRead,
            .createdAt = item.createdAt,
            .route = item.data && item.data->route ? *item.data->route : QString()};
}

std::array<ListRole<InboxRow>, 6> InboxRow::roles()
{
    return {listRole<&InboxRow::id>("id"),
            listRole<&InboxRow::title>("title"),
            listRole<&InboxRow::body>("body"),
            listRole<&InboxRow::isRead>("isRead"),
            listRole<&InboxRow::createdAt>("createdAt"),
            listRole<&InboxRow::route>("route")};
}

std::shared_ptr<NotificationsViewModel>
NotificationsViewModel::create(std::shared_ptr<NotificationServicing> service)
{
    // The constructor is private, which std::make_shared could not reach. The operations call
    // shared_from_this(), so the model has to be owned by a shared_ptr before any of them runs.
    return std::shared_ptr<NotificationsViewModel>(new NotificationsViewModel(std::move(service)));
}

// The callback given to the state starts load() again. A QCoro task runs on after its Task object
// is dropped, so the local needs no await.
NotificationsViewModel::NotificationsViewModel(std::shared_ptr<NotificationServicing> service)
    : m_service(std::move(service))
    , m_state([this] { auto loading = load(); })
{
    // QML reads the list through a property and must never collect it.
    keptByCpp(&m_rows);
}

QString NotificationsViewModel::loadFailedText()
{
    return QCoreApplication::translate("NotificationsViewModel", "Could not load notifications.");
}

QString NotificationsViewModel::markFailedText()
{
    return QCoreApplication::translate("NotificationsViewModel",
                                       "Could not mark notifications as read.");
}

QCoro::Task<> NotificationsViewModel::load()
{
    // The coroutine's own reference keeps the model alive across the await, even if every other
    // owner lets go.
    const auto self = shared_from_this();
    setIsLoading(true);
    setError(std::nullopt);
    // A list already on screen gives way to the spinner while the inbox loads again.
    m_state.setAsking(ScreenState::Held::Covered);
    auto reloading = reload();
    co_await reloading;
    setIsLoading(false);
}

QCoro::Task<> NotificationsViewModel::reload()
{
    const auto self = shared_from_this();
    const Async::CancellationToken token = m_reads.token();
    std::optional<NotificationPage> page;
    try {
        auto fetching = m_service->fetchPage(token);
        page = co_await fetching;
    } catch (const std::exception &) {
        // A cancelled read may end in an exception too. That is no failure to show, so the error
        // and the state stay as they were.
        if (token.isCancelled())
            co_return;
        setError(loadFailure());
        m_state.setFailed(loadFailure());
        co_return;
    }
    // The inbox kept open reloads without load(): a page that came takes back the failure of the
    // one before, and only that, so a failed mark keeps its words.
    if (m_error.cause() == loadFailure())
        setError(std::nullopt);
    setNotifications(page->results);
    // Reads the list just stored, so it has to follow setNotifications().
    m_state.setAnswered(m_notifications.isEmpty());
    // A first count from this page alone: with 4 unread rows here and 12 unread in all, the badge
    // shows 4 until the service answers 12. If that request fails, the 4 stays.
    setUnreadCount(int(
            std::ranges::count_if(page->results, [](const auto &item) { return !item.isRead; })));
    auto counting = refreshUnreadCount();
    co_await counting;
}

QCoro::Task<> NotificationsViewModel::refreshUnreadCount()
{
    const auto self = shared_from_this();
    // Taken before the request leaves. If this one leaves with 5 and markRead() raises the stamp
    // to 6 meanwhile, the answer finds 5 against 6 and is dropped.
    const qint64 generation = ++m_countGeneration;
    int count = 0;
    try {
        auto fetching = m_service->fetchUnreadCount(m_reads.token());
        count = co_await fetching;
    } catch (const std::exception &) {
        // A failed count is silent: the number already shown stands and no error is set.
        co_return;
    }
    if (generation == m_countGeneration && !m_isMarkingAllRead)
        setUnreadCount(count);
}

QCoro::Task<> NotificationsViewModel::markRead(QStringList ids)
{
    const auto self = shared_from_this();
    if (ids.isEmpty())
        co_return;
    setError(std::nullopt);
    try {
        // The token never cancels, so cancelReads() stops the reads but not a mark already sent.
        auto marking = m_service->markRead(ids, Async::CancellationToken::never());
        co_await marking;
    } catch (const std::exception &) {
        setError(LocalizedText(&markFailedText));
        co_return;
    }
    const QSet<QString> marked(ids.cbegin(), ids.cend());
    int newlyRead = 0;
    // Copied after the await, so a page that landed during the request is the one that gets
    // marked.
    auto notifications = m_notifications;
    for (auto &item : notifications) {
        if (!marked.contains(item.id))
            continue;
        // Only rows that turn from unread to read lower the count. With a count of 5 and the ids
        // a, b, b, where a was already read, newlyRead is 1 and the count becomes 4. Ids not in
        // the held list change nothing.
        if (!item.isRead)
            ++newlyRead;
        item.isRead = true;
    }
    setNotifications(std::move(notifications));
    // Outdates count requests sent before the mark was applied, whose answers may still include
    // these rows.
    ++m_countGeneration;
    setUnreadCount(std::max(0, m_unreadCount - newlyRead));
}

QCoro::Task<> NotificationsViewModel::markAllRead()
{
    const auto self = shared_from_this();
    if (m_isMarkingAllRead || m_unreadCount <= 0)
        co_return;
    // Raised before the first suspension, so a second call made while the request is out returns
    // at the guard above.
    setIsMarkingAllRead(true);
    ++m_countGeneration;
    setError(std::nullopt);
    bool marked = true;
    try {
        auto marking = m_service->markAllRead(Async::CancellationToken::never());
        co_await marking;
    } catch (const std::exception &) {
        // C++ allows no co_await inside a catch handler, so the failure is only noted here and the
        // reload happens below.
        marked = false;
    }
    if (!marked) {
        // Lowered before the reload, since refreshUnreadCount() discards its answer while this
        // flag is set.
        setIsMarkingAllRead(false);
        auto reloading = reload();
        co_await reloading;
        // Set after the reload, so the failed mark has the last word even when the reload fails as
        // well and sets its own message.
        setError(LocalizedText(&markFailedText));
        co_return;
    }
    auto notifications = m_notifications;
    for (auto &item : notifications)
        item.isRead = true;
    setNotifications(std::move(notifications));
    // Raised a second time for counts requested while the mark was running: once the flag falls,
    // only the stamp can still keep them out.
    ++m_countGeneration;
    setUnreadCount(0);
    setIsMarkingAllRead(false);
    auto counting = refreshUnreadCount();
    co_await counting;
}

void NotificationsViewModel::cancelReads()
{
    m_reads.renew();
}

void NotificationsViewModel::setNotifications(QList<NotificationItem> notifications)
{
    // The single place that replaces the list, so the rows QML sees are rebuilt with it, before
    // the signal goes out.
    m_notifications = std::move(notifications);
    QList<InboxRow> rows;
    rows.reserve(m_notifications.size());
    for (const auto &item : std::as_const(m_notifications))
        rows.append(InboxRow::from(item));
    m_rows.replace(std::move(rows));
    Q_EMIT notificationsChanged();
}

void NotificationsViewModel::setUnreadCount(int count)
{
    if (m_unreadCount == count)
        return;
    m_unreadCount = count;
    Q_EMIT unreadCountChanged();
}

void NotificationsViewModel::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void NotificationsViewModel::setIsMarkingAllRead(bool marking)
{
    if (m_isMarkingAllRead == marking)
        return;
    m_isMarkingAllRead = marking;
    Q_EMIT isMarkingAllReadChanged();
}

void NotificationsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
