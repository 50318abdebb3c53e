/*
 * Turns a gamification profile into the values a level-up overlay binds to. A source model is
 * accepted by setProfileSource, readSource copies its profile now and after each change signal,
 * and setProfile works out the matching badge before telling the view. The confetti is independent
 * of all this: it is made in the constructor and only converted for QML afterwards.
 */
#include "ViewModels/Rewards/LevelUpCelebration.h"

#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QQmlInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both ends can come out.
double closedUniform(QRandomGenerator &random, double low, double high)
{
    // bounded() excludes its upper limit, so the extra one lets the draw reach 1,000,000 and the
    // result reach high. For 6 to 12, a draw of 0 gives 6, 500,000 gives 9 and 1,000,000 gives 12.
    constexpr quint32 steps = 1'000'000;
    return low + (high - low) * double(random.bounded(steps + 1)) / double(steps);
}

} // namespace

LevelUpCelebration::LevelUpCelebration(QObject *parent)
    : QObject(parent)
    , m_particles(makeParticles(ParticleCount, *QRandomGenerator::global()))
{ }

std::optional<Badge> LevelUpCelebration::unlockedBadge(const GamificationProfile &profile)
{
    const QString levelName = profile.levelName.toLower();
    const auto found = std::ranges::find_if(profile.badges, [&](const Badge &badge) {
        if (!badge.isEarned || badge.category != "milestone"_L1)
            return false;
        // Every string contains the empty string, so without the first check a missing level name
        // would match any earned milestone badge. With level name "Gold", a badge named "First
        // GOLD Star" matches, as both sides are lowered.
        const bool namesLevel = !levelName.isEmpty() && badge.name.toLower().contains(levelName);
        const bool isLevelBadge = badge.id.contains("level"_L1) && badge.name == profile.levelName;
        return namesLevel || isLevelBadge;
    });
    if (found == profile.badges.end())
        return std::nullopt;
    // Returned as a copy, so the badge does not depend on the profile it was found in.
    return *found;
}

QList<LevelUpParticle> LevelUpCelebration::makeParticles(int count, QRandomGenerator &random)
{
    QList<LevelUpParticle> particles;
    particles.reserve(count);
    for (int index = 0; index < count; ++index) {
        LevelUpParticle particle;
        // The order of the draws is part of the result: a generator with the same seed gives the
        // same particles only while x, colour, size and delay are drawn in this order.
        particle.x = closedUniform(random, 0.0, 1.0);
        // The limit is excluded here, so the index runs from 0 to 5.
        particle.colorIndex = int(random.bounded(ColorCount));
        particle.size = closedUniform(random, 6.0, 12.0);
        particle.delay = closedUniform(random, 0.0, 0.8);
        particles.append(particle);
    }
    return particles;
}

void LevelUpCelebration::setProfile(std::optional<GamificationProfile> profile)
{
    m_profile = std::move(profile);
    // Read from the stored profile because the parameter has been moved from. Profile and badge
    // are both in place before the signal, since the getters it announces read one or the other.
    m_badge = m_profile ? unlockedBadge(*m_profile) : std::nullopt;
    Q_EMIT profileChanged();
}

void LevelUpCelebration::setProfileSource(QObject *source)
{
    if (source == m_source)
        return;
    // Null passes this check and clears the celebration. A refused object returns before anything
    // is touched, so the former source stays connected.
    if (source && !qobject_cast<DashboardViewModel *>(source)
        && !qobject_cast<GamificationViewModel *>(source)) {
        qmlWarning(this) << "profileSource must be the home or the plan model, not "
                         << source->metaObject()->className();
        return;
    }
    // Without this the former model would go on triggering readSource after being replaced. On the
    // first call there is no connection yet and disconnecting does nothing.
    disconnect(m_sourceConnection);
    m_source = source;
    if (auto *home = qobject_cast<DashboardViewModel *>(source))
        m_sourceConnection = connect(home, &DashboardViewModel::gamificationProfileChanged, this,
                                     &LevelUpCelebration::readSource);
    else if (auto *plan = qobject_cast<GamificationViewModel *>(source))
        m_sourceConnection = connect(plan, &GamificationViewModel::profileChanged, this,
                                     &LevelUpCelebration::readSource);
    Q_EMIT profileSourceChanged();
    // The signal tells only of later changes, so the profile the source already holds is read
    // here.
    readSource();
}

QString LevelUpCelebration::icon() const
{
    return m_badge ? m_badge->iconName : u"star.fill"_s;
}

QVariantList LevelUpCelebration::particles() const
{
    QVariantList list;
    list.reserve(m_particles.size());
    // LevelUpParticle has no meta-object for QML to read its fields by, so each one becomes a map
    // with named entries.
    for (const LevelUpParticle &particle : m_particles)
        list.append(QVariantMap {{u"x"_s, particle.x},
                                 {u"colorIndex"_s, particle.colorIndex},
                                 {u"size"_s, particle.size},
                                 {u"delay"_s, particle.delay}});
    return list;
}

void LevelUpCelebration::readSource()
{
    // The pointer turns null when the source is destroyed; both casts then give null and the
    // profile is cleared.
    if (auto *home = qobject_cast<DashboardViewModel *>(m_source.data()))
        setProfile(home->gamificationProfile());
    else if (auto *plan = qobject_cast<GamificationViewModel *>(m_source.data()))
        setProfile(plan->profile());
    else
        setProfile(std::nullopt);
}
