/*
 * Lists the perks and spends coins on them, on a streak save or on an XP boost. Each operation
 * takes a token from m_work, clears its own error text, waits for the service and touches members
 * again only if the token is not cancelled. A successful spend records its result first and then
 * waits in reloadWallet under the same token.
 */
#include "ViewModels/Gamification/MarketplaceViewModel.h"

#include "Networking/FailureDescription.h"
#include "Platform/Async.h"
#include "Platform/Outcome.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <exception>
#include <utility>

MarketplaceViewModel::MarketplaceViewModel(std::shared_ptr<GamificationService> service,
                                           QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

QCoro::Task<> MarketplaceViewModel::load()
{
    // An empty listing counts as not loaded, so the next call asks again.
    if (!m_perks.isEmpty())
        co_return;
    // Passed as a function rather than finished text, so that the words and the hint can be
    // produced again after a switch of language.
    auto listing = list(LocalizedText(
            [] { return AppLanguage::localized("Could not load store. %1").arg(retryHint()); }));
    co_await listing;
}

QCoro::Task<> MarketplaceViewModel::refresh()
{
    auto listing
            = list(LocalizedText([] { return AppLanguage::localized("Could not load store."); }));
    co_await listing;
}

QCoro::Task<> MarketplaceViewModel::list(LocalizedText failure)
{
    const Async::CancellationToken token = m_work.token();
    setLoading(true);
    setError(std::nullopt);
    auto fetching = Async::outcomeOf(m_service->fetchPerks(token));
    auto perks = co_await fetching;
    // The loading flag stays raised on this path, since the model may no longer exist to lower it.
    if (token.isCancelled())
        co_return;
    if (perks)
        setPerks(std::move(*perks));
    else
        setError(failure);
    setLoading(false);
}

QCoro::Task<> MarketplaceViewModel::purchase(QString perkId)
{
    const Async::CancellationToken token = m_work.token();
    setPurchaseError(std::nullopt);
    std::optional<PerkDefinition> bought;
    std::exception_ptr failure;
    try {
        auto buying = m_service->purchasePerk(perkId, token);
        bought = co_await buying;
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked before the failure is looked at, so that a request ended by cancellation is not told
    // as a failed purchase.
    if (token.isCancelled())
        co_return;
    if (!bought) {
        // The captured pointer keeps the exception alive, so its description can be worded later.
        setPurchaseError(LocalizedText([failure] { return failureDescription(failure); }));
        co_return;
    }
    // Searched only after the wait, because a listing may have replaced the perks meanwhile. A
    // perk no longer held changes nothing in the list, yet the wallet is still reloaded.
    const auto held = std::find_if(m_perks.cbegin(), m_perks.cend(),
                                   [&](const PerkDefinition &perk) { return perk.id == perkId; });
    if (held != m_perks.cend()) {
        QList<PerkDefinition> perks = m_perks;
        // The iterator's distance from the start is the index in the copy: a match on the third
        // perk gives 2. The copy then goes through setPerks, so that the change is signalled.
        perks[held - m_perks.cbegin()] = std::move(*bought);
        setPerks(std::move(perks));
    }
    auto reloading = reloadWallet(token);
    co_await reloading;
}

QCoro::Task<> MarketplaceViewModel::saveStreak()
{
    const Async::CancellationToken token = m_work.token();
    setActionError(std::nullopt);
    try {
        auto saving = m_service->saveStreak(token);
        co_await saving;
    } catch (...) {
        // The token is a local copy, so it can be read even when the model is gone.
        if (!token.isCancelled())
            setActionError(LocalizedText(
                    [failure = std::current_exception()] { return failureDescription(failure); }));
        co_return;
    }
    if (token.isCancelled())
        co_return;
    // Nothing here lowers the flag again: a later failed save sets actionError but leaves
    // streakSaved true.
    if (!m_streakSaved) {
        m_streakSaved = true;
        Q_EMIT streakSavedChanged();
    }
    auto reloading = reloadWallet(token);
    co_await reloading;
}

QCoro::Task<> MarketplaceViewModel::activateXpBoost()
{
    const Async::CancellationToken token = m_work.token();
    setActionError(std::nullopt);
    std::optional<XpBoostResult> boost;
    try {
        auto activating = m_service->activateXpBoost(token);
        boost = co_await activating;
    } catch (...) {
        if (!token.isCancelled())
            setActionError(LocalizedText(
                    [failure = std::current_exception()] { return failureDescription(failure); }));
        // A failed boost leaves the result of an earlier one in place.
        co_return;
    }
    if (token.isCancelled())
        co_return;
    m_boostResult = std::move(boost);
    Q_EMIT boostResultChanged();
    auto reloading = reloadWallet(token);
    co_await reloading;
}

QCoro::Task<> MarketplaceViewModel::reloadWallet(Async::CancellationToken token)
{
    // The wallet outlives the screen; the model only waits for it while it stands.
    auto refreshing = Async::withCancellation(CoinStore::shared()->refresh(), token);
    // When the model goes, the wait ends with Cancelled, swallowed here so that the spending call
    // simply finishes; none of the callers touches a member afterwards.
    try {
        co_await refreshing;
    } catch (const Async::Cancelled &) { }
}

void MarketplaceViewModel::setPerks(QList<PerkDefinition> perks)
{
    m_perks = std::move(perks);
    Q_EMIT perksChanged();
}

void MarketplaceViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void MarketplaceViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void MarketplaceViewModel::setPurchaseError(const std::optional<LocalizedText> &error)
{
    m_purchaseError.set(error);
}

// Shared by saveStreak and activateXpBoost: starting either one clears the failure the other left.
void MarketplaceViewModel::setActionError(const std::optional<LocalizedText> &error)
{
    m_actionError.set(error);
}
