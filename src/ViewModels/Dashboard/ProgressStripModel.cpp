/*
 * Derives the strip's texts and numbers on each read from the home model's profile and the coin
 * store, and caches none of them. Profile and coin changes go through m_changes, which emits
 * changed() when it is time; a language change emits it directly. Since all properties share that
 * one signal, QML reads them all again together. Every getter has an answer for a profile that has
 * not arrived.
 */
#include "ViewModels/Dashboard/ProgressStripModel.h"

#include "Services/CoinStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<double> ProgressStripModel::levelFraction(const GamificationProfile &profile)
{
    if (!profile.nextLevelScore)
        return std::nullopt;
    // With a level from 200 to 500, a score of 350 gives 150 / 300 = 0.5, and a score of 600 gives
    // 400 / 300, capped at 1.
    const qint64 span = *profile.nextLevelScore - profile.currentLevelMinScore;
    if (span <= 0)
        return 1.0;
    // Both sides become double before the division; in whole numbers any share below 1 would be
    // cut to 0.
    return std::min(1.0, double(profile.score - profile.currentLevelMinScore) / double(span));
}

int ProgressStripModel::earnedBadges(const GamificationProfile &profile)
{
    return int(std::ranges::count(profile.badges, true, &Badge::isEarned));
}

QString ProgressStripModel::badgesLabel(int count)
{
    return count == 1 ? AppLanguage::localized("badge") : AppLanguage::localized("badges");
}

// m_changes is built from *m_home, not from the `home` parameter, which has been moved from by
// then. This relies on m_home being declared before it.
ProgressStripModel::ProgressStripModel(std::shared_ptr<DashboardViewModel> home,
                                       std::shared_ptr<CoinStore> coins, QObject *parent)
    : QObject(parent)
    , m_home(std::move(home))
    , m_coins(std::move(coins))
    , m_changes(*m_home, this, [this] { Q_EMIT changed(); })
{
    const auto change = [this] {
        m_changes.request();
    };
    connect(m_home.get(), &DashboardViewModel::gamificationProfileChanged, this, change);
    connect(m_coins.get(), &CoinStore::coinsChanged, this, change);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &ProgressStripModel::changed);
}

QString ProgressStripModel::levelName() const
{
    const auto &profile = m_home->gamificationProfile();
    return profile ? profile->levelName : QString();
}

QString ProgressStripModel::scoreText() const
{
    const auto &profile = m_home->gamificationProfile();
    return AppLanguage::localized("%1 XP").arg(profile ? profile->score : 0);
}

bool ProgressStripModel::isMaxLevel() const
{
    const auto &profile = m_home->gamificationProfile();
    // Without a profile this is false: a missing next level means the top only when there is a
    // profile to miss it.
    return profile && !profile->nextLevelScore;
}

double ProgressStripModel::barFraction() const
{
    const auto &profile = m_home->gamificationProfile();
    // No profile gives an empty bar, while the top level, which has no fraction, gives a full one.
    // The next line lifts a negative share to 0.
    const double fraction = profile ? levelFraction(*profile).value_or(1.0) : 0;
    return fraction > 0 ? fraction : 0;
}

QString ProgressStripModel::nextLevelLine() const
{
    const auto &profile = m_home->gamificationProfile();
    if (!profile || !profile->nextLevelScore || !profile->nextLevelName)
        return {};
    return AppLanguage::localized("→ %1").arg(*profile->nextLevelName);
}

QString ProgressStripModel::nextLevelSpoken() const
{
    const auto &profile = m_home->gamificationProfile();
    if (!profile || !profile->nextLevelScore || !profile->nextLevelName)
        return {};
    return AppLanguage::localized("Next level: %1").arg(*profile->nextLevelName);
}

QString ProgressStripModel::streakText() const
{
    const auto &profile = m_home->gamificationProfile();
    return QString::number(profile ? profile->streakDays : 0);
}

int ProgressStripModel::earnedBadges() const
{
    const auto &profile = m_home->gamificationProfile();
    return profile ? earnedBadges(*profile) : 0;
}

QString ProgressStripModel::badgesLabel() const
{
    return badgesLabel(earnedBadges());
}

QString ProgressStripModel::coinsText() const
{
    return AppLanguage::localizedPlural("%n coins", m_coins->coins());
}
