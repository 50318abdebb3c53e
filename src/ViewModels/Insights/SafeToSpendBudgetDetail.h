// The budget a safe-to-spend line opens, known only by its id: loads the user's budgets into a
// game model of its own and finds the budget there. The budget shows as soon as it is found,
// even while the load runs; with none found the loader shows until the load ends, then that the
// budget is no longer available. A failed load ends the same way: the model keeps its error.
//
// Main thread only; bound to its screen: destroying it stops its load.
#pragma once

#include "Platform/CancellationToken.h"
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
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The first CategoryBudget with the id, or null.
    Q_PROPERTY(QVariant budget READ budget NOTIFY budgetChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum class State { Loading, Showing, Unavailable };
    Q_ENUM(State)

    // Over a game service on the shared client.
    explicit SafeToSpendBudgetDetail(QObject *parent = nullptr);
    SafeToSpendBudgetDetail(std::unique_ptr<GamificationViewModel> vm, QObject *parent = nullptr);
    ~SafeToSpendBudgetDetail() override;

    static State stateFor(bool found, bool isLoading);

    const QString &budgetId() const { return m_budgetId; }
    void setBudgetId(const QString &id);
    GamificationViewModel *vm() const { return m_vm.get(); }
    bool isLoading() const { return m_isLoading; }
    QVariant budget() const;
    State state() const;

    // Each time the screen shows: loads the budgets unless the model holds them already.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void budgetChanged();
    void isLoadingChanged();
    void stateChanged();

private:
    QCoro::Task<> load();
    const CategoryBudget *found() const;

    const std::unique_ptr<GamificationViewModel> m_vm;
    QString m_budgetId;
    bool m_isLoading = true;
    // Last: destroying the screen stops its load while every other member still stands.
    Async::CancellationScope m_work;
};
