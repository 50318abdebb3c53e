/*
 * Runs the actions on one charge along a single path: each calls the store with the charge's id
 * and hands the resulting task, with a failure text, to perform(). That awaits the outcome, turns
 * it into a report and derives the next error from the report and the error already held. After an
 * await no member is touched unless the model still exists.
 */
#include "ViewModels/Recurring/RecurringExpenseDetailViewModel.h"

#include "Shared/AppLanguage.h"

#include <QPointer>

#include <utility>

using Outcome = RecurringExpenseStore::ActionOutcome;

RecurringExpenseDetailViewModel::RecurringExpenseDetailViewModel(
        RecurringExpense opened, std::shared_ptr<RecurringExpenseStore> store, QObject *parent)
    : QObject(parent)
    , m_opened(std::move(opened))
    , m_store(std::move(store))
{ }

QCoro::Task<> RecurringExpenseDetailViewModel::confirm()
{
    LocalizedText failureText(
            [] { return AppLanguage::localized("Failed to confirm. Try again."); });
    auto performing = perform(m_store->confirm(m_opened.id), std::move(failureText));
    co_await performing;
}

QCoro::Task<> RecurringExpenseDetailViewModel::setReminder(std::optional<int> daysBefore)
{
    LocalizedText failureText(
            [] { return AppLanguage::localized("Failed to update reminder. Try again."); });
    auto performing
            = perform(m_store->updateReminder(m_opened.id, daysBefore), std::move(failureText));
    co_await performing;
}

QCoro::Task<bool> RecurringExpenseDetailViewModel::remove()
{
    LocalizedText failureText(
            [] { return AppLanguage::localized("Failed to remove. Try again."); });
    auto performing = perform(m_store->remove(m_opened.id), std::move(failureText));
    // Any report other than done gives false. The comparison reads only the awaited value, so it
    // holds even when the model went during the wait.
    co_return co_await performing == RecurringActionReport::done;
}

QCoro::Task<RecurringActionReport>
RecurringExpenseDetailViewModel::perform(QCoro::Task<Outcome> action, LocalizedText failureText)
{
    // Taken before the wait, because the QPointer turns null when the model is destroyed; m_error
    // may be read only after it has been checked.
    const QPointer<RecurringExpenseDetailViewModel> self(this);
    auto reporting = reportRecurringAction(std::move(action));
    const RecurringActionReport report = co_await reporting;
    // The action ran on at the store after the screen had gone.
    if (!self)
        co_return report;
    setError(errorAfter(report, m_error, failureText));
    co_return report;
}

void RecurringExpenseDetailViewModel::setError(const std::optional<LocalizedText> &error)
{
    // An equal error emits nothing, so the view is notified only of a real change.
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}
