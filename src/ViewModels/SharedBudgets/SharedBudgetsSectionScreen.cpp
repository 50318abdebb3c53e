/*
 * Drives the shared-budgets section: it turns the list model's flags into one screen state, tracks
 * the selected or opened budget and shows the join sheet. start loads the list once and only then
 * takes up requests waiting in the router, after which router changes and stale counts are
 * followed through signals. Opening a budget either selects it in the pane or asks the view for a
 * detail screen. Card texts are built anew on each read, so both budget and language changes
 * announce the entries.
 */
#include "ViewModels/SharedBudgets/SharedBudgetsSectionScreen.h"

#include "Models/TransactionChanges.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SharedBudgets/SharedBudgetCardFigures.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"
#include "ViewModels/Window/MasterDetailPane.h"

#include <utility>

using namespace Qt::StringLiterals;

SharedBudgetsSectionScreen::SharedBudgetsSectionScreen(QObject *parent)
    : SharedBudgetsSectionScreen(
            std::make_unique<SharedBudgetsViewModel>(
                    ScreenWiring<SharedBudgetScreens>::dependencies().sharedBudgets),
            TabRouter::shared(), ScreenWiring<SharedBudgetScreens>::dependencies().changes,
            TransactionInspector::shared(), parent)
{ }

SharedBudgetsSectionScreen::SharedBudgetsSectionScreen(
        std::unique_ptr<SharedBudgetsViewModel> model, std::shared_ptr<TabRouter> router,
        std::shared_ptr<TransactionChanges> changes,
        std::shared_ptr<TransactionInspector> inspector, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_router(std::move(router))
    , m_changes(std::move(changes))
    , m_inspector(std::move(inspector))
{
    keptByCpp(m_model.get());
    SharedBudgetsViewModel *list = m_model.get();
    // These are the signals behind the five values state() reads; a further input to it needs its
    // signal here, or the view keeps an old state.
    for (const auto signal :
         {&SharedBudgetsViewModel::loadFailedChanged, &SharedBudgetsViewModel::isLoadingChanged,
          &SharedBudgetsViewModel::hasLoadedChanged, &SharedBudgetsViewModel::consentChanged,
          &SharedBudgetsViewModel::budgetsChanged})
        connect(list, signal, this, &SharedBudgetsSectionScreen::stateChanged);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SharedBudgetsSectionScreen::languageChanged);
    // The cards hold localized text, so a new language makes them stale even when the budgets are
    // unchanged.
    connect(this, &SharedBudgetsSectionScreen::languageChanged, this,
            &SharedBudgetsSectionScreen::entriesChanged);
    connect(list, &SharedBudgetsViewModel::budgetsChanged, this,
            &SharedBudgetsSectionScreen::entriesChanged);
}

SharedBudgetsSectionScreen::~SharedBudgetsSectionScreen()
{
    // The list's requests end here, and the first load's continuation must not take requests
    // for a section that is going.
    m_model->disconnect(this);
    // Set before the reset, since ending the requests may resume loadThenTakeRequests, which
    // checks this flag right after its wait.
    m_isClosing = true;
    m_model.reset();
}

SharedBudgetsSectionScreen::State
SharedBudgetsSectionScreen::stateFor(bool loadFailed, bool isLoading, bool hasLoaded,
                                     bool hasConsent, bool hasBudgets)
{
    // The order decides: a failure wins over loading, and loading over the rest. A finished load
    // without consent gives Introduction even when budgets are present.
    if (loadFailed)
        return State::Error;
    if (isLoading || !hasLoaded)
        return State::Loading;
    if (!hasConsent)
        return State::Introduction;
    return hasBudgets ? State::List : State::Empty;
}

SharedBudgetsSectionScreen::State SharedBudgetsSectionScreen::state() const
{
    return stateFor(m_model->loadFailed(), m_model->isLoading(), m_model->hasLoaded(),
                    m_model->hasConsent(), !m_model->budgets().isEmpty());
}

void SharedBudgetsSectionScreen::setShowsPane(bool showsPane)
{
    // exchange stores the new value and returns the old one, so the signal goes out only on a
    // change.
    if (std::exchange(m_showsPane, showsPane) != showsPane)
        Q_EMIT showsPaneChanged();
}

void SharedBudgetsSectionScreen::setShowJoin(bool show)
{
    if (std::exchange(m_showJoin, show) != show)
        Q_EMIT showJoinChanged();
}

void SharedBudgetsSectionScreen::setSelectedBudgetId(const QString &id)
{
    // Taken before the selection changes. What is shown depends on the list as well as the
    // selection, so choosing the budget already on show changes the selection but leaves the
    // inspector open.
    const QString shownBefore = shownBudgetId();
    if (std::exchange(m_selectedBudgetId, id) == id)
        return;
    // A purchase or transaction opened from the budget that was shown does not belong beside
    // another one.
    if (shownBudgetId() != shownBefore)
        m_inspector->close();
    Q_EMIT selectedBudgetIdChanged();
}

QString SharedBudgetsSectionScreen::shownBudgetId() const
{
    QStringList ids;
    for (const SharedBudgetSummary &budget : m_model->budgets())
        ids.append(budget.id);
    return MasterDetailPane::shownID(ids, m_selectedBudgetId);
}

QString SharedBudgetsSectionScreen::atLimitText()
{
    return sharedBudgetsAtLimitText();
}

void SharedBudgetsSectionScreen::start()
{
    // The flag stays up, so a view that calls start again neither reloads nor connects the
    // router's signals twice.
    if (std::exchange(m_started, true))
        return;
    loadThenTakeRequests();
}

QCoro::Task<> SharedBudgetsSectionScreen::loadThenTakeRequests()
{
    co_await m_model->load();
    if (m_isClosing)
        co_return;
    // Called once directly for requests that came before or during the load, since the connections
    // below only hear later changes.
    handleRouterRequests();
    connect(m_router.get(), &TabRouter::sharedBudgetToOpenChanged, this,
            &SharedBudgetsSectionScreen::handleRouterRequests);
    connect(m_router.get(), &TabRouter::sharedBudgetJoinCodeChanged, this,
            &SharedBudgetsSectionScreen::handleRouterRequests);
    connect(m_changes.get(), &TransactionChanges::sharedBudgetsStaleCountChanged, this,
            &SharedBudgetsSectionScreen::reload);
}

void SharedBudgetsSectionScreen::reload()
{
    m_model->load();
}

QCoro::Task<> SharedBudgetsSectionScreen::refresh()
{
    co_await m_model->load();
}

void SharedBudgetsSectionScreen::open(const QString &budgetId)
{
    // Without a pane, the opened id is remembered so that asking twice for the same budget does
    // not open two detail screens.
    if (m_showsPane)
        setSelectedBudgetId(budgetId);
    else if (std::exchange(m_openedBudgetId, budgetId) != budgetId)
        Q_EMIT budgetDetailRequested(budgetId);
}

void SharedBudgetsSectionScreen::budgetDetailClosed()
{
    // Until this is cleared, open ignores a request for the same budget.
    m_openedBudgetId.clear();
}

void SharedBudgetsSectionScreen::startJoin()
{
    openJoin(QString());
}

void SharedBudgetsSectionScreen::openJoin(const QString &code)
{
    // A sheet already up is closed first, so the view makes a new one with the new code.
    setShowJoin(false);
    // Stored while the sheet is down, so the code is in place when showJoinChanged tells the view
    // to open it.
    m_joinCode = code;
    setShowJoin(true);
}

void SharedBudgetsSectionScreen::handleRouterRequests()
{
    // Each request is cleared before it is acted on; clearing one announces a change, which must
    // not take the code before the budget.
    if (std::exchange(m_takingRequests, true))
        return;
    if (const auto budgetId = m_router->sharedBudgetToOpen()) {
        // Copied out before the router's value is cleared. With both requests pending, the budget
        // opens first and the join sheet follows.
        const QString id = *budgetId;
        m_router->setSharedBudgetToOpen(std::nullopt);
        open(id);
    }
    if (const auto joinCode = m_router->sharedBudgetJoinCode()) {
        const QString code = *joinCode;
        m_router->setSharedBudgetJoinCode(std::nullopt);
        openJoin(code);
    }
    // Lowered only after both requests are done; calls made in between return at the check above.
    m_takingRequests = false;
}

QVariantList SharedBudgetsSectionScreen::entries() const
{
    QVariantList entries;
    for (const SharedBudgetSummary &budget : m_model->budgets()) {
        QVariantMap entry = SharedBudgetCardFigures::from(budget).values();
        // Added after the card's figures, so id and name hold the budget's own values whatever
        // keys the figures bring.
        entry.insert(u"id"_s, budget.id);
        entry.insert(u"name"_s, budget.name);
        entries.append(entry);
    }
    return entries;
}
