// Lets the coin store, the leaderboard, the rewards hub and the level-up overlay make their
// state, and the spend confirmation read its model.
#pragma once

#include "ViewModels/Components/SpendConfirmation.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "ViewModels/Rewards/LeaderboardBoard.h"
#include "ViewModels/Rewards/LeaderboardScreen.h"
#include "ViewModels/Rewards/LevelUpCelebration.h"
#include "ViewModels/Rewards/MarketplaceScreen.h"
#include "ViewModels/Rewards/RewardsScreen.h"

#include <QtQml/qqml.h>

// Empty wrapper structs tie classes from the view-model headers to QML names without touching
// those headers. The name belongs to the class in QML_FOREIGN, and the wrapper itself stays out of
// sight. A class without QML_UNCREATABLE is open to being written as an element; the others keep
// their name for property types and enums, and creating one fails with the text given.
struct MarketplaceScreenForeign
{
    Q_GADGET
    QML_FOREIGN(MarketplaceScreen)
    QML_NAMED_ELEMENT(MarketplaceScreen)
};

struct SpendConfirmationForeign
{
    Q_GADGET
    QML_FOREIGN(SpendConfirmation)
    QML_NAMED_ELEMENT(SpendConfirmation)
    QML_UNCREATABLE("Made by the screen that offers the spend.")
};

struct LeaderboardScreenForeign
{
    Q_GADGET
    QML_FOREIGN(LeaderboardScreen)
    QML_NAMED_ELEMENT(LeaderboardScreen)
};

// A view reaches a board, like the FriendGroupsViewModel below, through the LeaderboardScreen it
// created, so that screen has to exist first.
struct LeaderboardBoardForeign
{
    Q_GADGET
    QML_FOREIGN(LeaderboardBoard)
    QML_NAMED_ELEMENT(LeaderboardBoard)
    QML_UNCREATABLE("Made by LeaderboardScreen.")
};

struct FriendGroupsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(FriendGroupsViewModel)
    QML_NAMED_ELEMENT(FriendGroupsViewModel)
    QML_UNCREATABLE("Made by LeaderboardScreen.")
};

struct RewardsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(RewardsScreen)
    QML_NAMED_ELEMENT(RewardsScreen)
};

struct LevelUpCelebrationForeign
{
    Q_GADGET
    QML_FOREIGN(LevelUpCelebration)
    QML_NAMED_ELEMENT(LevelUpCelebration)
};
