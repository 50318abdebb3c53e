/*
 * Fetches the charities and the donation history, sends donations and keeps the total in step with
 * them. Both coroutines take a token from m_work first and test it after waiting, before they
 * touch a member, because a cancelled token can mean that the model is gone. load turns failures
 * into outcomes, while donate lets a refusal reach its caller.
 */
#include "ViewModels/Gamification/DonationViewModel.h"

#include "Platform/Outcome.h"
#include "Services/GamificationService.h"

#include <utility>

DonationViewModel::DonationViewModel(std::shared_ptr<GamificationService> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

void DonationViewModel::setErrorText(const QString &error)
{
    // An empty text becomes no error at all, so QML clears the message by writing an empty string.
    setError(error.isEmpty() ? std::nullopt : std::optional(LocalizedText::fixed(error)));
}

QCoro::Task<bool> DonationViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    setLoading(true);
    setError(std::nullopt);
    // Both requests are created before either is awaited, so the history does not wait for the
    // charities to arrive.
    auto charitiesFetch = Async::outcomeOf(m_service->fetchCharities(token));
    auto historyFetch = Async::outcomeOf(m_service->fetchDonationHistory(token));
    auto charities = co_await charitiesFetch;
    if (charities && !token.isCancelled()) {
        m_charities = std::move(*charities);
        Q_EMIT charitiesChanged();
    }
    auto history = co_await historyFetch;
    if (token.isCancelled())
        co_return false;
    if (history) {
        m_history = std::move(history->results);
        Q_EMIT historyChanged();
        setTotalDonated(history->totalDonated);
    }
    setLoading(false);
    co_return charities.hasValue() && history.hasValue();
}

QCoro::Task<> DonationViewModel::donate(QString charityId, qint64 coins)
{
    const Async::CancellationToken token = m_work.token();
    auto giving = m_service->donate(charityId, coins, token);
    // A refusal is thrown here, before the history or the total has been touched.
    CharityDonation donation = co_await giving;
    if (token.isCancelled())
        co_return;
    m_history.prepend(std::move(donation));
    Q_EMIT historyChanged();
    // Only the total is taken from this answer; the list keeps the donation put first above, even
    // when this read fails.
    auto reading = Async::outcomeOf(m_service->fetchDonationHistory(token));
    auto history = co_await reading;
    if (history && !token.isCancelled())
        setTotalDonated(history->totalDonated);
}

void DonationViewModel::setTotalDonated(const QString &total)
{
    if (total == m_totalDonated)
        return;
    m_totalDonated = total;
    Q_EMIT totalDonatedChanged();
}

void DonationViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void DonationViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
