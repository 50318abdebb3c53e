// Where the edit form's split draft meets the budget it edits: the draft made from the stored
// split and the members still in the budget, and whether saving it would change the split.
#pragma once

#include "Models/SharedBudgetMember.h"
#include "Models/SharedBudgetSplit.h"
#include "Networking/Requests/SharedBudgetSplitDraft.h"

#include <QList>

// One share per member, in the members' order: the stored percent of that member, or the
// member's own splitPercent when the split stores none for them (or no shares at all). Stored
// shares of anyone not among the members are dropped. A custom split is also remembered as the
// draft's lastCustom.
SharedBudgetSplitDraft makeSharedBudgetSplitDraft(const SharedBudgetSplit &split,
                                                  const QList<SharedBudgetMember> &members);

// Whether the draft changes a split stored with `storedMode` for these members: another mode
// always does, two equal splits never do, and a custom one does when a member's percent in the
// draft is not their splitPercent (a member the draft leaves out counts as 0).
bool sharedBudgetSplitDiffers(const SharedBudgetSplitDraft &draft, SharedBudgetSplitMode storedMode,
                              const QList<SharedBudgetMember> &members);
