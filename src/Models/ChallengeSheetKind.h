// The sheet a challenge card opens when tapped, or that it opens none.
#pragma once

enum class ChallengeSheetKind {
    claim,
    spendingCheck,
    ratePurchase,
    reviewTransactions,
    trivia,
    notTappable
};
