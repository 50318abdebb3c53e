/*
 * Holds the challenges on offer and those the user has joined, and moves entries between the two
 * as the user enrolls and completes. load() fills both lists, enroll() takes an entry from the
 * first and adds the joined one to the second, and complete() updates the second in place. Each
 * list has its own screen state, set by the same setter that stores the list. Loads take their
 * token from m_reads, enrolling and completing from m_work, and each checks it after an await
 * before touching the model.
 */
#include "ViewModels/Gamification/ChallengesViewModel.h"

#include "Models/DailyChallengeRule.h"
#include "Platform/Outcome.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

template<typename T, typename Predicate> QList<T> kept(const QList<T> &list, Predicate predicate)
{
    QList<T> matching;
    std::copy_if(list.cbegin(), list.cend(), std::back_inserter(matching), predicate);
    return matching;
}

template<typename Challenge> bool isDaily(const Challenge &challenge)
{
    return countsAsDailyChallenge(challenge.isDaily, challenge.challengeType);
}

} // namespace

// Either state's callback runs the same load(), so a retry on one list asks for both again.
ChallengesViewModel::ChallengesViewModel(std::shared_ptr<GamificationService> service,
                                         QList<ChallengeDefinition> available,
                                         QList<UserChallenge> active, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_available(std::move(available))
    , m_active(std::move(active))
    , m_availableState([this] { auto loading = load(); })
    , m_activeState([this] { auto loading = load(); })
{ }

QString ChallengesViewModel::loadFailedText()
{
    return AppLanguage::localized("Could not load challenges. %1").arg(retryHint());
}

// Emits even when the value is the same, so joining the same challenge twice is announced twice.
void ChallengesViewModel::setEnrolledChallenge(std::optional<ChallengeDefinition> challenge)
{
    m_enrolledChallenge = std::move(challenge);
    Q_EMIT enrolledChallengeChanged();
}

void ChallengesViewModel::setCompletedChallenge(std::optional<UserChallenge> challenge)
{
    m_completedChallenge = std::move(challenge);
    Q_EMIT completedChallengeChanged();
}

QList<UserChallenge> ChallengesViewModel::dailyChallenges() const
{
    // Only daily challenges still under way are kept, so one whose status changes on completion
    // drops out. nonDailyActive() does not look at the status and keeps it.
    return kept(m_active, [](const UserChallenge &challenge) {
        return isDaily(challenge) && challenge.status == u"active"_s;
    });
}

// A challenge the user has joined is under way in the active list; offering it again would only
// be refused.
QList<ChallengeDefinition> ChallengesViewModel::nonDailyAvailable() const
{
    return kept(m_available, [](const ChallengeDefinition &challenge) {
        return !isDaily(challenge) && !challenge.isEnrolled;
    });
}

QList<UserChallenge> ChallengesViewModel::nonDailyActive() const
{
    return kept(m_active, [](const UserChallenge &challenge) { return !isDaily(challenge); });
}

QCoro::Task<> ChallengesViewModel::load()
{
    const Async::CancellationToken token = m_reads.token();
    setLoading(true);
    setError(std::nullopt);
    // Both requests are started before either is awaited, so they overlap and the wait is about
    // the longer of the two, not their sum.
    auto availableFetch = Async::outcomeOf(m_service->fetchAvailableChallenges(token));
    auto activeFetch = Async::outcomeOf(m_service->fetchActiveChallenges(token));
    m_availableState.setAsking();
    m_activeState.setAsking();
    auto available = co_await availableFetch;
    // The lists succeed or fail apart: a failed offer marks only its own state, and the active
    // list is still awaited and applied. After a cancellation nothing is stored, but the second
    // request is still awaited.
    if (!token.isCancelled()) {
        if (available)
            setAvailable(std::move(*available));
        else
            m_availableState.setFailed(LocalizedText(&loadFailedText));
    }
    auto active = co_await activeFetch;
    if (token.isCancelled())
        co_return;
    if (active)
        setActive(std::move(*active));
    else
        m_activeState.setFailed(LocalizedText(&loadFailedText));
    // Loading ends only once both answers are in, whether they succeeded or not.
    setLoading(false);
}

QCoro::Task<> ChallengesViewModel::enroll(QString slug)
{
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    // Looked up and copied before the request, because the offered list may be replaced during the
    // await and loses this entry below. A slug that is not on offer gives no definition, yet the
    // request is still sent.
    const auto offered = std::find_if(
            m_available.cbegin(), m_available.cend(),
            [&](const ChallengeDefinition &challenge) { return challenge.id == slug; });
    const std::optional<ChallengeDefinition> definition
            = offered == m_available.cend() ? std::nullopt : std::optional(*offered);
    auto joining = Async::outcomeOf(m_service->enrollChallenge(slug, token));
    auto joined = co_await joining;
    if (token.isCancelled())
        co_return;
    // A refusal leaves both lists untouched, since they change only after the service has answered
    // with the joined challenge.
    if (!joined) {
        setError(LocalizedText(
                [] { return AppLanguage::localized("Could not enroll in challenge."); }));
        co_return;
    }
    QList<UserChallenge> active = m_active;
    active.append(std::move(*joined));
    setActive(std::move(active));
    // Works on a copy so that setAvailable() can store the list, judge its state and signal. When
    // no entry matches, nothing is stored or signalled.
    QList<ChallengeDefinition> available = m_available;
    if (available.removeIf(
                [&](const ChallengeDefinition &challenge) { return challenge.id == slug; })
        > 0)
        setAvailable(std::move(available));
    // Announced last, so whoever reacts to it finds both lists already up to date.
    setEnrolledChallenge(definition);
}

QCoro::Task<> ChallengesViewModel::complete(QString slug)
{
    // A second tap on the same challenge is ignored while the first request runs; other slugs can
    // be completed at the same time.
    if (m_completing.contains(slug))
        co_return;
    m_completing.insert(slug);
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    auto completing = Async::outcomeOf(m_service->completeChallenge(slug, token));
    auto completed = co_await completing;
    if (token.isCancelled())
        co_return;
    // Released after a failure as well as a success, so the user can try again.
    m_completing.remove(slug);
    if (completed)
        applyCompletion(*completed);
    else
        setError(LocalizedText(
                [] { return AppLanguage::localized("Could not complete challenge."); }));
}

void ChallengesViewModel::applyCompletion(const UserChallenge &challenge)
{
    const auto held
            = std::find_if(m_active.cbegin(), m_active.cend(),
                           [&](const UserChallenge &joined) { return joined.id == challenge.id; });
    // The entry is replaced at its own index, so the order of the list holds: finishing the second
    // of three leaves it second. A challenge not in the list is not added, but it is still
    // announced as completed below.
    if (held != m_active.cend()) {
        QList<UserChallenge> active = m_active;
        active[held - m_active.cbegin()] = challenge;
        setActive(std::move(active));
    }
    setCompletedChallenge(challenge);
    // The reward is the service's to work out (an XP boost doubles it): the wallet reads it, and
    // the screens that show the profile follow.
    auto refreshing = CoinStore::shared()->refresh();
}

void ChallengesViewModel::setAvailable(QList<ChallengeDefinition> available)
{
    m_available = std::move(available);
    // The state follows what the non-daily list shows, not the raw one: three offers that are all
    // daily or already joined count as empty. It reads m_available, so the new list must be stored
    // first.
    m_availableState.setAnswered(nonDailyAvailable().isEmpty());
    Q_EMIT availableChanged();
}

void ChallengesViewModel::setActive(QList<UserChallenge> active)
{
    m_active = std::move(active);
    // Judged in the same way: two joined challenges that are both daily make this state empty,
    // though dailyChallenges() may still return them.
    m_activeState.setAnswered(nonDailyActive().isEmpty());
    Q_EMIT activeChanged();
}

void ChallengesViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void ChallengesViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
