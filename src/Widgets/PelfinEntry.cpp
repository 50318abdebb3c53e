/*
 * Builds an entry at once from the loader's cached content, falling back to the sample when there
 * is none.
 */
#include "Widgets/PelfinEntry.h"

#include "Shared/AppLanguage.h"
#include "Widgets/WidgetEnvironment.h"
#include "Widgets/WidgetSample.h"

PelfinEntry PelfinEntry::snapshot(bool isPreview, const BudgetSelection &selection,
                                  const WidgetEnvironment &environment)
{
    // Read once, so that the entry's date and the sample's figures belong to the same moment.
    const QDateTime now = environment.now();
    std::optional<WidgetContent> stored;
    if (!isPreview)
        stored = environment.makeLoader().cachedContent();
    if (stored)
        return {now, *stored, environment.showsAmounts(), selection, false};
    const WidgetSummary sample
            = WidgetSample::summary(AppLanguage::sessionLocale(), environment.zone(), now);
    return {now, WidgetContent {WidgetContent::Summary {sample, now, false}}, true, selection,
            true};
}
