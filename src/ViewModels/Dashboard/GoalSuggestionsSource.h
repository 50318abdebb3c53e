// What the home screen needs of the goals model: loading the goal suggestions and whether any
// came. The setup checklist's goals step opens the suggestions when there are some and the
// budgets section's goals segment otherwise.
#pragma once

#include <QCoroTask>

class GoalSuggestionsSource
{
public:
    virtual ~GoalSuggestionsSource() = default;

    // Never throws; a failure leaves no suggestions.
    virtual QCoro::Task<> loadGoalSuggestions() = 0;
    virtual bool hasGoalSuggestions() const = 0;
};
