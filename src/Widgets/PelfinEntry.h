// One entry of a widget's timeline: what to show from when, and how.
#pragma once

#include "Shared/BudgetSelection.h"
#include "Widgets/WidgetContent.h"

#include <QDateTime>

struct WidgetEnvironment;

struct PelfinEntry
{
    // When the host should start showing the entry.
    QDateTime date;
    WidgetContent content;
    // False masks every amount of the widget.
    bool showsAmounts = true;
    BudgetSelection selection = BudgetSelection::mostAtRisk();
    // The content is the sample summary standing in for data that is not there. A placed widget
    // draws its figures redacted, so that they never pass for the user's own; the gallery shows
    // them plainly.
    bool isSample = false;

    // Built at once from stored data, never from the network: outside the gallery the stored
    // snapshot's content with the user's show-amounts choice; in the gallery, or when nothing is
    // stored, the sample summary with its amounts shown.
    static PelfinEntry snapshot(bool isPreview, const BudgetSelection &selection,
                                const WidgetEnvironment &environment);

    friend bool operator==(const PelfinEntry &, const PelfinEntry &) = default;
};
