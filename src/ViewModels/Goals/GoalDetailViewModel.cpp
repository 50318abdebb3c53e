/*
 * Keeps what is shown of one goal in step with the model's goals. start ties the screen to a host
 * and an id; from then on each change of the goals, the language or the display currency runs
 * findGoal, which copies the goal, derives its figures, fills the rows, the plan card and the
 * transactions section, and only then signals the change. Deletion runs through the model, and
 * both it and a vanished goal end in the same request to close.
 */
#include "ViewModels/Goals/GoalDetailViewModel.h"

#include "Platform/Outcome.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/PercentText.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The row's key is also its visible text: id is published as "label" and value as "figure".
std::array<ListRole<GoalFigureRow>, 3> GoalFigureRow::roles()
{
    return {listRole<&GoalFigureRow::id>("label"), listRole<&GoalFigureRow::value>("figure"),
            listRole<&GoalFigureRow::detail>("detail")};
}

GoalDetailViewModel::GoalDetailViewModel(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    // The rows hold finished text, translated and formatted, so a new language or display currency
    // means building them again, not just signalling.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &GoalDetailViewModel::findGoal);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &GoalDetailViewModel::findGoal);
}

GoalDetailViewModel::~GoalDetailViewModel() = default;

QList<GoalFigureRow> GoalDetailViewModel::figureRows(const SavingsGoal &goal,
                                                     const GoalFigures &figures,
                                                     const QString &displayCurrency,
                                                     const QLocale &locale)
{
    const auto money = [&](double amount) {
        return CurrencyFormatting::formatCurrency(amount, displayCurrency, locale,
                                                  figures.currency);
    };
    QList<GoalFigureRow> rows {{AppLanguage::localized("Saved"), money(figures.saved), {}},
                               {AppLanguage::localized("Target"), money(figures.target), {}},
                               {AppLanguage::localized("Remaining"), money(figures.remaining), {}}};
    // The second line appears only when the goal says its account is shared; a goal that does not
    // say counts as not shared.
    if (goal.accountName)
        rows.append({AppLanguage::localized("Linked account"), *goal.accountName,
                     goal.accountShared.value_or(false)
                             ? AppLanguage::localized("Shared with another goal")
                             : QString()});
    if (const auto day = GoalPlanCardModel::formatDate(goal.deadline, locale))
        rows.append({AppLanguage::localized("Target date"), *day, {}});
    if (goal.xpAwarded >= 1)
        rows.append({AppLanguage::localized("XP earned"),
                     AppLanguage::localized("+%1 XP").arg(goal.xpAwarded),
                     {}});
    return rows;
}

// A null host changes nothing, so a later call can still start the screen; after a real one
// further calls are ignored, even for another goal.
void GoalDetailViewModel::start(GoalsHost *host, const QString &goalId)
{
    if (m_host || !host)
        return;
    m_host = host;
    m_model = host->dependencies().model;
    m_goalId = goalId;
    auto pager = std::make_shared<GoalTransactionsViewModel>(goalId,
                                                             host->dependencies().transactions);
    // Must exist before findGoal runs, which uses the section without checking for it.
    m_transactions = std::make_unique<GoalTransactionsSectionModel>(pager);
    connect(&m_transactions->pager(), &GoalTransactionsViewModel::isUnavailableChanged, this,
            &GoalDetailViewModel::updateShowsTransactions);
    connect(m_model.get(), &GamificationViewModel::goalsChanged, this,
            &GoalDetailViewModel::findGoal);
    Q_EMIT startedChanged();
    findGoal();
}

void GoalDetailViewModel::findGoal()
{
    // The language and currency signals are connected in the constructor and can arrive before
    // start has set the model.
    if (!m_model)
        return;
    const auto &goals = m_model->goals();
    const auto found = std::find_if(goals.cbegin(), goals.cend(), [this](const SavingsGoal &goal) {
        return goal.id == m_goalId;
    });
    // Also reached from start itself when no goal has the id. Everything derived from the goal is
    // emptied before goalChanged, so that its listeners read a consistent empty screen, and the
    // request to close comes last.
    if (found == goals.cend()) {
        m_goal.reset();
        m_figures = {};
        m_figureRows.replace({});
        m_plan.setPlan(std::nullopt, std::nullopt);
        updateShowsTransactions();
        Q_EMIT goalChanged();
        requestClose();
        return;
    }
    // A copy, so that the screen's goal does not depend on the model's list staying as it is.
    m_goal = *found;
    m_figures = GoalFigures::of(*m_goal);
    m_figureRows.replace(figureRows(*m_goal, m_figures, m_currencyStore->displayCurrency(),
                                    AppLanguage::currentLocale()));
    m_plan.setPlan(m_goal->plan, m_figures.currency);
    m_transactions->setCurrency(m_figures.currency);
    updateShowsTransactions();
    Q_EMIT goalChanged();
}

void GoalDetailViewModel::requestClose()
{
    if (m_closeRequested)
        return;
    // Never set back: a deletion can get here twice, once as the goal leaves the list and once as
    // removeGoal ends, and the screen must be asked only once.
    m_closeRequested = true;
    Q_EMIT closeRequested();
}

QString GoalDetailViewModel::title() const
{
    return m_goal ? m_goal->name : AppLanguage::localized("Goal");
}

QString GoalDetailViewModel::name() const
{
    return m_goal ? m_goal->name : QString();
}

QString GoalDetailViewModel::percentText() const
{
    return PercentText::format(double(m_figures.percent), 0);
}

int GoalDetailViewModel::ringTone() const
{
    return int(m_goal ? GoalProgress::of(*m_goal).stageTone : GoalProgress().stageTone);
}

QString GoalDetailViewModel::ringLabel() const
{
    return AppLanguage::localized("%1 percent saved").arg(m_figures.percent);
}

bool GoalDetailViewModel::showsPlanPill() const
{
    return m_goal && m_goal->plan && m_goal->status == u"active";
}

QString GoalDetailViewModel::statusLabel() const
{
    return m_goal ? goalStatusLabel(m_goal->status) : QString();
}

void GoalDetailViewModel::updateShowsTransactions()
{
    // The section is null until start, but m_goal is set only after that, so the checks must stay
    // in this order.
    const bool shows = m_goal && m_goal->accountId && !m_transactions->isUnavailable();
    if (m_showsTransactions == shows)
        return;
    m_showsTransactions = shows;
    Q_EMIT showsTransactionsChanged();
}

void GoalDetailViewModel::editClosed()
{
    if (m_model)
        m_model->refresh();
}

void GoalDetailViewModel::deleteGoal()
{
    // The task is not awaited; its outcome reaches the screen through isDeleting, the error and
    // closeRequested.
    removeGoal();
}

QCoro::Task<> GoalDetailViewModel::removeGoal()
{
    // A second call during a deletion returns at once and does not wait for the first.
    if (!m_model || m_isDeleting)
        co_return;
    // The screen can be destroyed while the service answers. The local model keeps the model alive
    // meanwhile, and no member may be used after the wait until screen has been checked.
    const QPointer<GoalDetailViewModel> screen(this);
    const auto model = m_model;
    setError({});
    setDeleting(true);
    auto deleting = Async::outcomeOf(model->deleteGoal(m_goalId));
    const auto deleted = co_await deleting;
    if (!screen)
        co_return;
    setDeleting(false);
    if (!deleted) {
        setError(LocalizedText(
                [] { return AppLanguage::localized("Could not delete goal. Please try again."); }));
        co_return;
    }
    requestClose();
}

void GoalDetailViewModel::setDeleting(bool deleting)
{
    if (m_isDeleting == deleting)
        return;
    m_isDeleting = deleting;
    Q_EMIT isDeletingChanged();
}

void GoalDetailViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
