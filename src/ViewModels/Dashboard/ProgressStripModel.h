// The home screen's progress strip: the level, the XP and the way to the next level, the coin
// wallet, the streak and the badges earned, read from the home model's game profile and the coin
// store. The texts follow the language of the moment. A snapshot of home, which brings the
// profile and the coins one after the other, changes the strip once it has landed. Main thread
// only.
#pragma once

#include "Models/GamificationProfile.h"
#include "ViewModels/Dashboard/AfterHomeLands.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CoinStore;
class DashboardViewModel;

class ProgressStripModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString levelName READ levelName NOTIFY changed)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY changed)
    // At the top level the strip says "Max level" in place of the bar and the next level.
    Q_PROPERTY(bool isMaxLevel READ isMaxLevel NOTIFY changed)
    // The bar's share, kept within 0 to 1.
    Q_PROPERTY(double barFraction READ barFraction NOTIFY changed)
    // "→ " and the next level's name; empty when the service names none (or at the top level).
    Q_PROPERTY(QString nextLevelLine READ nextLevelLine NOTIFY changed)
    // The same in words, as a screen reader says it, which reads the arrow as a symbol: "Next
    // level: Strategist".
    Q_PROPERTY(QString nextLevelSpoken READ nextLevelSpoken NOTIFY changed)
    Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
    Q_PROPERTY(int earnedBadges READ earnedBadges NOTIFY changed)
    Q_PROPERTY(QString badgesLabel READ badgesLabel NOTIFY changed)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY changed)

public:
    // The way from the current level's lowest score to the next level's, at most 1 and a full
    // bar when the span is not positive; none at the top level. Not raised to 0: a score below
    // the level's lowest gives a negative share.
    static std::optional<double> levelFraction(const GamificationProfile &profile);
    static int earnedBadges(const GamificationProfile &profile);
    // "badge" for one, "badges" for any other count.
    static QString badgesLabel(int count);

    ProgressStripModel(std::shared_ptr<DashboardViewModel> home, std::shared_ptr<CoinStore> coins,
                       QObject *parent = nullptr);

    QString levelName() const;
    QString scoreText() const;
    bool isMaxLevel() const;
    double barFraction() const;
    QString nextLevelLine() const;
    QString nextLevelSpoken() const;
    QString streakText() const;
    int earnedBadges() const;
    QString badgesLabel() const;
    QString coinsText() const;

Q_SIGNALS:
    void changed();

private:
    const std::shared_ptr<DashboardViewModel> m_home;
    const std::shared_ptr<CoinStore> m_coins;
    AfterHomeLands m_changes;
};
