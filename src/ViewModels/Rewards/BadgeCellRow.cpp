/*
 * Copies a badge's fields for the view and derives its earned line.
 */
#include "ViewModels/Rewards/BadgeCellRow.h"

#include "Models/ServerDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"

BadgeCellRow BadgeCellRow::from(const Badge &badge, const QLocale &language)
{
    QString earnedLine;
    // Both are required: a badge that is not earned shows no line even if it carries a date.
    if (badge.isEarned && badge.earnedAt) {
        // An unreadable date leaves the line empty instead of showing "Earned" without a day.
        if (const auto moment = parseServerDate(*badge.earnedAt))
            earnedLine = AppLanguage::localized("Earned %1")
                                 .arg(DateLabels::dayMonthYearLabel(DateLabels::localDay(*moment),
                                                                    language));
    }
    return {.id = badge.id,
            .name = badge.name,
            .description = badge.description,
            .iconName = badge.iconName,
            .isEarned = badge.isEarned,
            .earnedLine = earnedLine};
}
