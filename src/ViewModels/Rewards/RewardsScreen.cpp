/*
 * Feeds the rewards hub from its own profile model and the shared coin store, passing their
 * signals on as its own. A change in the model takes two paths: updateState chooses what the
 * ScreenState shows, and updateProfileParts rebuilds the badge rows and the next unlock, which are
 * stored with their localized texts. The other profile figures are read on demand and are zero,
 * false or empty while there is no profile. Showing the screen, or changing the badge id once it
 * has appeared, starts a cancellable coroutine that loads first and opens the badge afterwards.
 */
#include "ViewModels/Rewards/RewardsScreen.h"

#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/PercentText.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The model goes with the screen, and its load then ends without an answer; `stop` is cancelled
// by then, so nothing more runs here.
QCoro::Task<> rewardsAppearance(GamificationViewModel *model, RewardsScreen *screen, QString id,
                                Async::CancellationToken stop)
{
    auto loading = model->loadIfNeeded();
    co_await loading;
    // The token is read after the wait because a newer appearance may have cancelled this one
    // meanwhile, and its older id would replace the newer choice. An empty id stops here too:
    // passed on to openBadge, it would match no ordinary badge and close a sheet the user has
    // open.
    if (stop.isCancelled() || id.isEmpty())
        co_return;
    screen->openBadge(id);
}

} // namespace

RewardsScreen::RewardsScreen(QObject *parent)
    : RewardsScreen(ScreenWiring<RewardsScreen>::dependencies(), parent)
{ }

// The model takes its service from m_dependencies, not from the parameter, which has been moved
// from by then. This relies on m_dependencies being declared before m_model in the class.
RewardsScreen::RewardsScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(m_dependencies.service)
    , m_state([this] { appear(); })
{
    keptByCpp(&m_badgeRows);
    // Connected ahead of the relays below: Qt calls slots in the order they were connected, so
    // m_state is already up to date when the screen's own signals reach QML.
    for (const auto changed :
         {&GamificationViewModel::isLoadingChanged, &GamificationViewModel::errorChanged,
          &GamificationViewModel::profileChanged})
        connect(&m_model, changed, this, &RewardsScreen::updateState);
    connect(&m_model, &GamificationViewModel::isLoadingChanged, this,
            &RewardsScreen::isLoadingChanged);
    connect(&m_model, &GamificationViewModel::errorChanged, this, &RewardsScreen::errorChanged);
    connect(&m_model, &GamificationViewModel::profileChanged, this,
            &RewardsScreen::updateProfileParts);
    connect(m_dependencies.coins.get(), &CoinStore::coinsChanged, this,
            &RewardsScreen::coinsChanged);
    connect(&m_model, &GamificationViewModel::showLevelUpChanged, this,
            &RewardsScreen::showLevelUpChanged);
    // Texts built here follow a change of language as the views' own do.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        updateProfileParts();
        // The sheet's map is built at each read, so the signal alone brings the new language; the
        // rows and the unlock are stored and need the rebuild above.
        Q_EMIT selectedBadgeChanged();
    });
}

RewardsScreen::~RewardsScreen() = default;

const std::array<RewardsScreen::LevelUnlock, 3> &RewardsScreen::levelUnlocks()
{
    // The names stay untranslated keys here, only marked for extraction, and nextUnlockOf
    // translates them. Translated text in a static table would keep the language of its first use.
    static const std::array<LevelUnlock, 3> unlocks {{
            {3, QT_TRANSLATE_NOOP("AppLanguage", "Spending Radar"),
             "antenna.radiowaves.left.and.right"},
            {5, QT_TRANSLATE_NOOP("AppLanguage", "Advanced Insights"), "chart.xyaxis.line"},
            {7, QT_TRANSLATE_NOOP("AppLanguage", "Custom Challenges"), "flag.2.crossed"},
    }};
    return unlocks;
}

std::optional<RewardsScreen::NextUnlock>
RewardsScreen::nextUnlockOf(const GamificationProfile &profile)
{
    const auto &unlocks = levelUnlocks();
    // The first match is the nearest unlock only because the table ascends. A level already
    // reached does not count: at level 5 the result is the entry for 7, and from 7 on there is
    // none.
    const auto next = std::ranges::find_if(
            unlocks, [&](const LevelUnlock &unlock) { return unlock.level > profile.level; });
    if (next == unlocks.end())
        return std::nullopt;
    QString hint;
    // The score is known for the very next level only, so missing XP can be told just when the
    // unlock is one level away. At level 4 with score 850 and nextLevelScore 1000 the hint says
    // 150 XP; at level 3 it names level 5. A score already past the mark gives 0, not a negative
    // number.
    if (next->level == profile.level + 1 && profile.nextLevelScore)
        hint = AppLanguage::localized("%1 XP to unlock")
                       .arg(std::max<qint64>(0, *profile.nextLevelScore - profile.score));
    else
        hint = AppLanguage::localized("Reach Level %1 to unlock").arg(next->level);
    return NextUnlock {.featureName = AppLanguage::localized(next->featureName),
                       .icon = QString::fromLatin1(next->icon),
                       .hint = hint};
}

double RewardsScreen::progressOf(qint64 current, qint64 levelMin, qint64 levelMax)
{
    const qint64 range = levelMax - levelMin;
    // Counting an empty or reversed range as full also keeps zero out of the division. From 100 to
    // 300, a current of 150 gives 0.25, and 350 gives 1.25, held to 1.
    if (range < 1)
        return 1.0;
    return std::clamp(double(current - levelMin) / double(range), 0.0, 1.0);
}

void RewardsScreen::setOpenBadgeID(const QString &id)
{
    if (id == m_openBadgeID)
        return;
    m_openBadgeID = id;
    Q_EMIT openBadgeIDChanged();
    // Before the first appear the id is only stored, and appear then uses it. Setting the same id
    // again has returned above, so it does not reopen a sheet that was closed.
    if (m_appeared)
        runAppearance();
}

double RewardsScreen::coins() const
{
    return double(m_dependencies.coins->coins());
}

QString RewardsScreen::levelName() const
{
    return m_model.profile() ? m_model.profile()->levelName : QString();
}

QString RewardsScreen::nextLevelName() const
{
    return m_model.profile() ? m_model.profile()->nextLevelName.value_or(QString()) : QString();
}

bool RewardsScreen::hasProgress() const
{
    return m_model.profile() && m_model.profile()->nextLevelScore.has_value();
}

double RewardsScreen::progress() const
{
    // This check covers both dereferences below. A missing next score gives an empty bar here,
    // while progressOf gives a full one for an empty range.
    if (!hasProgress())
        return 0.0;
    const GamificationProfile &profile = *m_model.profile();
    return progressOf(profile.score, profile.currentLevelMinScore, *profile.nextLevelScore);
}

QString RewardsScreen::progressText() const
{
    if (!hasProgress())
        return {};
    // Whole percents reached: 99.8% is not yet the next level.
    return AppLanguage::localized("%1 to %2", "percent of the way to the next level")
            .arg(PercentText::format(PercentText::wholePercentsReached(progress()), 0),
                 nextLevelName());
}

bool RewardsScreen::boostActive() const
{
    return m_model.profile() && m_model.profile()->boostActive();
}

QString RewardsScreen::boostTimeRemaining() const
{
    return m_model.profile() ? m_model.profile()->boostTimeRemaining().value_or(QString())
                             : QString();
}

QVariantMap RewardsScreen::selectedBadge() const
{
    if (!m_selectedBadge)
        return {};
    const BadgeCellRow row = BadgeCellRow::from(*m_selectedBadge, AppLanguage::currentLocale());
    return {{u"badgeId"_s, row.id},
            {u"name"_s, row.name},
            {u"badgeDescription"_s, row.description},
            {u"iconName"_s, row.iconName},
            {u"isEarned"_s, row.isEarned},
            {u"earnedLine"_s, row.earnedLine}};
}

void RewardsScreen::updateState()
{
    // A held profile wins over loading and errors, so a refresh that runs or fails leaves the
    // content standing. An error counts only once loading has ended, so a new try shows as asking
    // again.
    if (m_model.profile())
        m_state.setAnswered(false);
    else if (!m_model.isLoading() && m_model.error())
        m_state.setFailed(*m_model.errorCause());
    else
        m_state.setAsking();
}

void RewardsScreen::appear()
{
    m_appeared = true;
    runAppearance();
}

QCoro::Task<> RewardsScreen::refresh()
{
    return m_model.refresh();
}

void RewardsScreen::openBadge(const QString &id)
{
    std::optional<Badge> found;
    if (const auto &profile = m_model.profile()) {
        const auto badge = std::ranges::find(profile->badges, id, &Badge::id);
        if (badge != profile->badges.end())
            found = *badge;
    }
    // With no match and no open sheet nothing changes, so no signal goes out. With a sheet open,
    // the empty result moved in below closes it.
    if (!found && !m_selectedBadge)
        return;
    m_selectedBadge = std::move(found);
    Q_EMIT selectedBadgeChanged();
}

void RewardsScreen::dismissLevelUp()
{
    m_model.setShowLevelUp(false);
}

void RewardsScreen::closeBadge()
{
    if (!m_selectedBadge)
        return;
    m_selectedBadge.reset();
    Q_EMIT selectedBadgeChanged();
}

qint64 RewardsScreen::profileValue(qint64 GamificationProfile::*field) const
{
    return m_model.profile() ? (*m_model.profile()).*field : 0;
}

void RewardsScreen::updateProfileParts()
{
    const auto &profile = m_model.profile();
    const QLocale language = AppLanguage::currentLocale();
    QList<BadgeCellRow> rows;
    if (profile) {
        for (const Badge &badge : profile->badges)
            rows << BadgeCellRow::from(badge, language);
    }
    // Rows and unlock are replaced before the signals, so bindings that read them in answer get
    // the new values. Without a profile both are cleared.
    m_badgeRows.replace(std::move(rows));
    m_nextUnlock = profile ? nextUnlockOf(*profile) : std::nullopt;
    Q_EMIT profileChanged();
    Q_EMIT nextUnlockChanged();
}

void RewardsScreen::runAppearance()
{
    // The scope is renewed before its token is taken, so the new coroutine gets a live token while
    // the earlier one finds its own cancelled. The task is not awaited; it runs on after this
    // method returns.
    m_appearance.renew();
    auto appearing = rewardsAppearance(&m_model, this, m_openBadgeID, m_appearance.token());
}
