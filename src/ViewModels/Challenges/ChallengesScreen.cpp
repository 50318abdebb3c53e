/*
 * Turns the lists held by ChallengesViewModel into card rows, and turns presses on those cards
 * back into calls on it. A change in the model arrives as a signal, which rebuilds the rows and
 * then retells the standing detail; the day clock and a switch of language rebuild rows without a
 * new answer. A press on a mission is looked up by id, then completes it, opens a sheet or leads
 * to another part of the window. The sheet models are held by weak pointers and let go of through
 * release(), while the banner and celebration stay in the model and are only masked here.
 */
#include "ViewModels/Challenges/ChallengesScreen.h"

#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Challenges/DailyMissionAction.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Dashboard/DailyCheckIn.h"
#include "ViewModels/ScreenWiring.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

ChallengesScreen::ChallengesScreen(QObject *parent)
    : ChallengesScreen(ScreenWiring<ChallengesScreen>::dependencies(), parent)
{ }

ChallengesScreen::ChallengesScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_model(m_dependencies.service)
    , m_detail(*this, m_dependencies.clock)
{
    // The three lists are members, so a QML engine that came to own one would delete memory that
    // belongs to the screen.
    keptByCpp(&m_missions);
    keptByCpp(&m_joinable);
    keptByCpp(&m_joined);
    connect(&m_model, &ChallengesViewModel::isLoadingChanged, this,
            &ChallengesScreen::isLoadingChanged);
    connect(&m_model, &ChallengesViewModel::errorChanged, this, &ChallengesScreen::errorChanged);
    connect(&m_model, &ChallengesViewModel::availableChanged, this,
            &ChallengesScreen::showAvailable);
    connect(&m_model, &ChallengesViewModel::activeChanged, this, &ChallengesScreen::showActive);
    connect(&m_model, &ChallengesViewModel::enrolledChallengeChanged, this,
            &ChallengesScreen::startedChallengeChanged);
    connect(&m_model, &ChallengesViewModel::completedChallengeChanged, this,
            &ChallengesScreen::completedChallengeChanged);
    // The status chips and countdowns are words of the chosen language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        showAvailable();
        showActive();
    });
    // Only the active side is rebuilt at a new day, as the rows of joinable challenges take
    // nothing from the clock.
    connect(m_dependencies.clock.get(), &DayClock::dayChanged, this, &ChallengesScreen::showActive);
    // Qt runs slots in the order they were connected, so the rows are already rebuilt when the
    // detail is retold.
    connect(&m_model, &ChallengesViewModel::availableChanged, this,
            &ChallengesScreen::retellDetail);
    connect(&m_model, &ChallengesViewModel::activeChanged, this, &ChallengesScreen::retellDetail);
}

ChallengesScreen::~ChallengesScreen()
{
    // A sign-out takes the screen away while the sheet of its mission may stand a moment more.
    endSheetModels();
}

void ChallengesScreen::setSelectedTab(int tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    Q_EMIT selectedTabChanged();
}

void ChallengesScreen::setCovered(bool covered)
{
    // The exchange stores the new value and hands back the old one, so equal values mean that
    // nothing changed.
    if (std::exchange(m_isCovered, covered) == covered)
        return;
    Q_EMIT isCoveredChanged();
    // The banner's name and celebrating() both read m_isCovered. Their signals must go out here
    // although the model did not change, or bindings would keep the masked value after the sheet
    // has gone.
    Q_EMIT startedChallengeChanged();
    Q_EMIT completedChallengeChanged();
}

QString ChallengesScreen::startedChallengeName() const
{
    const auto &started = m_model.enrolledChallenge();
    return started && !m_isCovered ? started->name : QString();
}

double ChallengesScreen::celebrationCoins() const
{
    // Covering the screen does not mask the reward, which is 0 only while no challenge is
    // completed or when the reward itself is 0.
    const auto &completed = m_model.completedChallenge();
    return completed ? double(completed->coinReward) : 0;
}

double ChallengesScreen::celebrationXp() const
{
    const auto &completed = m_model.completedChallenge();
    return completed ? double(completed->xpReward) : 0;
}

bool ChallengesScreen::celebratesCheckIn() const
{
    const auto &completed = m_model.completedChallenge();
    return completed && completed->challengeSlug == DailyCheckIn::challengeSlug;
}

QString ChallengesScreen::celebrationTitle() const
{
    return celebratesCheckIn() ? AppLanguage::localized("Checked in!")
                               : AppLanguage::localized("Challenge Complete!");
}

QString ChallengesScreen::celebrationIcon() const
{
    return celebratesCheckIn() ? u"checkmark.seal.fill"_s : u"trophy.fill"_s;
}

void ChallengesScreen::appear()
{
    // The task may be dropped at once: a QCoro task starts when called and runs on without its
    // handle.
    auto loading = m_model.load();
}

QCoro::Task<> ChallengesScreen::refresh()
{
    return m_model.load();
}

void ChallengesScreen::runMission(const QString &missionId)
{
    // The list is held in a local because the iterator found below points into it and is still
    // read after the router or the model has been called.
    const QList<UserChallenge> missions = m_model.dailyChallenges();
    const auto mission = std::find_if(missions.cbegin(), missions.cend(),
                                      [&](const UserChallenge &m) { return m.id == missionId; });
    if (mission == missions.cend())
        return;
    const DailyMissionAction action = DailyMissionAction::of(*mission);
    switch (action.kind) {
    case DailyMissionAction::complete:
        complete(mission->challengeSlug);
        return;
    case DailyMissionAction::openRateSheet:
        openTransactionsSheet(ChallengeTransactionsSheet::Rate, *mission);
        return;
    case DailyMissionAction::openReviewSheet:
        openTransactionsSheet(ChallengeTransactionsSheet::Review, *mission);
        return;
    case DailyMissionAction::openDailySheet:
        openDailySheet(*mission);
        return;
    case DailyMissionAction::openDestination:
        // The window is led to its destination before the completion starts. This kind of action
        // must come with a destination, as the optional is read without a test.
        m_dependencies.router->openChallengeDestination(*action.destination, true);
        if (action.completes)
            complete(mission->challengeSlug);
        return;
    }
}

void ChallengesScreen::join(const QString &definitionId)
{
    auto joining = m_model.enroll(definitionId);
}

ChallengeDetailModel *ChallengesScreen::joinableDetail(const QString &definitionId)
{
    // The closure keeps its own copy of the id, since the challenge may be started long after the
    // caller's string has gone.
    return m_detail.open(m_model.nonDailyAvailable(), definitionId,
                         [this, id = definitionId] { join(id); });
}

ChallengeDetailModel *ChallengesScreen::joinedDetail(const QString &challengeId)
{
    return m_detail.open(m_model.nonDailyActive(), challengeId);
}

void ChallengesScreen::retellDetail()
{
    m_detail.retell(m_model.nonDailyAvailable(), m_model.nonDailyActive());
}

void ChallengesScreen::closeSheet()
{
    endSheetModels();
}

void ChallengesScreen::dismissStartedBanner()
{
    m_model.setEnrolledChallenge(std::nullopt);
}

void ChallengesScreen::dismissCelebration()
{
    m_model.setCompletedChallenge(std::nullopt);
}

void ChallengesScreen::showAvailable()
{
    QList<JoinableChallengeRow> rows;
    for (const ChallengeDefinition &definition : m_model.nonDailyAvailable())
        rows << JoinableChallengeRow::from(definition);
    m_joinable.replace(std::move(rows));
}

void ChallengesScreen::showActive()
{
    QList<DailyMissionRow> missions;
    for (const UserChallenge &mission : m_model.dailyChallenges())
        missions << DailyMissionRow::from(mission);
    m_missions.replace(std::move(missions));
    // The time is read once for the whole list, so that all countdowns of one rebuild count from
    // the same moment.
    const QDateTime now = m_dependencies.clock->now();
    QList<JoinedChallengeRow> joined;
    for (const UserChallenge &challenge : m_model.nonDailyActive())
        joined << JoinedChallengeRow::from(challenge, now);
    m_joined.replace(std::move(joined));
}

void ChallengesScreen::complete(const QString &slug)
{
    auto completing = m_model.complete(slug);
}

bool ChallengesScreen::sheetStands() const
{
    // A QPointer turns null when its object is destroyed, so a sheet model that went some other
    // way does not block the next mission.
    return m_dailyChallenge || m_transactionsSheet;
}

void ChallengesScreen::openDailySheet(const UserChallenge &mission)
{
    if (sheetStands())
        return;
    // The screen is the parent until release(). The daily sheet completes its mission itself, so
    // its result is only applied to the list model and no second completion is sent.
    m_dailyChallenge = keptByCpp(new DailyChallengeViewModel(mission, this));
    connect(m_dailyChallenge, &DailyChallengeViewModel::completed, &m_model,
            &ChallengesViewModel::applyCompletion);
    Q_EMIT dailySheetRequested(m_dailyChallenge);
}

void ChallengesScreen::openTransactionsSheet(ChallengeTransactionsSheet::Kind kind,
                                             const UserChallenge &mission)
{
    if (sheetStands())
        return;
    // This sheet only asks for completion, so the screen does the work. The closure below copies
    // the slug because the mission belongs to the caller's list, which is gone by the time the
    // sheet asks.
    m_transactionsSheet = keptByCpp(new ChallengeTransactionsSheet(kind, this));
    // The completion runs in the screen's model, on after the sheet has closed.
    connect(m_transactionsSheet, &ChallengeTransactionsSheet::completeRequested, this,
            [this, slug = mission.challengeSlug] { complete(slug); });
    if (kind == ChallengeTransactionsSheet::Review)
        Q_EMIT reviewSheetRequested(m_transactionsSheet);
    else
        Q_EMIT rateSheetRequested(m_transactionsSheet);
}

void ChallengesScreen::endSheetModels()
{
    // Released models may live on until their sheet has gone, so the pointers are cleared at once
    // and the next mission can open its sheet. A second call, as from the destructor after
    // closeSheet(), finds both null and does nothing.
    if (m_dailyChallenge)
        m_dailyChallenge->release();
    m_dailyChallenge.clear();
    if (m_transactionsSheet)
        m_transactionsSheet->release();
    m_transactionsSheet.clear();
}
