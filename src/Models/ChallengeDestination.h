// Where a challenge leads when the user opens it.
#pragma once

enum class ChallengeDestination {
    home,
    transactions,
    spending,
    goals,
    moneyMoment,
    budgets,
    unknown
};
