// The state behind the rewards hub: the game profile of its own model, the wallet's balance, the
// level card's figures and progress, the next feature a level unlocks, the streaks, the badge grid
// and the badge whose detail sheet is open.
//
// Showing the screen, and every new openBadgeID while it stands, runs the appearance: the profile
// unless held, then, for a non-empty id, the sheet of the first badge with exactly that id, or no
// sheet when none has it. A newer appearance stops the one before it. The figures shown are
// always the coin store's newest (a challenge completed in a screen the hub opened, a check-in on
// the home screen), and a new level read anywhere is celebrated here while the hub stands.
//
// Main thread only. Destroying the screen stops its work.
#pragma once

#include "Models/GamificationProfile.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Rewards/BadgeCellRow.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CoinStore;
class GamificationService;

class RewardsScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(QString openBadgeID READ openBadgeID WRITE setOpenBadgeID NOTIFY openBadgeIDChanged)
    // Ready once the profile came; failed while none could.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    // Counts reach QML as its numbers, exact up to 2^53.
    Q_PROPERTY(double score READ score NOTIFY profileChanged)
    Q_PROPERTY(double coins READ coins NOTIFY coinsChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY profileChanged)
    // Empty at the highest level.
    Q_PROPERTY(QString nextLevelName READ nextLevelName NOTIFY profileChanged)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY profileChanged)
    // How full the bar is once drawn, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY profileChanged)
    // The progress bar as a screen reader hears it: "52% to Strategist", the percent in the
    // locale's style.
    Q_PROPERTY(QString progressText READ progressText NOTIFY profileChanged)
    Q_PROPERTY(bool hasNextUnlock READ hasNextUnlock NOTIFY nextUnlockChanged)
    Q_PROPERTY(QString unlockFeature READ unlockFeature NOTIFY nextUnlockChanged)
    Q_PROPERTY(QString unlockIcon READ unlockIcon NOTIFY nextUnlockChanged)
    Q_PROPERTY(QString unlockHint READ unlockHint NOTIFY nextUnlockChanged)
    Q_PROPERTY(double streakDays READ streakDays NOTIFY profileChanged)
    Q_PROPERTY(double longestStreak READ longestStreak NOTIFY profileChanged)
    // The store's snapshot, as the profile has it now.
    Q_PROPERTY(bool boostActive READ boostActive NOTIFY profileChanged)
    Q_PROPERTY(QString boostTimeRemaining READ boostTimeRemaining NOTIFY profileChanged)
    Q_PROPERTY(KeyedListModelBase *badges READ badges CONSTANT)
    // The detail sheet: open while badgeOpen; closing it is closeBadge().
    Q_PROPERTY(bool badgeOpen READ badgeOpen NOTIFY selectedBadgeChanged)
    Q_PROPERTY(QVariantMap selectedBadge READ selectedBadge NOTIFY selectedBadgeChanged)
    // The level-up overlay stands while it is true; its profile comes from `game`.
    Q_PROPERTY(bool showLevelUp READ showLevelUp NOTIFY showLevelUpChanged)
    Q_PROPERTY(GamificationViewModel *game READ game CONSTANT)

public:
    struct LevelUnlock
    {
        qint64 level;
        // The catalogue key of the feature's name.
        const char *featureName;
        const char *icon;
    };
    struct NextUnlock
    {
        QString featureName;
        QString icon;
        QString hint;
    };

    struct Dependencies
    {
        std::shared_ptr<GamificationService> service;
        std::shared_ptr<CoinStore> coins;
    };

    // Over its installed wiring.
    explicit RewardsScreen(QObject *parent = nullptr);
    RewardsScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~RewardsScreen() override;

    // The features levels unlock, lowest level first.
    static const std::array<LevelUnlock, 3> &levelUnlocks();
    // The first feature of a level above the profile's, with its hint: the XP still missing when
    // the next level unlocks it and its score is known, else the level to reach. Texts in the
    // chosen language.
    static std::optional<NextUnlock> nextUnlockOf(const GamificationProfile &profile);
    // 1 for a level whose range is empty; else the share of the range reached, held to 0 … 1.
    static double progressOf(qint64 current, qint64 levelMin, qint64 levelMax);

    QString openBadgeID() const { return m_openBadgeID; }
    void setOpenBadgeID(const QString &id);
    ScreenState *state() { return &m_state; }
    bool isLoading() const { return m_model.isLoading(); }
    QString error() const { return m_model.errorText(); }
    bool hasProfile() const { return m_model.profile().has_value(); }
    double score() const { return double(profileValue(&GamificationProfile::score)); }
    double coins() const;
    QString levelName() const;
    QString nextLevelName() const;
    bool hasProgress() const;
    double progress() const;
    QString progressText() const;
    bool hasNextUnlock() const { return m_nextUnlock.has_value(); }
    QString unlockFeature() const { return m_nextUnlock ? m_nextUnlock->featureName : QString(); }
    QString unlockIcon() const { return m_nextUnlock ? m_nextUnlock->icon : QString(); }
    QString unlockHint() const { return m_nextUnlock ? m_nextUnlock->hint : QString(); }
    double streakDays() const { return double(profileValue(&GamificationProfile::streakDays)); }
    double longestStreak() const
    {
        return double(profileValue(&GamificationProfile::longestStreak));
    }
    bool boostActive() const;
    QString boostTimeRemaining() const;
    KeyedListModelBase *badges() { return &m_badgeRows; }
    bool badgeOpen() const { return m_selectedBadge.has_value(); }
    QVariantMap selectedBadge() const;
    bool showLevelUp() const { return m_model.showLevelUp(); }
    GamificationViewModel *game() { return &m_model; }

    // Each time the screen is shown.
    Q_INVOKABLE void appear();
    // The profile again.
    QCoro::Task<> refresh() override;
    // The first badge with exactly this id, or none (closing an open sheet) when no badge has it.
    Q_INVOKABLE void openBadge(const QString &id);
    Q_INVOKABLE void closeBadge();
    // The level-up overlay has been shown: it is not shown again, here or elsewhere.
    Q_INVOKABLE void dismissLevelUp();

Q_SIGNALS:
    void openBadgeIDChanged();
    void isLoadingChanged();
    void errorChanged();
    void profileChanged();
    void coinsChanged();
    void nextUnlockChanged();
    void selectedBadgeChanged();
    void showLevelUpChanged();

private:
    qint64 profileValue(qint64 GamificationProfile::*field) const;
    void updateProfileParts();
    void updateState();
    void runAppearance();

    Dependencies m_dependencies;
    GamificationViewModel m_model;
    ScreenState m_state;
    KeyedListModel<BadgeCellRow> m_badgeRows;
    QString m_openBadgeID;
    bool m_appeared = false;
    std::optional<NextUnlock> m_nextUnlock;
    // The badge as it was when opened: a refresh under the sheet does not change it.
    std::optional<Badge> m_selectedBadge;
    // Renewed at each appearance: a newer one stops the one before it.
    Async::CancellationScope m_appearance;
};
