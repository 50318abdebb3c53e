// One shared budget in full and every change its members and owner make from its screen: the
// name, limit or split, removing a member, handing the budget over, inviting, leaving and
// deleting. Each change but an invitation announces that shared budgets are stale and remembers
// its own announcement, so that only a change made elsewhere reloads the budget. A busy budget
// gets one more try of the refused request after a pause; a request that already succeeded is
// never sent again.
//
// Main thread only. Loads may overlap: each raises the generation, and only the newest applies
// its answer or ends isLoading; a change that sets the budget raises it too, so no older load
// puts an earlier budget back. Changes run one at a time and outlive the screen (the model is
// shared while one runs), so they still announce. Every property notifies only on a real change.
#pragma once

#include "Models/SharedBudgetDetail.h"
#include "Models/SharedBudgetInvite.h"
#include "Models/SharedBudgetMember.h"
#include "Networking/Requests/SharedBudgetChanges.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/SharedBudgets/SharedBudgetRetry.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class SharedBudgetServicing;
class TransactionChanges;

class SharedBudgetDetailViewModel
    : public QObject
    , public std::enable_shared_from_this<SharedBudgetDetailViewModel>
{
    Q_OBJECT
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isGone READ isGone NOTIFY isGoneChanged)
    Q_PROPERTY(bool canInvite READ canInvite NOTIFY detailChanged)

public:
    static std::shared_ptr<SharedBudgetDetailViewModel>
    create(QString budgetID, std::shared_ptr<SharedBudgetServicing> service,
           std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait = &Async::sleep,
           std::chrono::milliseconds pause = sharedBudgetBusyPause);

    const QString &budgetID() const { return m_budgetID; }
    const std::optional<SharedBudgetDetail> &detail() const { return m_detail; }
    bool hasDetail() const { return m_detail.has_value(); }
    bool isLoading() const { return m_isLoading; }
    bool isWorking() const { return m_isWorking; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    // Deleted, left or not found; never cleared.
    bool isGone() const { return m_isGone; }
    qint64 generation() const { return m_generation; }
    // The stale count this model has already accounted for.
    qint64 ownChangeCount() const { return m_ownChangeCount; }
    // Fewer active members than the budget allows.
    bool canInvite() const;

    // Never throw: failures end in error; a change returns whether it succeeded, false at once
    // while another runs.
    QCoro::Task<> load();
    QCoro::Task<> reloadIfChangedElsewhere();
    QCoro::Task<bool> update(SharedBudgetChanges changes);
    QCoro::Task<bool> removeMember(SharedBudgetMember member);
    QCoro::Task<bool> transferOwnership(SharedBudgetMember member);
    // Announces nothing.
    QCoro::Task<std::optional<SharedBudgetInvite>> createInvite();
    QCoro::Task<bool> leave();
    QCoro::Task<bool> delete_();

Q_SIGNALS:
    void detailChanged();
    void isLoadingChanged();
    void isWorkingChanged();
    void errorChanged();
    void isGoneChanged();
    void generationChanged();
    void ownChangeCountChanged();

private:
    SharedBudgetDetailViewModel(QString budgetID, std::shared_ptr<SharedBudgetServicing> service,
                                std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait,
                                std::chrono::milliseconds pause);

    // One service step with the busy-budget retry; changes are not cancelled with the screen.
    template<typename T> QCoro::Task<T> step(std::function<QCoro::Task<T>()> send);
    // Starts a change: false when one runs already.
    bool beginChange();
    // Ends a change: announces on success when asked to, reports a failure.
    bool endChange(const std::exception_ptr &failure, bool announces);
    // A detail a change received: newer than any load still under way.
    void applyChangedDetail(const SharedBudgetDetail &detail);
    void setDetail(const std::optional<SharedBudgetDetail> &detail);
    void setLoading(bool loading);
    void setWorking(bool working);
    void setError(const std::optional<LocalizedText> &error);
    void markGone();
    void setOwnChangeCount(qint64 count);

    const QString m_budgetID;
    const std::shared_ptr<SharedBudgetServicing> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    const SharedBudgetWait m_wait;
    const std::chrono::milliseconds m_pause;
    std::optional<SharedBudgetDetail> m_detail;
    bool m_isLoading = false;
    bool m_isWorking = false;
    LocalizedMessage m_error {this, &SharedBudgetDetailViewModel::errorChanged};
    bool m_isGone = false;
    qint64 m_generation = 0;
    qint64 m_ownChangeCount = 0;
    // Last: destroying the model stops its loads while every other member still stands.
    Async::CancellationScope m_work;
};
