// The profile screen: who is signed in, the game progress, the connected banks, the settings rows
// and the account actions, with the version line at the bottom. The screen owns its profile and
// idea-board models; the deletion, router and currency are shared and outlive it.
//
// A request to open a badge, made anywhere and also before the screen existed, is taken (and
// cleared) as soon as the screen has appeared, and answered with rewardsRequested().
//
// Main thread only. The appear loads and the board's opening end with the screen; a refresh
// keeps what it touches alive or checks it is still there.
#pragma once

#include "Platform/CancellationToken.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/Help/IdeaBoardViewModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class AccountDeletionStore;
class BrowserOpening;
class CurrencyStore;
class IdeaBoardProviding;
class TabRouter;

class ProfileScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(ProfileViewModel *profile READ profile CONSTANT)
    Q_PROPERTY(IdeaBoardViewModel *ideaBoard READ ideaBoard CONSTANT)
    // The progress row's texts; meaningful while the profile has a game profile.
    Q_PROPERTY(QString xpText READ xpText NOTIFY progressChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY progressChanged)
    Q_PROPERTY(QString streakText READ streakText NOTIFY progressChanged)
    // Empty while no badge is earned: the row then ends after the streak.
    Q_PROPERTY(QString badgesText READ badgesText NOTIFY progressChanged)
    Q_PROPERTY(QString displayCurrency READ displayCurrency NOTIFY displayCurrencyChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)

public:
    struct Dependencies
    {
        ProfileViewModel::Dependencies profile;
        std::shared_ptr<IdeaBoardProviding> ideaBoard;
        std::shared_ptr<AccountDeletionStore> deletion;
        std::shared_ptr<TabRouter> router;
        std::shared_ptr<CurrencyStore> currency;
        std::shared_ptr<BrowserOpening> browser;
    };

    // Over its installed wiring.
    explicit ProfileScreen(QObject *parent = nullptr);
    explicit ProfileScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~ProfileScreen() override;

    ProfileViewModel *profile() const { return m_profile.get(); }
    IdeaBoardViewModel *ideaBoard() const { return m_ideaBoard.get(); }
    QString xpText() const;
    QString levelName() const;
    QString streakText() const;
    QString badgesText() const;
    QString displayCurrency() const;
    bool isRefreshing() const { return m_refreshes > 0; }

    // The screen came into view: takes a pending badge request, loads the profile once and asks
    // whether the idea board is offered.
    Q_INVOKABLE void appeared();
    // Pull-to-refresh and the Refresh command: the profile and the pending deletion, fetched
    // again together; ends when both have.
    QCoro::Task<> refresh() override;
    Q_INVOKABLE void startRefresh();
    // The connect-bank sheet closed, however it ended: a bank it connected joins the list.
    Q_INVOKABLE void addBankClosed();
    // Fetches the board's address and hands it to the browser; a failure stays in the board's
    // error for its alert. Nothing while an opening runs.
    Q_INVOKABLE void openIdeaBoard();
    Q_INVOKABLE void openSupportPage();

Q_SIGNALS:
    void progressChanged();
    void displayCurrencyChanged();
    void isRefreshingChanged();
    // Throw away whatever is pushed and show the rewards screen opened at this badge.
    void rewardsRequested(const QString &badgeId);

private:
    void takeBadgeRequest();
    QCoro::Task<> openBoardInBrowser();

    const Dependencies m_dependencies;
    const std::unique_ptr<ProfileViewModel> m_profile;
    const std::unique_ptr<IdeaBoardViewModel> m_ideaBoard;
    bool m_hasAppeared = false;
    int m_refreshes = 0;
    // Last: the screen's loads end before anything they touch goes.
    Async::CancellationScope m_lifetime;
};
