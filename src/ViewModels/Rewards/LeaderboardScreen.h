// The state behind the leaderboard screen: the weekly and monthly boards with their loading flag
// and failure text, the page shown, the friend groups behind the Friends page and its sheets, and
// the friend-group join code that a link leaves for the screen.
//
// Showing the screen first takes a waiting join code (the Friends page and the join sheet open
// with the code, and the router forgets it), then loads the boards unless held; a code that
// arrives while the screen stands is taken the same way. A refresh never hides a shown board.
//
// A board that has not arrived shows the loader while a load runs, else the failure with a way to
// ask again; one that arrived stays through later failures, under the screen's banner.
//
// Main thread only. Destroying the screen stops its loads: the models stop theirs as they go.
#pragma once

#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "ViewModels/Gamification/LeaderboardViewModel.h"
#include "ViewModels/Rewards/LeaderboardBoard.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class GamificationService;
class TabRouter;

class LeaderboardScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(LeaderboardBoard *weekly READ weekly CONSTANT)
    Q_PROPERTY(LeaderboardBoard *monthly READ monthly CONSTANT)
    Q_PROPERTY(FriendGroupsViewModel *friends READ friends CONSTANT)

public:
    enum Tab { ThisWeek = 0, ThisMonth = 1, Friends = 2 };
    Q_ENUM(Tab)

    struct Dependencies
    {
        std::shared_ptr<GamificationService> service;
        std::shared_ptr<TabRouter> router;
    };

    // Over its installed wiring.
    explicit LeaderboardScreen(QObject *parent = nullptr);
    LeaderboardScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~LeaderboardScreen() override;

    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);
    bool isLoading() const { return m_model.isLoading(); }
    QString error() const { return m_model.errorText(); }
    LeaderboardBoard *weekly() { return &m_weekly; }
    LeaderboardBoard *monthly() { return &m_monthly; }
    FriendGroupsViewModel *friends() { return &m_friends; }

    // Each time the screen is shown: the waiting join code, then the boards unless held.
    Q_INVOKABLE void appear();
    // Both boards again; the friend groups refresh on their own page.
    QCoro::Task<> refresh() override;

Q_SIGNALS:
    void selectedTabChanged();
    void isLoadingChanged();
    void errorChanged();

private:
    void consumeJoinCode();
    void updateBoardStates();

    Dependencies m_dependencies;
    LeaderboardViewModel m_model;
    FriendGroupsViewModel m_friends;
    LeaderboardBoard m_weekly;
    LeaderboardBoard m_monthly;
    int m_selectedTab = ThisWeek;
};
