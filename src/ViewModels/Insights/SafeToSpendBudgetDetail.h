// The budget a safe-to-spend line opens, known only by its id: loads the user's budgets into a
// game model of its own and finds the budget there. Its state is Ready as soon as the budget is
// found, even while the load runs; with none found it is Loading until the load ends, then Empty
// (the budget is no longer available) when the budgets came, or Failed with "Try again" when
// they could not be read, so a failure never reads as a budget that has gone. A budget that
// leaves the list once shown is gone too.
//
// Main thread only; bound to its screen: destroying it stops its load.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class SafeToSpendBudgetDetail : public QObject
{
    Q_OBJECT
    // Set once by the opener, before the screen shows.
    Q_PROPERTY(QString budgetId READ budgetId WRITE setBudgetId NOTIFY budgetChanged)
    Q_PROPERTY(GamificationViewModel *vm READ vm CONSTANT)
    // The first CategoryBudget with the id, or null.
    Q_PROPERTY(QVariant budget READ budget NOTIFY budgetChanged)
    Q_PROPERTY(ScreenState *state READ state CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<GamificationService> service;
    };

    // Over its installed wiring.
    explicit SafeToSpendBudgetDetail(QObject *parent = nullptr);
    explicit SafeToSpendBudgetDetail(Dependencies dependencies, QObject *parent = nullptr);
    ~SafeToSpendBudgetDetail() override;

    const QString &budgetId() const { return m_budgetId; }
    void setBudgetId(const QString &id);
    GamificationViewModel *vm() const { return m_vm.get(); }
    bool isLoading() const { return m_isLoading; }
    QVariant budget() const;
    ScreenState *state() { return &m_state; }

    // Each time the screen shows: loads the budgets unless the model holds them already.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void budgetChanged();

private:
    // `again` asks the service even when the model holds an answer.
    QCoro::Task<> load(bool again);
    const CategoryBudget *found() const;
    void updateState();

    const std::unique_ptr<GamificationViewModel> m_vm;
    QString m_budgetId;
    bool m_isLoading = true;
    ScreenState m_state;
    // Last: destroying the screen stops its load while every other member still stands.
    Async::CancellationScope m_work;
};
