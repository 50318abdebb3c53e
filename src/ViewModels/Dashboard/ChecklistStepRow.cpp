/*
 * Flattens an onboarding step into the row a list shows, and names the row's fields as the roles
 * QML reads.
 */
#include "ViewModels/Dashboard/ChecklistStepRow.h"

ChecklistStepRow ChecklistStepRow::from(const OnboardingStep &step)
{
    // The detail is fixed text from here on: a new language needs the row made again.
    return {.id = step.id,
            .title = step.title,
            .detail = step.ready ? step.subtitle : step.waitingReason(),
            .ready = step.ready,
            .route = step.route};
}

std::array<ListRole<ChecklistStepRow>, 5> ChecklistStepRow::roles()
{
    return {listRole<&ChecklistStepRow::id>("id"), listRole<&ChecklistStepRow::title>("title"),
            listRole<&ChecklistStepRow::detail>("detail"),
            listRole<&ChecklistStepRow::ready>("ready"),
            listRole<&ChecklistStepRow::route>("route")};
}
