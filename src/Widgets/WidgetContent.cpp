/*
 * Tests for a bank first, so a summary without one drops its time and staleness.
 */
#include "Widgets/WidgetContent.h"

WidgetContent WidgetContent::showing(const WidgetSummary &summary, const QDateTime &updatedAt,
                                     bool isStale)
{
    if (!summary.hasBank)
        return {NoBank {}};
    return {Summary {summary, updatedAt, isStale}};
}
