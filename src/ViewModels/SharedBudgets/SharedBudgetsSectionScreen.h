// The shared budgets section for the view: which of its five states shows, the sheets it opens
// (consent, join), the budget it opens (selected beside the list, or pushed), and the requests
// that links and notifications leave in the router: taken after the first load and on each later
// change, the budget before the code, each cleared before it is acted on. What the window's
// inspector shows came from the budget beside the list, so choosing another budget empties it.
//
// Main thread only; made with its view. Destroying it stops its list's requests.
#pragma once

#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

class TabRouter;
class TransactionChanges;
class TransactionInspector;

class SharedBudgetsSectionScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(SharedBudgetsViewModel *model READ model CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // The pane layout selects an opened budget; the scrolling one pushes it.
    Q_PROPERTY(bool showsPane READ showsPane WRITE setShowsPane NOTIFY showsPaneChanged)
    Q_PROPERTY(bool showJoin READ showJoin WRITE setShowJoin NOTIFY showJoinChanged)
    // What the join sheet starts with: empty for the buttons, the link's code for a request.
    Q_PROPERTY(QString joinCode READ joinCode NOTIFY showJoinChanged)
    Q_PROPERTY(QString selectedBudgetId READ selectedBudgetId WRITE setSelectedBudgetId NOTIFY
                       selectedBudgetIdChanged)
    Q_PROPERTY(QString atLimitText READ atLimitText NOTIFY languageChanged)
    // The budgets in the list's order, each as its id, its name and what its row and tile show
    // (SharedBudgetCardFigures::values()); redrawn in a new language or with new category names.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    // In the order they are tried: the first that holds shows.
    enum class State { Error, Loading, Introduction, List, Empty };
    Q_ENUM(State)

    // Over SharedBudgetScreenServices and the shared router and inspector.
    explicit SharedBudgetsSectionScreen(QObject *parent = nullptr);
    SharedBudgetsSectionScreen(std::unique_ptr<SharedBudgetsViewModel> model,
                               std::shared_ptr<TabRouter> router,
                               std::shared_ptr<TransactionChanges> changes,
                               std::shared_ptr<TransactionInspector> inspector,
                               QObject *parent = nullptr);
    ~SharedBudgetsSectionScreen() override;

    static State stateFor(bool loadFailed, bool isLoading, bool hasLoaded, bool hasConsent,
                          bool hasBudgets);

    SharedBudgetsViewModel *model() const { return m_model.get(); }
    State state() const;
    bool showsPane() const { return m_showsPane; }
    void setShowsPane(bool showsPane);
    bool showJoin() const { return m_showJoin; }
    void setShowJoin(bool show);
    const QString &joinCode() const { return m_joinCode; }
    const QString &selectedBudgetId() const { return m_selectedBudgetId; }
    void setSelectedBudgetId(const QString &id);
    static QString atLimitText();

    // The first load, then the router's requests; from then on every change of either request
    // and every announcement that shared budgets are stale is taken too.
    Q_INVOKABLE void start();
    Q_INVOKABLE void reload();
    QCoro::Task<> refresh() override;
    Q_INVOKABLE void open(const QString &budgetId);
    // The detail it pushed has left the stack.
    Q_INVOKABLE void budgetDetailClosed();
    Q_INVOKABLE void startJoin();
    void handleRouterRequests();
    QVariantList entries() const;

Q_SIGNALS:
    void stateChanged();
    void showsPaneChanged();
    void showJoinChanged();
    // A budget opened in the scrolling layout: its detail is pushed, unless that budget's detail
    // stands already.
    void budgetDetailRequested(const QString &budgetId);
    void selectedBudgetIdChanged();
    void languageChanged();
    void entriesChanged();

private:
    QCoro::Task<> loadThenTakeRequests();
    void openJoin(const QString &code);
    // The id of the budget the pane shows beside the list (MasterDetailPane's rule).
    QString shownBudgetId() const;

    std::unique_ptr<SharedBudgetsViewModel> m_model;
    const std::shared_ptr<TabRouter> m_router;
    const std::shared_ptr<TransactionChanges> m_changes;
    const std::shared_ptr<TransactionInspector> m_inspector;
    bool m_showsPane = true;
    bool m_showJoin = false;
    QString m_joinCode;
    // The budget whose pushed detail stands; empty for none.
    QString m_openedBudgetId;
    QString m_selectedBudgetId;
    bool m_started = false;
    bool m_isClosing = false;
    bool m_takingRequests = false;
};
