// The screen of one savings goal, found again by id in the host's goals at every change of them:
// its progress ring, status, figures, plan and transactions, and its edit and deletion. When the
// goal leaves the goals, however that happened, the screen asks once to close.
//
// A deletion the service refuses keeps the screen open with a sentence saying so; the screen
// closes only once the goal is gone. Every close of the edit sheet reloads the goals once.
//
// Main thread only.
#pragma once

#include "Models/SavingsGoal.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Goals/GoalFigures.h"
#include "ViewModels/Goals/GoalPlanCardModel.h"
#include "ViewModels/Goals/GoalTransactionsSectionModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Plan/GoalProgress.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class CurrencyStore;
class GamificationViewModel;
class GoalsHost;

// One labelled figure of the goal, with an optional second line.
struct GoalFigureRow
{
    // The label, unique within the list.
    QString id;
    QString value;
    QString detail;

    static std::array<ListRole<GoalFigureRow>, 3> roles();
};

class GoalDetailViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasGoal READ hasGoal NOTIFY goalChanged)
    // The goal's name, or "Goal" while none has the id.
    Q_PROPERTY(QString title READ title NOTIFY goalChanged)
    Q_PROPERTY(QString name READ name NOTIFY goalChanged)
    Q_PROPERTY(int percent READ percent NOTIFY goalChanged)
    // The ring's share of a full turn: the percent over 100, not capped.
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY goalChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY goalChanged)
    Q_PROPERTY(QString ringLabel READ ringLabel NOTIFY goalChanged)
    // The ring's colour, a GoalProgress::Tone: the goal's stage, as its tile shows it.
    Q_PROPERTY(int ringTone READ ringTone NOTIFY goalChanged)
    // An active goal with a plan shows the plan's pill; any other the goal's status.
    Q_PROPERTY(bool showsPlanPill READ showsPlanPill NOTIFY goalChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY goalChanged)
    Q_PROPERTY(KeyedListModelBase *figures READ figures CONSTANT)
    Q_PROPERTY(GoalPlanCardModel *plan READ plan CONSTANT)
    Q_PROPERTY(bool showsTransactions READ showsTransactions NOTIFY showsTransactionsChanged)
    Q_PROPERTY(GoalTransactionsSectionModel *transactions READ transactions NOTIFY startedChanged)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY isDeletingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit GoalDetailViewModel(QObject *parent = nullptr);
    ~GoalDetailViewModel() override;

    // "Saved", "Target", "Remaining", then "Linked account", "Target date" and "XP earned" when
    // the goal has them.
    static QList<GoalFigureRow> figureRows(const SavingsGoal &goal, const GoalFigures &figures,
                                           const QString &displayCurrency, const QLocale &locale);

    // Shows the goal of that id in the host's goals, from now on. Once.
    Q_INVOKABLE void start(GoalsHost *host, const QString &goalId);
    // The edit sheet has gone, however it went: the goals are loaded again.
    Q_INVOKABLE void editClosed();
    Q_INVOKABLE void deleteGoal();
    // Runs the deletion and returns when it has ended.
    QCoro::Task<> removeGoal();

    const std::optional<SavingsGoal> &goal() const { return m_goal; }
    bool hasGoal() const { return m_goal.has_value(); }
    QString title() const;
    QString name() const;
    int percent() const { return int(m_figures.percent); }
    double ringFraction() const { return double(m_figures.percent) / 100; }
    QString percentText() const;
    QString ringLabel() const;
    int ringTone() const;
    bool showsPlanPill() const;
    QString statusLabel() const;
    KeyedListModelBase *figures() { return &m_figureRows; }
    GoalPlanCardModel *plan() { return &m_plan; }
    bool showsTransactions() const { return m_showsTransactions; }
    GoalTransactionsSectionModel *transactions() const { return m_transactions.get(); }
    bool isDeleting() const { return m_isDeleting; }
    QString error() const { return m_error.textOrEmpty(); }

Q_SIGNALS:
    void startedChanged();
    void goalChanged();
    void showsTransactionsChanged();
    void isDeletingChanged();
    void errorChanged();
    // The goal is gone: the screen goes. Once.
    void closeRequested();

private:
    void findGoal();
    void requestClose();
    void updateShowsTransactions();
    void setDeleting(bool deleting);
    void setError(const std::optional<LocalizedText> &error);

    QPointer<GoalsHost> m_host;
    std::shared_ptr<GamificationViewModel> m_model;
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    QString m_goalId;
    std::optional<SavingsGoal> m_goal;
    GoalFigures m_figures;
    KeyedListModel<GoalFigureRow> m_figureRows;
    GoalPlanCardModel m_plan;
    std::unique_ptr<GoalTransactionsSectionModel> m_transactions;
    bool m_showsTransactions = false;
    bool m_isDeleting = false;
    bool m_closeRequested = false;
    LocalizedMessage m_error {this, &GoalDetailViewModel::errorChanged};
};
