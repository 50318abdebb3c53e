/*
 * Fetches the breakdown, sends account and bill switches to the service and publishes what comes
 * back through signals and the screen state. A switch runs through change(), which notes the value
 * asked for, sends it, awaits a fresh load() and only then drops the note. Loads are numbered so
 * that a late answer cannot replace a newer one. After each wait on the service or on a reload the
 * cancellation token is checked before any member is touched, because the model may be gone by
 * then.
 */
#include "ViewModels/Insights/SafeToSpendBreakdownViewModel.h"

#include "Platform/WidgetCenter.h"
#include "Services/SafeToSpendServicing.h"
#include "Shared/AppLanguage.h"

#include <exception>
#include <utility>

namespace {

// Searches the upcoming bills first, so an id present in both groups gives that one. The pointer
// leads into the given breakdown and must not be kept once that is replaced.
const SafeToSpendBreakdown::Bill *breakdownBill(const SafeToSpendBreakdown &breakdown,
                                                const QString &id)
{
    for (const auto *group :
         {&breakdown.upcomingBills.items, &breakdown.savingsAndInvestmentPayments.items}) {
        for (const auto &bill : *group) {
            if (bill.id == id)
                return &bill;
        }
    }
    return nullptr;
}

} // namespace

// The state's callback starts a load and drops the task, which runs on by itself.
SafeToSpendBreakdownViewModel::SafeToSpendBreakdownViewModel(
        std::shared_ptr<SafeToSpendServicing> service, WidgetCenter *widgets, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_widgets(widgets ? *widgets : *WidgetCenter::shared())
    , m_state([this] { auto loading = load(); })
{ }

// The pending value wins over the breakdown's. An unknown id, or no breakdown at all, reads as not
// included.
bool SafeToSpendBreakdownViewModel::accountIncluded(const QString &id) const
{
    if (const auto pending = m_pendingAccounts.constFind(id); pending != m_pendingAccounts.cend())
        return *pending;
    if (!m_breakdown)
        return false;
    for (const auto &account : m_breakdown->startingBalance.accounts) {
        if (account.id == id)
            return account.includeInSafeToSpend;
    }
    return false;
}

bool SafeToSpendBreakdownViewModel::billCommitted(const QString &id) const
{
    if (const auto pending = m_pendingCommitments.constFind(id);
        pending != m_pendingCommitments.cend())
        return *pending;
    const auto *bill = m_breakdown ? breakdownBill(*m_breakdown, id) : nullptr;
    // A bill whose countAsCommitted is unset reads as not committed, the same as an unknown id.
    return bill && bill->countAsCommitted.value_or(false);
}

QCoro::Task<> SafeToSpendBreakdownViewModel::load()
{
    // Say loads 1 and 2 are under way. If 2 ends first, m_latestApplied becomes 2 and the answer
    // of 1 is dropped, as 1 > 2 is false. If 1 ends first both are applied, one after the other.
    const qint64 started = ++m_loadsStarted;
    setLoading(true);
    m_state.setAsking();
    // A local token lives in the coroutine, so it can still be asked after the model is destroyed.
    const Async::CancellationToken token = m_work.token();
    std::optional<SafeToSpendResponse> response;
    try {
        auto fetching = m_service->fetchSafeToSpend(token);
        response = co_await fetching;
    } catch (const std::exception &) { }
    if (token.isCancelled())
        co_return;
    // A load started later that has already applied its answer wins over this one.
    if (started > m_latestApplied) {
        // A failed load takes its number as well, so an older answer that arrives after it is
        // dropped.
        m_latestApplied = started;
        if (response) {
            // An answer without a breakdown is no failure: it clears the error and marks the
            // figure as unavailable.
            setBreakdown(std::move(response->breakdown));
            setError(std::nullopt);
        } else {
            const LocalizedText failed([] {
                return AppLanguage::localized(
                        "Could not load how this is worked out. Please try again.");
            });
            // m_breakdown is not touched on failure, so figures from an earlier answer stay.
            setError(failed);
            m_state.setFailed(failed);
        }
    }
    setLoading(false);
}

void SafeToSpendBreakdownViewModel::apply(const SafeToSpendResponse &response)
{
    // With three loads started this becomes 3, so none of them passes the check in load() any
    // more; the next load is number 4 and does.
    m_latestApplied = m_loadsStarted;
    setBreakdown(response.breakdown);
}

// The id is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<> SafeToSpendBreakdownViewModel::setAccountIncluded(QString id, bool included)
{
    auto changing = change(Change::account, std::move(id), included);
    co_await changing;
}

QCoro::Task<> SafeToSpendBreakdownViewModel::setBillCommitted(QString id, bool committed)
{
    auto changing = change(Change::bill, std::move(id), committed);
    co_await changing;
}

// Success and failure both end in a reload, so after a failed request the switch goes back to what
// the service holds.
QCoro::Task<> SafeToSpendBreakdownViewModel::change(Change kind, QString id, bool value)
{
    // Checked and set before the first suspension, so two quick taps send one request.
    if (pending(kind).contains(id))
        co_return;
    pending(kind).insert(id, value);
    notifyPending(kind);
    // Removes an older message first, since whatever stands after the request is put back once the
    // reload is done.
    setError(std::nullopt);

    const Async::CancellationToken token = m_work.token();
    bool changed = false;
    try {
        auto sending = kind == Change::account ? m_service->setAccountIncluded(id, value, token)
                                               : m_service->setBillCommitted(id, value, token);
        co_await sending;
        changed = true;
    } catch (const std::exception &) { }
    if (token.isCancelled())
        co_return;
    if (changed) {
        m_widgets.reloadAllTimelines();
    } else {
        setError(LocalizedText([kind] {
            return kind == Change::account
                    ? AppLanguage::localized("Could not change that account. Please try again.")
                    : AppLanguage::localized("Could not change that payment. Please try again.");
        }));
    }

    // The reload settles the switch on the service's value; a message standing before it stays.
    const std::optional<LocalizedText> standing = m_error.cause();
    auto reloading = load();
    co_await reloading;
    if (token.isCancelled())
        co_return;
    // A successful load() clears the error and a failed one sets its own, so the message about the
    // change has to be set again here.
    if (standing)
        setError(standing);
    // Removed only after the reload. Dropped earlier, a switch going from on to off would jump
    // back to on until the new breakdown arrived.
    pending(kind).remove(id);
    notifyPending(kind);
}

QHash<QString, bool> &SafeToSpendBreakdownViewModel::pending(Change kind)
{
    return kind == Change::account ? m_pendingAccounts : m_pendingCommitments;
}

void SafeToSpendBreakdownViewModel::notifyPending(Change kind)
{
    if (kind == Change::account)
        Q_EMIT pendingAccountsChanged();
    else
        Q_EMIT pendingCommitmentsChanged();
}

// The value is stored before the signal goes out, because listeners read breakdown() straight from
// their handlers.
void SafeToSpendBreakdownViewModel::setBreakdown(std::optional<SafeToSpendBreakdown> breakdown)
{
    m_breakdown = std::move(breakdown);
    Q_EMIT breakdownChanged();
    setUnavailable(!m_breakdown);
    m_state.setAnswered(!m_breakdown);
}

void SafeToSpendBreakdownViewModel::setUnavailable(bool unavailable)
{
    if (m_isUnavailable == unavailable)
        return;
    m_isUnavailable = unavailable;
    Q_EMIT isUnavailableChanged();
}

void SafeToSpendBreakdownViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void SafeToSpendBreakdownViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
