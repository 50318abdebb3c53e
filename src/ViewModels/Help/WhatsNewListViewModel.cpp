/*
 * Loads the what's-new feed and publishes it as keyed rows beside a screen state. Coming on screen
 * and refreshing both run through fetch() and differ in the cancellation token they pass:
 * appeared() takes the appearance's, which disappeared() cancels, while refreshes take the
 * lifetime's and so outlast a visit to the screen. fetch() sets the items first and the state
 * after them.
 */
#include "ViewModels/Help/WhatsNewListViewModel.h"

#include "Services/WhatsNewServicing.h"
#include "Shared/AppLanguage.h"

#include <exception>
#include <utility>

WhatsNewListViewModel::WhatsNewListViewModel(std::shared_ptr<WhatsNewServicing> service,
                                             QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

QCoro::Task<> WhatsNewListViewModel::refresh()
{
    auto fetching = fetch(m_lifetime.token());
    co_await fetching;
}

void WhatsNewListViewModel::appeared()
{
    m_appearance.renew();
    setItems({});
    m_state.setAsking(ScreenState::Held::Dropped);
    auto fetching = fetch(m_appearance.token());
}

void WhatsNewListViewModel::disappeared()
{
    m_appearance.cancel();
}

void WhatsNewListViewModel::startRefresh()
{
    // Dropping the returned task does not stop the coroutine, which runs on by itself.
    auto fetching = fetch(m_lifetime.token());
}

QCoro::Task<> WhatsNewListViewModel::fetch(Async::CancellationToken token)
{
    // Collected aside, so the rows on screen stay until the whole feed is converted; an exception
    // halfway publishes none of it.
    QList<WhatsNewEntry> items;
    try {
        auto asking = m_service->fetchWhatsNew(true, token);
        const QList<WhatsNewItem> feed = co_await asking;
        for (const WhatsNewItem &item : feed)
            items.append(WhatsNewEntry(item));
    } catch (const std::exception &) {
        // A stopped fetch leaves the list to whoever stopped it.
        if (!token.isCancelled()) {
            setItems({});
            m_state.setFailedLosingAnswer(LocalizedText(
                    [] { return AppLanguage::localized("Couldn't load What's New"); }));
        }
        co_return;
    }
    setItems(items);
    m_state.setAnswered(items.isEmpty());
}

void WhatsNewListViewModel::setItems(const QList<WhatsNewEntry> &items)
{
    if (m_items == items)
        return;
    m_items = items;
    QList<WhatsNewEntryRow> rows;
    rows.reserve(items.size());
    for (const WhatsNewEntry &item : items)
        rows.append({item.id(), item});
    m_entries.replace(std::move(rows));
}
