/*
 * Turns a lead time, or the lack of one, into its label and builds the fixed rows from those
 * labels.
 */
#include "ViewModels/Recurring/RecurringReminderChoice.h"

#include "Shared/AppLanguage.h"

QString RecurringReminderChoice::reminderLabel(std::optional<int> daysBefore)
{
    // Tested before the value is read: no value and 0 are different answers.
    if (!daysBefore)
        return AppLanguage::localized("Off");
    if (*daysBefore == 0)
        return AppLanguage::localized("On the day");
    return AppLanguage::localizedPlural("%n days before", *daysBefore);
}

QList<RecurringReminderChoice> RecurringReminderChoice::choices(std::optional<int> current)
{
    QList<RecurringReminderChoice> choices;
    // An empty `current` equals none of these numbers, so without a reminder no row is checked.
    for (const int days : {0, 1, 2, 3, 7})
        choices.append({days, reminderLabel(days), current == days});
    return choices;
}

std::array<ListRole<RecurringReminderChoice>, 3> RecurringReminderChoice::roles()
{
    return {listRole<&RecurringReminderChoice::id>("id"),
            listRole<&RecurringReminderChoice::label>("label"),
            listRole<&RecurringReminderChoice::isChecked>("isChecked")};
}
