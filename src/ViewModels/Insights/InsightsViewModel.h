// The insights screen's data: the advance offer, the incomes found in the user's transactions,
// the 30-day cash-flow forecast, the daily insights and whether the tax tools apply.
//
// A full load asks for the five at once and applies the answers strictly in that order, whatever
// order they arrive in. What fails keeps what was shown. When the offer, the incomes, the
// forecast and the daily insights are all empty the load's failure is told; when something is
// shown and none of the four came, that it could not be refreshed. answer() tells whether any
// of them was received, is awaited, or failed before anything came, so that no figure and no
// empty card stands for answers that never came. The daily insights reload
// alone through one gate: any number of reloads asked during one become one more request.
// The service words the insights and the forecast in the language asked for: a switch of
// language asks for everything again, in place of what was on its way: a load running goes on
// in the new language under its own state, and a model at rest refreshes.
//
// Main thread only; bound to its screen: destroying the model stops its requests, which then
// change nothing. No operation throws.
//
// Notifications: the answers on every assignment; the flags and the error only on a real change.
#pragma once

#include "Models/AdvanceOffer.h"
#include "Models/CashflowForecast.h"
#include "Models/DailyInsights.h"
#include "Models/IncomeInsights.h"
#include "Platform/CancellationToken.h"
#include "Platform/CoalescedReload.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/Components/LanguageReask.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class APIClient;
class AdvanceService;
class TaxEstimating;

class InsightsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasCashflow READ hasCashflow NOTIFY cashflowChanged)
    Q_PROPERTY(bool hasDaily READ hasDaily NOTIFY dailyChanged)
    Q_PROPERTY(int incomeCount READ incomeCount NOTIFY incomesChanged)
    Q_PROPERTY(bool taxAvailable READ taxAvailable NOTIFY taxAvailableChanged)
    // A first load runs.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // The offer comes from the advance service, the tax status from the tax service.
    InsightsViewModel(APIClient &client, std::shared_ptr<AdvanceService> advance,
                      std::shared_ptr<TaxEstimating> tax, QObject *parent = nullptr);
    ~InsightsViewModel() override;

    const std::optional<AdvanceOffer> &offer() const { return m_offer; }
    // In the service's order.
    const QList<IncomeInsights> &incomes() const { return m_incomes; }
    int incomeCount() const { return int(m_incomes.size()); }
    const std::optional<CashflowForecast> &cashflow() const { return m_cashflow; }
    bool hasCashflow() const { return m_cashflow.has_value(); }
    const std::optional<DailyInsights> &daily() const { return m_daily; }
    bool hasDaily() const { return m_daily.has_value(); }
    bool taxAvailable() const { return m_taxAvailable; }
    AnswerState answer() const { return m_answer; }
    bool isLoading() const { return m_isLoading; }
    bool isRefreshing() const { return m_isRefreshing; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // The first load, with the loading state; nothing while an offer or incomes are held.
    QCoro::Task<> loadIfNeeded();
    // Everything again, without the loading state; nothing while a refresh runs.
    QCoro::Task<> refresh();
    // The daily insights alone. A caller that arrives during a run returns at once; the one that
    // started the run returns after every run queued behind it.
    QCoro::Task<> reloadDaily();

Q_SIGNALS:
    void offerChanged();
    void incomesChanged();
    void cashflowChanged();
    void dailyChanged();
    void taxAvailableChanged();
    void isLoadingChanged();
    void isRefreshingChanged();
    void errorChanged();
    void answerChanged();

private:
    // The five requests, asked again through a switch of language until they come; false when
    // the model went meanwhile.
    QCoro::Task<bool> fetchAll();
    QCoro::Task<> fetchPass(Async::CancellationToken token);
    QCoro::Task<> fetchDaily();
    bool isEmpty() const;
    void setTaxAvailable(bool available);
    void setLoading(bool loading);
    void setRefreshing(bool refreshing);
    void setError(const std::optional<LocalizedText> &error);
    void setAnswer(AnswerState answer);

    APIClient &m_client;
    const std::shared_ptr<AdvanceService> m_advance;
    const std::shared_ptr<TaxEstimating> m_tax;
    std::optional<AdvanceOffer> m_offer;
    QList<IncomeInsights> m_incomes;
    std::optional<CashflowForecast> m_cashflow;
    std::optional<DailyInsights> m_daily;
    bool m_taxAvailable = false;
    AnswerState m_answer = AnswerState::waiting;
    bool m_isLoading = false;
    bool m_isRefreshing = false;
    LocalizedMessage m_error {this, &InsightsViewModel::errorChanged};
    CoalescedReload m_dailyReads;
    // Last: destroying the model stops its reads while every other member still stands.
    LanguageReask m_reads {[this] {
        auto refreshing = refresh();
    }};
};
