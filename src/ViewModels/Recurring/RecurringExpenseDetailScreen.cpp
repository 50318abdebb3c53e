/*
 * Drives the detail screen of one recurring charge from the store's expense, a detail model that
 * runs the actions and a model that loads the matching transactions. setExpenseId() opens the
 * charge and has to succeed first: until then expense() is empty and confirming, reminders and
 * loading do nothing. Changes in the store or the language go through rebuild(), while changes in
 * the transactions go to the figures and the transactions' state.
 */
#include "ViewModels/Recurring/RecurringExpenseDetailScreen.h"

#include "Services/RecurringExpenseStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Recurring/RecurringExpenseDetailViewModel.h"
#include "ViewModels/Recurring/RecurringExpenseTransactionsViewModel.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/RetryHint.h"

#include <QPointer>

#include <utility>

namespace {

QString transactionsFailedText()
{
    return AppLanguage::localized("Could not load this charge's transactions. %1").arg(retryHint());
}

} // namespace

RecurringExpenseDetailScreen::RecurringExpenseDetailScreen(QObject *parent)
    : RecurringExpenseDetailScreen(ScreenWiring<RecurringExpenseDetailScreen>::dependencies(),
                                   parent)
{ }

// The callback given to m_transactionsState captures this screen and runs appear(), which does
// nothing before a charge is opened.
RecurringExpenseDetailScreen::RecurringExpenseDetailScreen(Dependencies dependencies,
                                                           QObject *parent)
    : QObject(parent)
    , m_store(std::move(dependencies.store))
    , m_transactionsModel(std::move(dependencies.transactions))
    , m_transactionsState([this] { appear(); })
{
    // Both the expense and the phase of the transactions can change what showsCharge says, so each
    // announces it, even when the value turns out the same.
    connect(this, &RecurringExpenseDetailScreen::expenseChanged, this,
            &RecurringExpenseDetailScreen::showsChargeChanged);
    connect(&m_transactionsState, &ScreenState::phaseChanged, this,
            &RecurringExpenseDetailScreen::showsChargeChanged);
    RecurringExpenseTransactionsViewModel *model = m_transactionsModel.get();
    // The slot reads all the flags afresh, so it does not matter which of these signals comes
    // first; the last one settles the state.
    for (const auto changed : {&RecurringExpenseTransactionsViewModel::isLoadingChanged,
                               &RecurringExpenseTransactionsViewModel::hasLoadedChanged,
                               &RecurringExpenseTransactionsViewModel::hasFailedChanged})
        connect(model, changed, this, &RecurringExpenseDetailScreen::updateTransactionsState);
    // What was spent shows once a list came.
    connect(model, &RecurringExpenseTransactionsViewModel::hasLoadedChanged, this,
            &RecurringExpenseDetailScreen::rebuildFigures);
    connect(model, &RecurringExpenseTransactionsViewModel::transactionsChanged, this, [this] {
        // The rows are replaced before the state is updated, so whoever reacts to the new phase
        // already finds the new list.
        m_transactions.replace(
                RecurringTransactionEntry::list(m_transactionsModel->transactions()));
        rebuildFigures();
        updateTransactionsState();
    });
    connect(m_store.get(), &RecurringExpenseStore::expensesChanged, this,
            &RecurringExpenseDetailScreen::rebuild);
    connect(m_store.get(), &RecurringExpenseStore::updatingIDsChanged, this, [this] {
        // The store announces its whole set of busy expenses. Comparing with the value last
        // announced keeps another charge's action from causing a signal here.
        if (isUpdating() == m_wasUpdating)
            return;
        m_wasUpdating = isUpdating();
        Q_EMIT isUpdatingChanged();
    });
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        // The reminder choices and figures hold finished texts and have to be built again. The
        // error text is fetched on each read, so its signal is enough.
        rebuild();
        Q_EMIT errorChanged();
    });
}

RecurringExpenseDetailScreen::~RecurringExpenseDetailScreen() = default;

QString RecurringExpenseDetailScreen::expenseId() const
{
    return m_detail ? m_detail->opened().id.toString(QUuid::WithoutBraces) : QString();
}

void RecurringExpenseDetailScreen::setExpenseId(const QString &id)
{
    // The first charge that is found stays for the screen's life; later ids are ignored.
    if (m_detail)
        return;
    // Text that is no UUID reads as the null UUID. An id the store does not find leaves the screen
    // unopened, so another can still be set.
    const auto opened = m_store->expense(QUuid::fromString(id));
    if (!opened)
        return;
    m_detail = std::make_unique<RecurringExpenseDetailViewModel>(*opened, m_store);
    connect(m_detail.get(), &RecurringExpenseDetailViewModel::errorChanged, this,
            &RecurringExpenseDetailScreen::errorChanged);
    // Taken over now, so that the next change in the store's busy set is compared with the value
    // announced below.
    m_wasUpdating = isUpdating();
    rebuild();
    Q_EMIT isUpdatingChanged();
    Q_EMIT errorChanged();
}

std::optional<RecurringExpense> RecurringExpenseDetailScreen::expense() const
{
    if (!m_detail)
        return std::nullopt;
    // The store's copy is the current one; the copy taken at opening stands in when the store no
    // longer has the charge, as after a removal. Once m_detail exists the result therefore has a
    // value, and the methods that check m_detail and then dereference expense() depend on this.
    return m_store->expense(m_detail->opened().id).value_or(m_detail->opened());
}

// The text by which the charge's transactions are asked for: its label, or the merchant's name
// when the label is missing or empty.
QString RecurringExpenseDetailScreen::pattern(const RecurringExpense &expense)
{
    if (expense.label && !expense.label->isEmpty())
        return *expense.label;
    return expense.merchantName;
}

QString RecurringExpenseDetailScreen::title() const
{
    const auto shown = expense();
    return shown ? shown->merchantName : QString();
}

QString RecurringExpenseDetailScreen::frequency() const
{
    const auto shown = expense();
    return shown ? shown->frequency.label() : QString();
}

double RecurringExpenseDetailScreen::averageAmount() const
{
    const auto shown = expense();
    return shown ? WireMoney::readCountingUnreadableAsZero(shown->averageAmount).toDouble() : 0;
}

bool RecurringExpenseDetailScreen::confirmed() const
{
    const auto shown = expense();
    return shown && shown->confirmed;
}

bool RecurringExpenseDetailScreen::hasReminder() const
{
    // Being set is what counts, not the number: a reminder 0 days before is still a reminder.
    const auto shown = expense();
    return shown && shown->reminderDaysBefore.has_value();
}

QString RecurringExpenseDetailScreen::reminderLabel() const
{
    const auto shown = expense();
    // With no charge open this gives the same label as a charge without a reminder.
    return RecurringReminderChoice::reminderLabel(shown ? shown->reminderDaysBefore : std::nullopt);
}

bool RecurringExpenseDetailScreen::isUpdating() const
{
    return m_detail && m_store->updatingIDs().contains(m_detail->opened().id);
}

QString RecurringExpenseDetailScreen::error() const
{
    return m_detail ? m_detail->errorText() : QString();
}

void RecurringExpenseDetailScreen::updateTransactionsState()
{
    const RecurringExpenseTransactionsViewModel &model = *m_transactionsModel;
    // The order decides: a loaded list outranks a failure or a load still running. A failure shows
    // only when no load is running, so a new attempt after one shows as asking again.
    if (model.hasLoaded())
        m_transactionsState.setAnswered(model.transactions().isEmpty());
    else if (model.hasFailed() && !model.isLoading())
        m_transactionsState.setFailed(LocalizedText(&transactionsFailedText));
    else
        // Nothing came for the pattern now asked for: a list held before was another's.
        m_transactionsState.setAsking(ScreenState::Held::Dropped);
}

void RecurringExpenseDetailScreen::appear()
{
    if (!m_detail)
        return;
    // Stopped by the transactions model when the screen goes.
    m_transactionsModel->load(pattern(*expense()));
}

// Asks for the same load as appear(), but awaits it, so the caller's task ends when the load does.
QCoro::Task<> RecurringExpenseDetailScreen::refresh()
{
    if (!m_detail)
        co_return;
    // The transactions model stops its load when the screen goes; nothing here is touched
    // afterwards.
    co_await m_transactionsModel->load(pattern(*expense()));
}

void RecurringExpenseDetailScreen::reloadTransactions()
{
    // Repeats the pattern the model was last given, which may differ from the charge's present
    // label. Before a first load there is none, and nothing happens.
    if (const auto &loaded = m_transactionsModel->pattern())
        m_transactionsModel->load(*loaded);
}

void RecurringExpenseDetailScreen::replaceTransaction(const QVariant &transaction)
{
    // A value that cannot become a Transaction is ignored without a warning.
    if (transaction.canConvert<Transaction>())
        m_transactionsModel->replace(transaction.value<Transaction>());
}

void RecurringExpenseDetailScreen::confirm()
{
    if (m_detail)
        m_detail->confirm();
}

void RecurringExpenseDetailScreen::setReminder(int daysBefore)
{
    // 0 is a valid choice; negative numbers are dropped here and do not turn the reminder off,
    // which is the task of turnOffReminder().
    if (m_detail && daysBefore >= 0)
        m_detail->setReminder(daysBefore);
}

void RecurringExpenseDetailScreen::turnOffReminder()
{
    if (m_detail)
        m_detail->setReminder(std::nullopt);
}

void RecurringExpenseDetailScreen::remove()
{
    // The returned task is not awaited: it starts at once and carries on by itself after this
    // method returns.
    if (canRemove())
        removeAndClose();
}

// Needs an opened charge, since m_detail is used here without a check.
QCoro::Task<> RecurringExpenseDetailScreen::removeAndClose()
{
    // The removal runs to its end at the store even when the screen goes meanwhile.
    const QPointer<RecurringExpenseDetailScreen> screen(this);
    // The screen may be destroyed during this await, so neither `this` nor its members may be used
    // afterwards. `screen` is null in that case and no signal goes out. When the removal reports
    // false, the screen stays open.
    const bool removed = co_await m_detail->remove();
    if (screen && removed)
        Q_EMIT screen->closeRequested();
}

void RecurringExpenseDetailScreen::rebuild()
{
    if (!m_detail)
        return;
    // The lists are renewed before expenseChanged goes out, so a slot on that signal finds choices
    // and figures that match the new expense.
    m_reminderChoices.replace(RecurringReminderChoice::choices(expense()->reminderDaysBefore));
    rebuildFigures();
    Q_EMIT expenseChanged();
}

void RecurringExpenseDetailScreen::rebuildFigures()
{
    if (!m_detail)
        return;
    // What was spent is stated only from an answer: none read is no sum of nothing.
    const bool answered = m_transactionsModel->hasLoaded();
    // An empty total makes figures() leave out the row for what was spent. This runs again when
    // hasLoaded or the transactions change, so the row comes and goes with the answer.
    m_figures.replace(RecurringDetailFigure::figures(
            *expense(), m_transactionsModel->transactions().size(),
            answered ? m_transactionsModel->totalSpent() : std::nullopt));
}
