// The actions of the detail screen of one recurring expense: confirm it, set or turn off its
// reminder, remove it. Each goes to the shared store, which brings every screen up to date; this
// model keeps only the expense it was opened with and the text of the last failure.
//
// Main thread only. An action runs to its end at the store even when the screen has gone; the
// model is then left alone.
#pragma once

#include "Models/RecurringExpense.h"
#include "Services/RecurringExpenseStore.h"
#include "ViewModels/Recurring/RecurringActionReport.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class RecurringExpenseDetailViewModel : public QObject
{
    Q_OBJECT
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    explicit RecurringExpenseDetailViewModel(RecurringExpense opened,
                                             std::shared_ptr<RecurringExpenseStore> store
                                             = RecurringExpenseStore::shared(),
                                             QObject *parent = nullptr);

    // As the screen was opened with it, also after the store changed or dropped it.
    const RecurringExpense &opened() const { return m_opened; }
    // The last failure's text; it stays while the next action runs, and a successful action
    // clears it. An action skipped because another one on the expense was running leaves it.
    // In the language of the moment.
    std::optional<QString> error() const
    {
        return m_error ? std::optional(m_error->text()) : std::nullopt;
    }
    QString errorText() const { return error().value_or(QString()); }

    QCoro::Task<> confirm();
    // None turns the reminder off.
    QCoro::Task<> setReminder(std::optional<int> daysBefore);
    // True only when the service removed the expense: the screen closes then, and stays open
    // (without a new text) when the removal was skipped.
    QCoro::Task<bool> remove();

Q_SIGNALS:
    void errorChanged();

private:
    // Awaits the store's action and sets the error it leaves; `failureText` reads in the language
    // of the moment it is shown.
    QCoro::Task<RecurringActionReport>
    perform(QCoro::Task<RecurringExpenseStore::ActionOutcome> action, LocalizedText failureText);
    void setError(const std::optional<LocalizedText> &error);

    const RecurringExpense m_opened;
    const std::shared_ptr<RecurringExpenseStore> m_store;
    std::optional<LocalizedText> m_error;
};
