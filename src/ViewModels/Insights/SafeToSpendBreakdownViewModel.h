// How the safe-to-spend figure is worked out, as the service sends it in parts, with the two
// changes the breakdown screen makes: switching one account in or out of the figure and counting
// one bill as committed or not. The service recomputes the figure after every change, so each
// change is followed by a full reload; nothing is computed here.
//
// While a change is under way its requested value stands in the pending maps, so a switch moves
// at once and settles on what the reloaded breakdown says; a second change of the same account or
// bill meanwhile is ignored. Loads apply their answers in the order they end, except that a load
// started later wins over an older one still on its way. Each successful change redraws the
// desktop widgets once.
//
// Main thread only; bound to its screen: destroying the model stops its requests, which then
// change nothing. No operation throws.
#pragma once

#include "Models/SafeToSpendBreakdown.h"
#include "Models/SafeToSpendResponse.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/ScreenState.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class SafeToSpendServicing;
class WidgetCenter;

class SafeToSpendBreakdownViewModel : public QObject
{
    Q_OBJECT
    // Empty while the last answer says there is no figure for the user. A failure once an
    // answer came is the error's to tell, over the answer.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // The widget center is the shared one unless a test gives its own.
    explicit SafeToSpendBreakdownViewModel(std::shared_ptr<SafeToSpendServicing> service,
                                           WidgetCenter *widgets = nullptr,
                                           QObject *parent = nullptr);

    const std::optional<SafeToSpendBreakdown> &breakdown() const { return m_breakdown; }
    bool hasBreakdown() const { return m_breakdown.has_value(); }
    // The last answer said there is no figure for the user.
    bool isUnavailable() const { return m_isUnavailable; }
    ScreenState *state() { return &m_state; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // Account id to the include-in-safe-to-spend value asked for, while its change runs.
    const QHash<QString, bool> &pendingAccounts() const { return m_pendingAccounts; }
    // Recurring-expense id to the count-as-committed value asked for, while its change runs.
    const QHash<QString, bool> &pendingCommitments() const { return m_pendingCommitments; }

    // What a switch shows: the value asked for while its change runs, else the breakdown's.
    Q_INVOKABLE bool accountIncluded(const QString &id) const;
    Q_INVOKABLE bool billCommitted(const QString &id) const;

    QCoro::Task<> load();
    // Shows an answer the service gave elsewhere (a settings save) at once. Loads still on their
    // way started before it and hold older figures, so their answers are dropped.
    void apply(const SafeToSpendResponse &response);
    QCoro::Task<> setAccountIncluded(QString id, bool included);
    QCoro::Task<> setBillCommitted(QString id, bool committed);

Q_SIGNALS:
    void breakdownChanged();
    void isUnavailableChanged();
    void isLoadingChanged();
    void errorChanged();
    void pendingAccountsChanged();
    void pendingCommitmentsChanged();

private:
    enum class Change { account, bill };

    QCoro::Task<> change(Change kind, QString id, bool value);
    QHash<QString, bool> &pending(Change kind);
    void notifyPending(Change kind);
    void setUnavailable(bool unavailable);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    void setBreakdown(std::optional<SafeToSpendBreakdown> breakdown);

    const std::shared_ptr<SafeToSpendServicing> m_service;
    WidgetCenter &m_widgets;
    std::optional<SafeToSpendBreakdown> m_breakdown;
    bool m_isUnavailable = false;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &SafeToSpendBreakdownViewModel::errorChanged};
    ScreenState m_state;
    QHash<QString, bool> m_pendingAccounts;
    QHash<QString, bool> m_pendingCommitments;
    // Counts loads: an answer is applied unless a load started after it has already applied its
    // own.
    qint64 m_loadsStarted = 0;
    qint64 m_latestApplied = 0;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
