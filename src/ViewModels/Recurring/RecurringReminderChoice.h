// The lead times a confirmed charge's reminder offers, and how a lead time reads.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>
#include <optional>

struct RecurringReminderChoice
{
    // The lead time in days.
    int id = 0;
    QString label;
    // The charge's reminder has this lead time.
    bool isChecked = false;

    // "Off" without a reminder, "On the day" for 0, else "<n> days before", in the chosen
    // language.
    static QString reminderLabel(std::optional<int> daysBefore);
    // 0, 1, 2, 3 and 7 days; a lead time that is none of them checks none.
    static QList<RecurringReminderChoice> choices(std::optional<int> current);
    static std::array<ListRole<RecurringReminderChoice>, 3> roles();
};
