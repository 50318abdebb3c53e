// How a screen sees one of the store's actions on a recurring expense, and what its error text
// becomes: a failure is reported, never thrown, and an action the store skipped because the
// expense was busy is neither a success nor a failure.
#pragma once

#include "Services/RecurringExpenseStore.h"
#include "Shared/LocalizedText.h"

#include <QCoroTask>
#include <QString>

#include <optional>

enum class RecurringActionReport { done, skipped, failed };

QCoro::Task<RecurringActionReport>
reportRecurringAction(QCoro::Task<RecurringExpenseStore::ActionOutcome> action);

// None once the action happened, the failure text when it failed, the current text when skipped.
std::optional<LocalizedText> errorAfter(RecurringActionReport report,
                                        const std::optional<LocalizedText> &current,
                                        const LocalizedText &failureText);
