/*
 * Gathers what the home screen shows from a local cache and a batch of service requests, and
 * announces each change with a signal. load() fills in cached rows before it fetches, while
 * refresh() goes straight to the service. Both get a Snapshot from readSnapshot(), and apply()
 * moves it into the fields in one go. The sign-out generation, the abandoned mark and the fetch
 * serial decide whether a snapshot may still land. Challenge actions and mission reloads write to
 * the fields themselves, after the same session check. A model has to be installed with
 * setShared() before shared() is called, and reset() empties it when the user signs out.
 */
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include "Models/DailyChallengeRule.h"
#include "Models/LocalCache.h"
#include "Models/PaginatedResponse.h"
#include "Networking/APIClient.h"
#include "Networking/Routers/BankingRouter.h"
#include "Networking/Routers/GamificationRouter.h"
#include "Platform/MainThread.h"
#include "Platform/QuietPass.h"
#include "Platform/WidgetCenter.h"
#include "Services/CoinStore.h"
#include "Services/OffboardedStore.h"
#include "Services/TokenStore.h"
#include "Services/UserStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Ten rows are requested but at most the first four of the answer go into a snapshot, so the cache
// written from that snapshot holds no more than four either.
constexpr int newestTransactionsAsked = 10;
constexpr qsizetype newestTransactionsKept = 4;
// Compared for equality in followProfile(): a streak going from 6 to 7 days is a milestone, one
// going from 7 to 8 is not.
constexpr std::array streakMilestones {qint64(7), qint64(30)};
// Balances of these types are subtracted in accountNetWorth(); an account of another type is
// added.
constexpr std::array liabilityAccountTypes {"credit_card"_L1, "loan"_L1, "mortgage"_L1};

// The mutex guards the pointer alone. The state of the model it points to is not protected by it,
// which is why clearForSignOut() moves its work to the main thread.
struct Installed
{
    std::mutex mutex;
    std::shared_ptr<DashboardViewModel> model;
};

// A function-local static is built on first use, and C++ makes that first use thread-safe, so no
// caller can reach the mutex before it exists.
Installed &installed()
{
    static Installed instance;
    return instance;
}

bool isDaily(const UserChallenge &challenge)
{
    return countsAsDailyChallenge(challenge.isDaily, challenge.challengeType);
}

// The daily kinds are offered by the daily list, never as a challenge to join.
bool isJoinable(const ChallengeDefinition &challenge)
{
    return challenge.challengeType != u"action"_s && challenge.challengeType != u"trivia"_s
            && !challenge.isEnrolled;
}

// Returns a new list in the same order and leaves its argument untouched, so a caller may filter a
// member list and hand the result to that member's own setter.
template<typename T, typename Predicate> QList<T> kept(const QList<T> &list, Predicate predicate)
{
    QList<T> result;
    std::copy_if(list.cbegin(), list.cend(), std::back_inserter(result), predicate);
    return result;
}

bool isLiability(const QString &accountType)
{
    return std::find(liabilityAccountTypes.cbegin(), liabilityAccountTypes.cend(), accountType)
            != liabilityAccountTypes.cend();
}

} // namespace

DashboardViewModel::DashboardViewModel(APIClient &client,
                                       std::function<bool()> hasStoredAccessToken)
    : m_client(client)
    , m_users(client)
    , m_hasStoredAccessToken(std::move(hasStoredAccessToken))
    , m_checkIn(client)
{
    // The notes and notices are worded anew on each call, so a switch of language has to tell
    // those showing them to ask again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DashboardViewModel::derivedValuesChanged);
    // A level another screen read first is celebrated here with the profile that names it.
    CoinStore::shared()->mirrorLevelUp(*this,
                                       [this](const std::optional<GamificationProfile> &levelUp) {
                                           // The profile goes in before the flag, so that whoever
                                           // hears showLevelUpChanged already finds the new level
                                           // in it.
                                           if (levelUp)
                                               followProfile(*levelUp);
                                           setShowLevelUp(levelUp.has_value());
                                       });
}

// The coroutines below call shared_from_this(), which needs the model to be owned by a shared_ptr
// from the start; a model on the stack would make them throw.
std::shared_ptr<DashboardViewModel>
DashboardViewModel::create(APIClient &client, std::function<bool()> hasStoredAccessToken)
{
    return std::shared_ptr<DashboardViewModel>(
            new DashboardViewModel(client, std::move(hasStoredAccessToken)));
}

// The token question is asked again at each session check and not answered once here, so a token
// that goes away later is noticed.
std::shared_ptr<DashboardViewModel> DashboardViewModel::create()
{
    return create(*APIClient::shared(),
                  [] { return TokenStore::shared()->hasStoredAccessToken(); });
}

// Needs an earlier setShared() with a non-null model, as qFatal ends the process otherwise. The
// caller gets a share of its own, so a model replaced afterwards lives until that share is
// released.
std::shared_ptr<DashboardViewModel> DashboardViewModel::shared()
{
    // Never made here: a model made when first asked for would send over whichever client was
    // shared then, and go on sending over it after that client was replaced and freed.
    auto &slot = installed();
    const std::scoped_lock lock(slot.mutex);
    if (!slot.model)
        qFatal("DashboardViewModel::shared() was asked for before one was installed");
    return slot.model;
}

void DashboardViewModel::setShared(std::shared_ptr<DashboardViewModel> model)
{
    auto &slot = installed();
    const std::scoped_lock lock(slot.mutex);
    slot.model = std::move(model);
}

// Cancels the token that snapshot fetches and missionPass() read under. Enrolling in a challenge
// or completing one uses a token that never cancels, so those go on to their answer.
void DashboardViewModel::stopReading()
{
    m_reads.cancel();
}

void DashboardViewModel::clearForSignOut()
{
    std::shared_ptr<DashboardViewModel> model;
    {
        auto &slot = installed();
        const std::scoped_lock lock(slot.mutex);
        // Copied out under the lock and reset outside it: reset() emits signals, and a handler
        // that called shared() while the lock was held would wait on the same mutex. The copy also
        // keeps the model alive until the reset has run.
        model = slot.model;
    }
    // A model nobody asked for yet holds nothing to clear, and making one needs the client.
    if (model)
        runOnMainThread([model] { model->reset(); });
}

// The first call of a session shows the cache and then fetches. A call made while that is under
// way returns at once, without waiting for it, and a later one becomes a refresh. reset() clears
// m_hasLoaded, so the next user starts with a first load again.
QCoro::Task<> DashboardViewModel::load()
{
    // Held across each suspension below, so that the model cannot be destroyed while an answer is
    // awaited.
    const auto self = shared_from_this();
    if (m_hasLoaded) {
        if (m_isLoading)
            co_return;
        auto refreshing = refresh();
        co_await refreshing;
        co_return;
    }
    setHasLoaded(true);
    // Lets apply() tell whose loading flag it may lower. If a load began in generation 3 and the
    // next user's load has since stored 4, the late snapshot of generation 3 leaves the flag to
    // the newer load.
    m_loadGeneration = signOutGeneration();
    // Loading from here, not from the fetch: a second load() during the cache read must find the
    // first load running.
    setIsLoading(true);
    auto filling = fillFromCache();
    co_await filling;
    auto reading = readSnapshot();
    const Snapshot snapshot = co_await reading;
    apply(snapshot, true);
}

QCoro::Task<> DashboardViewModel::refresh()
{
    const auto self = shared_from_this();
    setIsRefreshing(true);
    // Asked before run(), while the answer still tells whether a pass was already going. The
    // caller that found none lowers the flag at the end; one that came during a pass leaves that
    // to the first.
    const bool startsRun = !m_refreshes.isRunning();
    auto running = m_refreshes.run([this] { return refreshPass(); });
    co_await running;
    if (startsRun)
        setIsRefreshing(false);
}

QCoro::Task<> DashboardViewModel::refreshPass()
{
    auto reading = readSnapshot();
    const Snapshot snapshot = co_await reading;
    apply(snapshot, false);
}

// Gives back the result of the last pass, since each pass overwrites the local snapshot. The
// lambda holds that local by reference, which works because this coroutine stays suspended, with
// its frame alive, until the reading is done.
QCoro::Task<DashboardViewModel::Snapshot> DashboardViewModel::readSnapshot()
{
    // The fetch a switch cancelled lands nothing (it is abandoned): the one asked in the new
    // language stands in its place. Stopped by stopReading(), the last fetch is what it left.
    Snapshot snapshot;
    auto reading = m_reads.readThrough([&](Async::CancellationToken token) -> QCoro::Task<> {
        auto fetching = fetchSnapshot(token);
        snapshot = co_await fetching;
        // A pass that does not settle still hands over its snapshot, but marked abandoned, and
        // apply() then takes none of its data.
        auto settling = Async::quietPass(std::move(token));
        if (!co_await settling)
            snapshot.abandoned = true;
    });
    co_await reading;
    co_return snapshot;
}

QCoro::Task<> DashboardViewModel::reloadMissions()
{
    const auto self = shared_from_this();
    auto running = m_missionReads.run([this] { return missionPass(); });
    co_await running;
}

// Reads the single mission and then the list, one after the other. A failed read leaves what is
// shown as it is and sets no failure flag.
QCoro::Task<> DashboardViewModel::missionPass()
{
    // Noted before the first request, since the user may sign out during either wait; each answer
    // is checked against it before it is written.
    const qint64 generation = signOutGeneration();
    // Read under the snapshots' token, so that a sign-out or Home going cancels them too; a
    // switch of language does as well, and the refresh it asks for reads the missions again.
    const Async::CancellationToken token = m_reads.token();
    auto missionRequest = m_client.request<GamificationRouter, std::optional<Mission>>(
            GamificationRouter::getMission(), token);
    auto missionAnswer = Async::outcomeOf(std::move(missionRequest));
    const auto mission = co_await missionAnswer;
    if (mission && *mission && isSessionOf(generation))
        setMission(*mission);

    auto missionsRequest = m_client.request<GamificationRouter, QList<Mission>>(
            GamificationRouter::getMissions(), token);
    auto missionsAnswer = Async::outcomeOf(std::move(missionsRequest));
    const auto missions = co_await missionsAnswer;
    if (missions && isSessionOf(generation)) {
        // The challenges' flag is passed back unchanged because this pass did not ask for them.
        // The flags go before the list, as in apply(), so that those watching the list find them
        // up to date.
        setReadFailures(false, m_challengesFailed);
        setActiveMissions(*missions);
    }
}

void DashboardViewModel::clearError()
{
    setError(std::nullopt);
}

// Puts the last stored rows on screen while the service is still to be asked. Without cached
// accounts the account list is not touched. Two accounts and no transactions count as an answer
// for both parts, whereas an entirely empty cache leaves both answer states as they were.
QCoro::Task<> DashboardViewModel::fillFromCache()
{
    auto reading = LocalCache::recentRows();
    const LocalCache::RecentRows rows = co_await reading;
    if (!rows.accounts.isEmpty()) {
        QList<BankAccount> accounts;
        for (const CachedAccount &row : rows.accounts)
            accounts.append(row.bankAccount());
        setAccounts(accounts);
    }
    QList<Transaction> transactions;
    for (const CachedTransaction &row : rows.transactions)
        transactions.append(row.transaction());
    setRecentTransactions(transactions);
    // The cache holds the last answer of both together; an empty one may be no answer at all.
    if (!rows.accounts.isEmpty() || !rows.transactions.isEmpty())
        setAnswers(AnswerState::received, AnswerState::received);
}

// Collects results in a Snapshot and leaves the lists and the profile of the model alone, so a
// dropped fetch changes nothing in them. QCoro tasks start when called and not when awaited, so
// the requests overlap and the wait is nearer to that of the slowest than to their sum.
QCoro::Task<DashboardViewModel::Snapshot>
DashboardViewModel::fetchSnapshot(Async::CancellationToken token)
{
    const auto self = shared_from_this();
    Snapshot snapshot;
    // Numbers the fetches in the order they start, which apply() compares because they may end in
    // another order.
    snapshot.serial = ++m_fetchSerial;
    setAnswers(afterAsking(m_accountsAnswer), afterAsking(m_transactionsAnswer));
    // Generation and ticket are both taken before a request leaves. Taken after the answers, they
    // would describe the state at landing and could not show that a sign-out or a newer profile
    // came in between.
    snapshot.signOutGeneration = signOutGeneration();
    snapshot.coinTicket = CoinStore::shared()->ticket();

    // Every request leaves now; the answers are taken below in the order their use needs.
    auto accountsRequest = m_client.request<BankingRouter, PaginatedResponse<BankAccount>>(
            BankingRouter::listAccounts(), token);
    auto transactionsRequest = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listTransactions(newestTransactionsAsked, 0), token);
    auto userRequest = m_users.fetchProfile(token);
    auto profileRequest = m_client.request<GamificationRouter, GamificationProfile>(
            GamificationRouter::getProfile(), token);
    auto activeRequest = m_client.request<GamificationRouter, QList<UserChallenge>>(
            GamificationRouter::activeChallenges(), token);
    auto missionRequest = m_client.request<GamificationRouter, std::optional<Mission>>(
            GamificationRouter::getMission(), token);
    auto missionsRequest = m_client.request<GamificationRouter, QList<Mission>>(
            GamificationRouter::getMissions(), token);
    auto questRequest = m_client.request<GamificationRouter, std::optional<CurrentQuest>>(
            GamificationRouter::getCurrentQuest(), token);
    auto recurringRequest = RecurringExpenseStore::shared()->fetch(token);
    auto historyRequest = m_client.request<BankingRouter, NetWorthHistory>(
            BankingRouter::getNetWorthHistory(), token);
    auto joinableRequest = m_client.request<GamificationRouter, QList<ChallengeDefinition>>(
            GamificationRouter::availableChallenges(), token);
    auto onboardingRequest = m_client.request<GamificationRouter, OnboardingSummary>(
            GamificationRouter::onboarding(), token);
    auto connectionsRequest = m_client.request<BankingRouter, PaginatedResponse<BankConnection>>(
            BankingRouter::listConnections(), token);

    // outcomeOf() turns a failed request into an outcome without a value, so one failure does not
    // end the coroutine and the other answers are still collected.
    auto accountsAnswer = Async::outcomeOf(std::move(accountsRequest));
    const auto accounts = co_await accountsAnswer;
    if (accounts)
        snapshot.accounts = accounts->results;

    // QList::first(n) requires n to be no larger than the list, hence the minimum: an answer of
    // three rows gives three, one of ten gives four.
    auto transactionsAnswer = Async::outcomeOf(std::move(transactionsRequest));
    if (const auto page = co_await transactionsAnswer)
        snapshot.transactions
                = page->results.first(std::min(page->results.size(), newestTransactionsKept));

    // The user service publishes the profile itself; the home screen takes nothing from it.
    auto userAnswer = Async::outcomeOf(std::move(userRequest));
    // Awaited all the same, because the check-in further down may not be sent before this read has
    // come back.
    co_await userAnswer;

    auto profileAnswer = Async::outcomeOf(std::move(profileRequest));
    snapshot.profile = (co_await profileAnswer).valueOrNone();

    // No mission or quest is an answer too.
    auto missionAnswer = Async::outcomeOf(std::move(missionRequest));
    snapshot.mission = (co_await missionAnswer).valueOrNone();

    auto missionsAnswer = Async::outcomeOf(std::move(missionsRequest));
    snapshot.activeMissions = (co_await missionsAnswer).valueOrNone();
    // Speaks for the list alone. A failed read of the single mission sets no flag, and apply()
    // then leaves the shown one in place.
    snapshot.missionsFailed = !snapshot.activeMissions;

    auto questAnswer = Async::outcomeOf(std::move(questRequest));
    snapshot.currentQuest = (co_await questAnswer).valueOrNone();

    auto recurringAnswer = Async::outcomeOf(std::move(recurringRequest));
    snapshot.recurring = (co_await recurringAnswer).valueOrNone();

    auto historyAnswer = Async::outcomeOf(std::move(historyRequest));
    snapshot.netWorthHistory = (co_await historyAnswer).valueOrNone();

    auto onboardingAnswer = Async::outcomeOf(std::move(onboardingRequest));
    snapshot.onboarding = (co_await onboardingAnswer).valueOrNone();

    auto connectionsAnswer = Async::outcomeOf(std::move(connectionsRequest));
    if (const auto page = co_await connectionsAnswer)
        snapshot.connections = page->results;
    // Only once the connections are known may the disconnection notice be judged.
    auto evaluating = OffboardedStore::shared()->evaluate(snapshot.connections, token);
    co_await evaluating;

    auto joinableAnswer = Async::outcomeOf(std::move(joinableRequest));
    if (const auto joinable = co_await joinableAnswer)
        snapshot.joinableChallenges = kept(*joinable, isJoinable);
    if (!accounts) {
        // Stores the function and not its text, so the sentence can be worded again after a switch
        // of language. Of all these reads, the accounts' failure is the one that puts an error in
        // the snapshot.
        snapshot.error = LocalizedText(&accountsFailedText);
    }

    auto activeAnswer = Async::outcomeOf(std::move(activeRequest));
    // Taken last because the check-in needs this list. The cancellation test comes straight after
    // it, so a fetch cancelled by then ends before anything is sent.
    const auto answeredActive = co_await activeAnswer;
    // The reads that were cancelled came back as failures, which must not stand for answers.
    if (token.isCancelled()) {
        snapshot.abandoned = true;
        co_return snapshot;
    }
    // An unread list becomes an empty one here, and the flag remembers the difference. The two
    // lists of the snapshot are filled from an actual answer alone, so a failure does not look
    // like a user without challenges.
    const QList<UserChallenge> active = answeredActive.valueOr({});
    snapshot.challengesFailed = !answeredActive;
    // The check-in writes to the service, so it waits until every read has come back, and it is
    // never sent for a user who signed out meanwhile. Once sent, the snapshot carries what it
    // earned whatever happens to the one read left.
    if (isSessionOf(snapshot.signOutGeneration)) {
        auto checkingIn = m_checkIn.runIfDue(active);
        snapshot.checkInCoinsEarned = co_await checkingIn;
    }
    // The profile read above left before the check-in earned its XP and coins: the snapshot
    // carries them, and the level the check-in may have reached.
    if (snapshot.checkInCoinsEarned) {
        // The ticket from the start of the fetch dates from before the check-in, so a new one is
        // taken before the profile is requested a second time.
        snapshot.coinTicket = CoinStore::shared()->ticket();
        auto rereading = m_client.request<GamificationRouter, GamificationProfile>(
                GamificationRouter::getProfile(), token);
        auto reread = Async::outcomeOf(std::move(rereading));
        if (auto profile = co_await reread)
            snapshot.profile = std::move(*profile);
    }
    if (answeredActive) {
        // Splits the active challenges in two and leaves the check-in out of the daily ones, as
        // the fetch sends it by itself. With one daily challenge, a check-in that counts as daily
        // and one longer challenge, each list gets one entry.
        snapshot.activeDailyChallenges = kept(active, [](const UserChallenge &challenge) {
            return isDaily(challenge) && challenge.challengeSlug != DailyCheckIn::challengeSlug;
        });
        snapshot.activeChallenges
                = kept(active, [](const UserChallenge &challenge) { return !isDaily(challenge); });
    }
    co_return snapshot;
}

// Moves a snapshot into the fields without suspending, so the checks at the top and the writes
// below are not separated by a wait. Parts without a value are skipped and keep what they showed.
void DashboardViewModel::apply(const Snapshot &snapshot, bool finishLoading)
{
    const bool current = isSessionOf(snapshot.signOutGeneration);
    // If fetch 5 started after fetch 4 but landed first, m_lastAppliedSerial is 5 and the late
    // snapshot 4 is dropped, since its older data would overwrite newer.
    if (!current || snapshot.abandoned || snapshot.serial < m_lastAppliedSerial) {
        // A first load dropped for a sign-out leaves loading to the reset that followed it, and
        // to the next user's first load; one a refresh superseded ends here.
        if (finishLoading && snapshot.signOutGeneration == m_loadGeneration)
            setIsLoading(false);
        return;
    }
    m_lastAppliedSerial = snapshot.serial;

    // Each setter below emits its own signal while the model is half updated. The flag marks that
    // stretch, and it is lowered before landed() says that the whole snapshot is in place.
    m_isLanding = true;
    // Set even when the snapshot has no error, which clears the one left by an earlier failure.
    setError(snapshot.error);
    // Before the lists, so that those watching them know whether an emptied one was read.
    setReadFailures(snapshot.missionsFailed, snapshot.challengesFailed);
    if (snapshot.profile)
        takeProfile(*snapshot.profile, snapshot.coinTicket);
    // A part that could not be read keeps what it showed, under the error the accounts' failure
    // or the section's own note gives.
    if (snapshot.mission)
        setMission(*snapshot.mission);
    if (snapshot.activeMissions)
        setActiveMissions(*snapshot.activeMissions);
    if (snapshot.currentQuest)
        setCurrentQuest(*snapshot.currentQuest);
    if (snapshot.recurring)
        RecurringExpenseStore::shared()->apply(*snapshot.recurring);
    if (snapshot.netWorthHistory)
        setNetWorthHistory(snapshot.netWorthHistory);
    if (snapshot.onboarding)
        setOnboarding(snapshot.onboarding);
    // An answer without connections lowers the flag, since any_of over an empty list is false. A
    // failed read leaves it as it was.
    if (snapshot.connections) {
        setIsAwaitingFirstData(std::any_of(
                snapshot.connections->cbegin(), snapshot.connections->cend(),
                [](const BankConnection &connection) { return connection.awaitingFirstData; }));
    }
    if (snapshot.joinableChallenges)
        setJoinableChallenges(*snapshot.joinableChallenges);
    if (snapshot.accounts)
        setAccounts(*snapshot.accounts);
    if (snapshot.transactions)
        setRecentTransactions(*snapshot.transactions);
    // Follows the two lists, so that a handler of answersChanged finds the rows that the new
    // states speak of.
    setAnswers(afterAttempt(m_accountsAnswer, snapshot.accounts.has_value()),
               afterAttempt(m_transactionsAnswer, snapshot.transactions.has_value()));
    // The balances are what was synced: a refresh that could not read them updated nothing.
    if (snapshot.accounts)
        setLastSynced(DayClock::shared()->now().toUTC());
    if (snapshot.checkInCoinsEarned)
        celebrateCheckIn(*snapshot.checkInCoinsEarned);
    if (snapshot.activeDailyChallenges) {
        setActiveDailyChallenges(*snapshot.activeDailyChallenges);
        // Raised here and lowered only by reset(), so a daily list that has since become empty can
        // be told from one that had no entry all session.
        if (!snapshot.activeDailyChallenges->isEmpty())
            setDailyChallengesExisted(true);
    }
    if (snapshot.activeChallenges)
        setActiveChallenges(*snapshot.activeChallenges);
    // Lowered once the data is in, because isWaitingForFirstTransactions() answers false while
    // loading and would otherwise be judged on the old lists.
    if (finishLoading)
        setIsLoading(false);
    m_isLanding = false;
    Q_EMIT landed();

    WidgetCenter::shared()->reloadAllTimelines();
    // Written when both parts were read, because fillFromCache() takes the stored rows as one
    // answer to both. Storing one part with the other missing would break that.
    if (snapshot.accounts && snapshot.transactions)
        LocalCache::replaceAll(*snapshot.accounts, *snapshot.transactions);
}

// The amount is set before the confetti, so that whoever reacts to the confetti's signal reads the
// new number.
void DashboardViewModel::celebrateCheckIn(qint64 coinsEarned)
{
    setCheckInCoinsEarned(coinsEarned);
    setShowCheckInConfetti(true);
}

void DashboardViewModel::takeProfile(const GamificationProfile &profile, CoinStore::Ticket ticket)
{
    // The profile passes through the store first, and what the store then holds is followed; the
    // fallback to the given profile covers a store that holds none.
    const auto store = CoinStore::shared();
    store->applyProfile(profile, ticket);
    // The store may hold a newer one, read after this one's request left.
    followProfile(store->profile().value_or(profile));
}

void DashboardViewModel::followProfile(const GamificationProfile &profile)
{
    // The first profile of a session is no rise: a streak reached elsewhere is not celebrated.
    const bool reachesMilestone
            = std::find(streakMilestones.cbegin(), streakMilestones.cend(), profile.streakDays)
            != streakMilestones.cend();
    // Has to run before the new profile replaces m_profile, which still holds the earlier streak.
    // Going from 29 to 30 days sets the milestone; reading 30 again does not, as the streak has
    // not grown.
    if (m_profile && reachesMilestone && m_profile->streakDays < profile.streakDays)
        setStreakMilestone(profile.streakDays);
    setGamificationProfile(profile);
}

// The slug is taken by value because a coroutine keeps its parameters in its own frame, whereas a
// reference could dangle once the caller has gone on. A failed request changes nothing here and
// sets no error.
QCoro::Task<> DashboardViewModel::completeDailyChallenge(QString slug)
{
    const auto self = shared_from_this();
    const qint64 generation = signOutGeneration();
    auto completing = m_client.request<GamificationRouter, UserChallenge>(
            GamificationRouter::completeChallenge(slug), Async::CancellationToken::never());
    auto answering = Async::outcomeOf(std::move(completing));
    const auto answer = co_await answering;
    if (answer && isSessionOf(generation))
        takeCompletedDailyChallenge(*answer);
}

// The coin refresh at the end is started and not awaited, so this may return before the new
// balance has been read.
void DashboardViewModel::takeCompletedDailyChallenge(const UserChallenge &challenge)
{
    replaceDailyChallenge(challenge);
    if (challenge.challengeSlug == DailyCheckIn::challengeSlug)
        celebrateCheckIn(challenge.coinReward);
    // What the challenge earned is the service's to work out (a boost doubles it).
    auto refreshing = CoinStore::shared()->refresh();
}

void DashboardViewModel::replaceDailyChallenge(const UserChallenge &challenge)
{
    // The non-const begin() detaches the implicitly shared QList, so writing through the iterator
    // does not alter copies handed out earlier. A challenge that is not in the list is ignored,
    // without a signal.
    const auto match = std::find_if(
            m_activeDailyChallenges.begin(), m_activeDailyChallenges.end(),
            [&challenge](const UserChallenge &daily) { return daily.id == challenge.id; });
    if (match == m_activeDailyChallenges.end())
        return;
    *match = challenge;
    Q_EMIT activeDailyChallengesChanged();
}

void DashboardViewModel::applyTransactionUpdate(const Transaction &transaction)
{
    // Changes the list in place and not through its setter, so the signal is emitted by hand. The
    // cache is told as well, so that the next start from it shows the same category.
    replaceTransaction(m_recentTransactions, transaction);
    Q_EMIT recentTransactionsChanged();
    LocalCache::updateCategory(transaction);
}

QCoro::Task<> DashboardViewModel::enrollInChallenge(QString slug)
{
    const auto self = shared_from_this();
    const qint64 generation = signOutGeneration();
    // Copied before the request, because a refresh landing during the wait may replace the list
    // and the entry is removed from it further down. For a slug that is not listed there is no
    // copy, and the enrolled challenge ends up empty.
    const auto listed = std::find_if(
            m_joinableChallenges.cbegin(), m_joinableChallenges.cend(),
            [&slug](const ChallengeDefinition &challenge) { return challenge.id == slug; });
    const std::optional<ChallengeDefinition> joined
            = listed != m_joinableChallenges.cend() ? std::optional(*listed) : std::nullopt;
    setEnrollingSlug(slug);

    auto enrolling = m_client.request<GamificationRouter, UserChallenge>(
            GamificationRouter::enrollChallenge(slug), Async::CancellationToken::never());
    auto answering = Async::outcomeOf(std::move(enrolling));
    const auto enrolment = co_await answering;
    // Another enrolment may have started meanwhile: its button stays busy until it ends.
    if (m_enrollingSlug == slug)
        setEnrollingSlug(std::nullopt);
    // The busy state above is cleared on failure too; from here on the lists change only for an
    // accepted enrolment in the same session.
    if (!enrolment || !isSessionOf(generation))
        co_return;

    setJoinableChallenges(kept(m_joinableChallenges,
                               [&slug](const ChallengeDefinition &c) { return c.id != slug; }));
    // A refresh during the wait may already have brought this enrolment. Removing its id before
    // appending keeps it from being listed twice.
    QList<UserChallenge> active = kept(m_activeChallenges, [&enrolment](const UserChallenge &c) {
        return c.id != enrolment->id;
    });
    active.append(*enrolment);
    setActiveChallenges(active);
    setEnrolledChallenge(joined);
}

// Sums the active accounts, with liabilities negated. A checking account of 1000, a credit card of
// 250, an inactive account of 500 and an active one with an unreadable balance give a total of 750
// and an unavailable count of 1.
DashboardViewModel::AccountNetWorth
DashboardViewModel::accountNetWorth(const QList<BankAccount> &accounts)
{
    AccountNetWorth worth;
    for (const BankAccount &account : accounts) {
        if (!account.isActive)
            continue;
        const std::optional<Decimal> balance = WireMoney::read(account.balance);
        if (!balance) {
            ++worth.unavailableCount;
            continue;
        }
        try {
            worth.total += isLiability(account.accountType) ? -*balance : *balance;
        } catch (const DecimalOverflow &) {
            // No real balance comes near: one a malformed answer sent is left out as unreadable.
            ++worth.unavailableCount;
        }
    }
    return worth;
}

// Recomputed from the current accounts at each call, and absent when every active balance could be
// used. Inactive accounts are passed over before their balance is read, so they are not in the
// count.
std::optional<QString> DashboardViewModel::unavailableBalancesNote() const
{
    const qint64 count = accountNetWorth(m_accounts).unavailableCount;
    if (count == 0)
        return std::nullopt;
    return AppLanguage::localizedPlural("Leaves out %n accounts whose balances are unavailable",
                                        count);
}

bool DashboardViewModel::isWaitingForFirstTransactions() const
{
    const bool anyActive = std::any_of(m_accounts.cbegin(), m_accounts.cend(),
                                       [](const BankAccount &account) { return account.isActive; });
    // One point shows no movement, so at least two are needed along with a change other than zero.
    // Two points with a change of 25 mean that there has been activity, even though no transaction
    // is listed.
    const bool historyShowsChange = m_netWorthHistory && m_netWorthHistory->data.size() >= 2
            && m_netWorthHistory->changeAmount != 0;
    // The answer state matters because an empty list alone may just mean that nothing has been
    // read yet.
    return !m_isLoading && anyActive && m_transactionsAnswer == AnswerState::received
            && m_recentTransactions.isEmpty() && !historyShowsChange;
}

QString DashboardViewModel::accountsFailedText()
{
    return AppLanguage::localized("Couldn't refresh your accounts. %1").arg(retryHint());
}

QString DashboardViewModel::syncingNotice()
{
    return AppLanguage::localized(
            "Still syncing with your bank. We'll let you know when it's done.");
}

QString DashboardViewModel::awaitingTransactionsNotice()
{
    return AppLanguage::localized("Your bank is connected. Waiting for your first transactions.");
}

// Both halves are needed. If one user signs out and another signs in, a token is stored again, but
// a request begun in generation 2 no longer matches generation 3. The token test refuses answers
// that arrive while nobody is signed in.
bool DashboardViewModel::isSessionOf(qint64 generation) const
{
    return generation == signOutGeneration() && m_hasStoredAccessToken();
}

qint64 DashboardViewModel::signOutGeneration() const
{
    return UserStore::shared()->signOutGeneration();
}

// Returns the model to its state before a first load. The fetch serials are not reset: they keep
// rising, so a fetch begun for the earlier user still has a lower number than those that follow.
void DashboardViewModel::reset()
{
    // Comes first, so that the reads are cancelled before the fields they would fill are emptied.
    stopReading();
    setAccounts({});
    setRecentTransactions({});
    setActiveDailyChallenges({});
    setActiveChallenges({});
    setJoinableChallenges({});
    setActiveMissions({});
    setGamificationProfile(std::nullopt);
    setMission(std::nullopt);
    setCurrentQuest(std::nullopt);
    setNetWorthHistory(std::nullopt);
    setOnboarding(std::nullopt);
    setEnrolledChallenge(std::nullopt);
    setAnswers(AnswerState::waiting, AnswerState::waiting);
    setReadFailures(false, false);
    setHasLoaded(false);
    setIsLoading(false);
    setIsRefreshing(false);
    setError(std::nullopt);
    setLastSynced(std::nullopt);
    setIsAwaitingFirstData(false);
    setDailyChallengesExisted(false);
    setShowCheckInConfetti(false);
    setCheckInCoinsEarned(0);
    setShowLevelUp(false);
    setStreakMilestone(std::nullopt);
    setEnrollingSlug(std::nullopt);
}

// Takes both states together, so that one signal covers both and no handler sees one new and one
// old. The derived values follow because isWaitingForFirstTransactions() reads the transactions'
// state.
void DashboardViewModel::setAnswers(AnswerState accounts, AnswerState transactions)
{
    if (m_accountsAnswer == accounts && m_transactionsAnswer == transactions)
        return;
    m_accountsAnswer = accounts;
    m_transactionsAnswer = transactions;
    Q_EMIT answersChanged();
    Q_EMIT derivedValuesChanged();
}

// Leaves derivedValuesChanged out, as neither the waiting notice nor the balances note looks at
// these flags.
void DashboardViewModel::setReadFailures(bool missions, bool challenges)
{
    if (m_missionsFailed == missions && m_challengesFailed == challenges)
        return;
    m_missionsFailed = missions;
    m_challengesFailed = challenges;
    Q_EMIT answersChanged();
}

// Emits even for an equal list, unlike setRecentTransactions(), which compares first. Both also
// announce the derived values, since the waiting notice reads both lists and the balances note
// reads the accounts.
void DashboardViewModel::setAccounts(const QList<BankAccount> &accounts)
{
    m_accounts = accounts;
    Q_EMIT accountsChanged();
    Q_EMIT derivedValuesChanged();
}

void DashboardViewModel::setRecentTransactions(const QList<Transaction> &transactions)
{
    if (m_recentTransactions == transactions)
        return;
    m_recentTransactions = transactions;
    Q_EMIT recentTransactionsChanged();
    Q_EMIT derivedValuesChanged();
}

void DashboardViewModel::setActiveDailyChallenges(const QList<UserChallenge> &challenges)
{
    m_activeDailyChallenges = challenges;
    Q_EMIT activeDailyChallengesChanged();
}

void DashboardViewModel::setActiveChallenges(const QList<UserChallenge> &challenges)
{
    m_activeChallenges = challenges;
    Q_EMIT activeChallengesChanged();
}

void DashboardViewModel::setJoinableChallenges(const QList<ChallengeDefinition> &challenges)
{
    m_joinableChallenges = challenges;
    Q_EMIT joinableChallengesChanged();
}

void DashboardViewModel::setActiveMissions(const QList<Mission> &missions)
{
    m_activeMissions = missions;
    Q_EMIT activeMissionsChanged();
}

void DashboardViewModel::setGamificationProfile(const std::optional<GamificationProfile> &profile)
{
    m_profile = profile;
    Q_EMIT gamificationProfileChanged();
}

void DashboardViewModel::setMission(const std::optional<Mission> &mission)
{
    m_mission = mission;
    Q_EMIT missionChanged();
}

void DashboardViewModel::setCurrentQuest(const std::optional<CurrentQuest> &quest)
{
    m_currentQuest = quest;
    Q_EMIT currentQuestChanged();
}

// The history counts as a sign of activity in isWaitingForFirstTransactions(), so the derived
// values are announced with it.
void DashboardViewModel::setNetWorthHistory(const std::optional<NetWorthHistory> &history)
{
    m_netWorthHistory = history;
    Q_EMIT netWorthHistoryChanged();
    Q_EMIT derivedValuesChanged();
}

void DashboardViewModel::setOnboarding(const std::optional<OnboardingSummary> &onboarding)
{
    m_onboarding = onboarding;
    Q_EMIT onboardingChanged();
}

void DashboardViewModel::setEnrolledChallenge(const std::optional<ChallengeDefinition> &challenge)
{
    m_enrolledChallenge = challenge;
    Q_EMIT enrolledChallengeChanged();
}

// The setter emits without comparing, so the test here keeps a repeated dismissal from sending a
// signal.
void DashboardViewModel::clearEnrolledChallenge()
{
    if (m_enrolledChallenge)
        setEnrolledChallenge(std::nullopt);
}

void DashboardViewModel::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

// The waiting notice is held back while loading, so its answer can change with this flag alone.
void DashboardViewModel::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
    Q_EMIT derivedValuesChanged();
}

void DashboardViewModel::setIsRefreshing(bool refreshing)
{
    if (m_isRefreshing == refreshing)
        return;
    m_isRefreshing = refreshing;
    Q_EMIT isRefreshingChanged();
}

void DashboardViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void DashboardViewModel::setLastSynced(const std::optional<QDateTime> &moment)
{
    if (m_lastSynced == moment)
        return;
    m_lastSynced = moment;
    Q_EMIT lastSyncedChanged();
}

void DashboardViewModel::setIsAwaitingFirstData(bool awaiting)
{
    if (m_isAwaitingFirstData == awaiting)
        return;
    m_isAwaitingFirstData = awaiting;
    Q_EMIT isAwaitingFirstDataChanged();
}

void DashboardViewModel::setDailyChallengesExisted(bool existed)
{
    if (m_dailyChallengesExisted == existed)
        return;
    m_dailyChallengesExisted = existed;
    Q_EMIT dailyChallengesExistedChanged();
}

void DashboardViewModel::setShowCheckInConfetti(bool show)
{
    if (m_showCheckInConfetti == show)
        return;
    m_showCheckInConfetti = show;
    Q_EMIT showCheckInConfettiChanged();
}

void DashboardViewModel::setCheckInCoinsEarned(qint64 coins)
{
    if (m_checkInCoinsEarned == coins)
        return;
    m_checkInCoinsEarned = coins;
    Q_EMIT checkInCoinsEarnedChanged();
}

void DashboardViewModel::setShowLevelUp(bool show)
{
    if (m_showLevelUp == show)
        return;
    m_showLevelUp = show;
    // The store is told when a shown level-up is dismissed, not when the flag was already down.
    // The field has changed by then, so a call from the store to hide it again would return at the
    // comparison above.
    if (!show)
        CoinStore::shared()->levelUpCelebrated();
    Q_EMIT showLevelUpChanged();
}

void DashboardViewModel::clearStreakMilestone()
{
    setStreakMilestone(std::nullopt);
}

// An equal value sends no signal, so a milestone still on show is not announced twice; once
// cleared, the same number of days can be announced again.
void DashboardViewModel::setStreakMilestone(const std::optional<qint64> &days)
{
    if (m_streakMilestone == days)
        return;
    m_streakMilestone = days;
    Q_EMIT streakMilestoneChanged();
}

void DashboardViewModel::setEnrollingSlug(const std::optional<QString> &slug)
{
    if (m_enrollingSlug == slug)
        return;
    m_enrollingSlug = slug;
    Q_EMIT enrollingSlugChanged();
}
