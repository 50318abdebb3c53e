/*
 * Runs the insights requests as coroutines and stores their answers for the screen. A first load
 * and a refresh differ only in the guard and flag they use: both go through fetchAll, which has
 * m_reads run fetchPass with a cancellation token. The daily reload takes its own path through
 * m_dailyReads but borrows the token of m_reads, so both paths write the daily insights under the
 * same cancellation. Results are stored before their signal goes out, so a listener reads the new
 * value.
 */
#include "ViewModels/Insights/InsightsViewModel.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/BankingRouter.h"
#include "Platform/Outcome.h"
#include "Services/AdvanceService.h"
#include "Services/TaxService.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

#include <utility>

InsightsViewModel::InsightsViewModel(APIClient &client, std::shared_ptr<AdvanceService> advance,
                                     std::shared_ptr<TaxEstimating> tax, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_advance(std::move(advance))
    , m_tax(std::move(tax))
{ }

InsightsViewModel::~InsightsViewModel() = default;

QCoro::Task<> InsightsViewModel::loadIfNeeded()
{
    // A forecast or daily insights held alone do not count here, so the load still runs.
    if (m_offer || !m_incomes.isEmpty())
        co_return;
    setLoading(true);
    auto fetching = fetchAll();
    // False means the model has gone, so the flag may be touched only on true.
    if (co_await fetching)
        setLoading(false);
}

QCoro::Task<> InsightsViewModel::refresh()
{
    // A second caller returns at once without waiting for the running refresh. The callback of
    // m_reads enters here too.
    if (m_isRefreshing)
        co_return;
    setRefreshing(true);
    auto fetching = fetchAll();
    if (co_await fetching)
        setRefreshing(false);
}

QCoro::Task<> InsightsViewModel::reloadDaily()
{
    // Each run calls fetchDaily afresh, so a queued run takes the token current at its own start.
    auto running = m_dailyReads.run([this] { return fetchDaily(); });
    co_await running;
}

QCoro::Task<bool> InsightsViewModel::fetchAll()
{
    auto fetching = m_reads.readThrough(
            [this](Async::CancellationToken token) { return fetchPass(std::move(token)); });
    co_return co_await fetching;
}

QCoro::Task<> InsightsViewModel::fetchPass(Async::CancellationToken token)
{
    setError(std::nullopt);
    setAnswer(afterAsking(m_answer));
    // All five tasks are created before the first co_await, so they overlap; awaiting each where
    // it is made would send them one after another. outcomeOf turns a failure into a value, so one
    // failed request does not skip the rest.
    auto offerFetch = Async::outcomeOf(m_advance->fetchOffer(token));
    auto incomesFetch = Async::outcomeOf(m_client.request<BankingRouter, QList<IncomeInsights>>(
            BankingRouter::getIncomeInsights(), token));
    auto cashflowFetch = Async::outcomeOf(m_client.request<BankingRouter, CashflowForecast>(
            BankingRouter::getCashflowForecast(), token));
    auto dailyFetch = Async::outcomeOf(m_client.request<BankingRouter, DailyInsights>(
            BankingRouter::getDailyInsights(), token));
    auto statusFetch = Async::outcomeOf(m_tax->fetchStatus(token));

    // Every request is awaited even once the model is going, so none is left running; only the
    // writes stop. What failed keeps what was shown. Any of the four that came, even empty, is an
    // answer the cards can tell.
    bool answered = false;
    auto offer = co_await offerFetch;
    // Counted before the token is checked and whatever the content: an empty income list still
    // sets it.
    answered |= offer.hasValue();
    if (offer && !token.isCancelled()) {
        m_offer = std::move(*offer);
        Q_EMIT offerChanged();
    }
    auto incomes = co_await incomesFetch;
    answered |= incomes.hasValue();
    if (incomes && !token.isCancelled()) {
        m_incomes = std::move(*incomes);
        Q_EMIT incomesChanged();
    }
    auto cashflow = co_await cashflowFetch;
    answered |= cashflow.hasValue();
    if (cashflow && !token.isCancelled()) {
        m_cashflow = std::move(*cashflow);
        Q_EMIT cashflowChanged();
    }
    auto daily = co_await dailyFetch;
    answered |= daily.hasValue();
    if (daily && !token.isCancelled()) {
        m_daily = std::move(*daily);
        Q_EMIT dailyChanged();
    }
    // The status leaves `answered` alone. The token is checked once more after this last wait,
    // because the error and the answer state are written below.
    auto status = co_await statusFetch;
    if (token.isCancelled())
        co_return;
    if (status)
        setTaxAvailable(status->available);
    // The tax status alone is nothing to show.
    if (isEmpty()) {
        // Passed as a function, so the wording is looked up when it is called. With an offer held
        // from before and all four failing, isEmpty() is false and the other message is chosen.
        setError(LocalizedText([] {
            return AppLanguage::localized("Could not load insights. %1").arg(retryHint());
        }));
    } else if (!answered) {
        // What was shown stays, said to be from before, so that it never passes for fresh.
        setError(LocalizedText([] {
            return AppLanguage::localized("Could not refresh insights. %1").arg(retryHint());
        }));
    }
    setAnswer(afterAttempt(m_answer, answered));
}

QCoro::Task<> InsightsViewModel::fetchDaily()
{
    const Async::CancellationToken token = m_reads.token();
    auto fetching = Async::outcomeOf(m_client.request<BankingRouter, DailyInsights>(
            BankingRouter::getDailyInsights(), token));
    auto daily = co_await fetching;
    // A failure changes nothing here: the old insights, the error and the answer state stay.
    if (daily && !token.isCancelled()) {
        m_daily = std::move(*daily);
        Q_EMIT dailyChanged();
        // Daily insights alone are enough to count as received, even after a full load that
        // brought nothing.
        setAnswer(AnswerState::received);
    }
}

bool InsightsViewModel::isEmpty() const
{
    // An empty income list counts as nothing held, just like an absent offer.
    return !m_offer && m_incomes.isEmpty() && !m_cashflow && !m_daily;
}

void InsightsViewModel::setTaxAvailable(bool available)
{
    if (m_taxAvailable == available)
        return;
    m_taxAvailable = available;
    Q_EMIT taxAvailableChanged();
}

void InsightsViewModel::setAnswer(AnswerState answer)
{
    if (m_answer == answer)
        return;
    m_answer = answer;
    Q_EMIT answerChanged();
}

void InsightsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void InsightsViewModel::setRefreshing(bool refreshing)
{
    if (m_isRefreshing == refreshing)
        return;
    m_isRefreshing = refreshing;
    Q_EMIT isRefreshingChanged();
}

void InsightsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
