/*
 * Turns a period's status key into localized words and a palette colour, through exact comparisons
 * that end in a default. The colours are layered: the badge settles only its pending case and
 * hands every other key to the history colour, so a change to the history colour shows in badges
 * too.
 */
#include "ViewModels/Budgets/PeriodStatusText.h"

#include "Models/UnknownStatusLabel.h"
#include "Shared/AppLanguage.h"

QString periodStatusBadgeLabel(const QString &status)
{
    if (status == u"under")
        return AppLanguage::localized("Under");
    if (status == u"met")
        return AppLanguage::localized("Met");
    if (status == u"over")
        return AppLanguage::localized("Over");
    if (status == u"pending")
        return AppLanguage::localized("In Progress");
    return unknownStatusLabel();
}

QColor periodStatusBadgeColor(const QString &status, const Palette &palette)
{
    // Decided before the call below, which would give "pending" the secondary colour.
    if (status == u"pending")
        return palette.orange;
    return periodStatusHistoryColor(status, palette);
}

QString periodStatusHistoryLabel(const QString &status)
{
    if (status == u"under")
        return AppLanguage::localized("Under budget");
    if (status == u"met")
        return AppLanguage::localized("Met budget");
    if (status == u"over")
        return AppLanguage::localized("Over budget");
    if (status == u"pending")
        return AppLanguage::localized("In Progress");
    return unknownStatusLabel();
}

QColor periodStatusHistoryColor(const QString &status, const Palette &palette)
{
    if (status == u"under" || status == u"met")
        return palette.brand;
    if (status == u"over")
        return palette.systemRed;
    return palette.secondaryText;
}
