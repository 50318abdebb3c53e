/*
 * Turns the counts of a dry run or a finished run into translated sentences. The functions keep no
 * state, so a caller asks again when the language changes.
 */
#include "ViewModels/Tags/BulkTagTexts.h"

#include "Shared/AppLanguage.h"

#include <QStringList>

namespace BulkTagTexts {

QString previewText(const BulkTagResult &preview)
{
    // The match count is stated even when it is 0. With matched 12, alreadyTagged 3,
    // skippedAtLimit 0 and added 9, two sentences result: the matches and those already tagged.
    QStringList parts {AppLanguage::localizedPlural("%n transactions match.", preview.matched)};
    if (preview.alreadyTagged > 0)
        parts.append(
                AppLanguage::localizedPlural("%n already have this tag.", preview.alreadyTagged));
    if (preview.skippedAtLimit > 0)
        parts.append(AppLanguage::localizedPlural("%n already have the most tags they can.",
                                                  preview.skippedAtLimit));
    if (preview.added == 0)
        parts.append(AppLanguage::localized("Nothing to add."));
    return parts.join(u' ');
}

QString applyTitle(const std::optional<BulkTagResult> &preview)
{
    if (!preview || preview->added < 1)
        return AppLanguage::localized("Tag transactions");
    return AppLanguage::localizedPlural("Tag %n transactions", preview->added);
}

QString resultText(const BulkTagResult &applied)
{
    return AppLanguage::localizedPlural("Tagged %n transactions.", applied.added);
}

} // namespace BulkTagTexts
