/*
 * Runs the sheet of one daily mission from loading its content to handing over the completed
 * challenge. The constructor fixes the content from the challenge, appear() loads what that
 * content needs, and finish() or chooseOption() sends the user's part to the service. Success is
 * told by completed and then closeRequested. Reads of the trivia question and of the mission's
 * texts have tokens of their own, apart from those of the other work. After a wait, a coroutine
 * checks its token before it touches members again, as the model may have gone meanwhile.
 */
#include "ViewModels/Challenges/DailyChallengeViewModel.h"

#include "Models/ChallengeCardPresentation.h"
#include "Models/ServerDate.h"
#include "Networking/APIError.h"
#include "Platform/Outcome.h"
#include "Services/BankingService.h"
#include "Services/CurrencyStore.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Gamification/ChallengeTransactionsViewModel.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <utility>

namespace {

DailyChallengeViewModel::Content contentFor(ChallengeSheetKind sheet)
{
    // No default case, so that a compiler can warn when a new kind of sheet is not handled here.
    switch (sheet) {
    case ChallengeSheetKind::claim:
        return DailyChallengeViewModel::Claim;
    case ChallengeSheetKind::spendingCheck:
        return DailyChallengeViewModel::SpendingCheck;
    case ChallengeSheetKind::ratePurchase:
        return DailyChallengeViewModel::RatePurchase;
    case ChallengeSheetKind::reviewTransactions:
        return DailyChallengeViewModel::ReviewTransactions;
    case ChallengeSheetKind::trivia:
        return DailyChallengeViewModel::Trivia;
    case ChallengeSheetKind::notTappable:
        break;
    }
    return DailyChallengeViewModel::NotTappable;
}

QString loadFailedText()
{
    return AppLanguage::localized("Could not load this challenge. %1").arg(retryHint());
}

} // namespace

DailyChallengeViewModel::DailyChallengeViewModel(UserChallenge challenge, QObject *parent)
    : DailyChallengeViewModel(std::move(challenge),
                              ScreenWiring<DailyChallengeViewModel>::dependencies(), parent)
{ }

// The name and description are read from m_challenge, since the parameter has been moved from by
// then; m_challenge must therefore stay declared before them. They are separate copies because
// rereadTexts() replaces them while the challenge stays as it was opened.
DailyChallengeViewModel::DailyChallengeViewModel(UserChallenge challenge, Dependencies dependencies,
                                                 QObject *parent)
    : QObject(parent)
    , m_challenge(std::move(challenge))
    , m_dependencies(std::move(dependencies))
    , m_name(m_challenge.challengeName)
    , m_description(m_challenge.challengeDescription)
    , m_state([this] { load(); })
{
    keptByCpp(&m_topCategories);
    const ChallengeCardPresentation presentation = ChallengeCardPresentation::resolve(
            m_challenge.challengeSlug, m_challenge.challengeType, m_challenge.icon,
            m_challenge.actionLabel, m_challenge.interaction, m_challenge.destination);
    m_content = contentFor(presentation.sheet);
    m_cardIcon = presentation.cardIcon;
    // The purchase's fallback title is a word of the chosen language.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DailyChallengeViewModel::transactionsChanged);
    m_textReads.askAgainAtASwitch();
}

DailyChallengeViewModel::~DailyChallengeViewModel() = default;

bool DailyChallengeViewModel::hasPurchase() const
{
    // This and the purchase getters below search the list anew at each call, so no stored purchase
    // can fall out of step with m_transactions.
    return DailyChallengeContent::purchase(m_transactions).has_value();
}

QString DailyChallengeViewModel::purchaseTitle() const
{
    const auto purchase = DailyChallengeContent::purchase(m_transactions);
    return purchase ? DailyChallengeContent::purchaseTitle(*purchase) : QString();
}

QString DailyChallengeViewModel::purchaseAmount() const
{
    const auto purchase = DailyChallengeContent::purchase(m_transactions);
    if (!purchase)
        return {};
    // An amount that does not read is shown as 0 in the display currency.
    return CurrencyFormatting::formatCurrency(purchase->amountCountingUnreadableAsZero(),
                                              CurrencyStore::shared()->displayCurrency());
}

QString DailyChallengeViewModel::purchaseDate() const
{
    const auto purchase = DailyChallengeContent::purchase(m_transactions);
    return purchase ? formatServerDate(purchase->transactionDate) : QString();
}

QString DailyChallengeViewModel::question() const
{
    return m_triviaQuestion ? m_triviaQuestion->question : QString();
}

QString DailyChallengeViewModel::questionCategory() const
{
    return m_triviaQuestion ? DailyChallengeContent::triviaCategoryLabel(m_triviaQuestion->category)
                            : QString();
}

QStringList DailyChallengeViewModel::options() const
{
    return m_triviaQuestion ? m_triviaQuestion->options : QStringList();
}

double DailyChallengeViewModel::coinsEarned() const
{
    // -1 means there is no figure to show: the answer is not correct, or the service named no
    // coins. A correct answer worth 0 coins gives 0, so the two cases stay apart. resultCorrect()
    // must come first, as the result is read right after it.
    if (!resultCorrect() || !m_triviaResult->coinsEarned)
        return -1;
    return double(*m_triviaResult->coinsEarned);
}

QCoro::Task<> DailyChallengeViewModel::load()
{
    setLoading(true);
    m_state.setAsking();
    const Async::CancellationToken token = m_work.token();
    // Contents with nothing to fetch keep this true and reach the answered state without a
    // request.
    bool answered = true;
    switch (m_content) {
    case SpendingCheck:
    case RatePurchase: {
        const auto reading = m_content == RatePurchase
                ? ChallengeTransactionsViewModel::Reading::purchases
                : ChallengeTransactionsViewModel::Reading::spending;
        // The outcome holds either the page or the failure, so a failed read does not throw here.
        auto fetching = Async::outcomeOf(ChallengeTransactionsViewModel::fetch(
                m_dependencies.banking, reading, transactionLimit, token));
        auto page = co_await fetching;
        if (token.isCancelled())
            co_return;
        // After a failure the transactions of an earlier load stay in place, and only the state
        // tells of it.
        if (page)
            setTransactions(std::move(page->results));
        answered = page.hasValue();
        break;
    }
    case Trivia: {
        const Async::CancellationToken questionRead = m_questionReads.token();
        std::optional<TriviaQuestion> question;
        // Exceptions are caught here instead of being turned into an outcome, because one kind of
        // error counts as an answer: notFound leaves the question empty but answered true.
        try {
            auto fetching = m_dependencies.gamification->fetchTriviaToday(questionRead);
            question = co_await fetching;
        } catch (const APIError &error) {
            // The service holds no question for today: an answer, which the content tells.
            answered = error.kind() == APIError::Kind::notFound;
        } catch (const std::exception &) {
            answered = false;
        }
        // Returning without setLoading(false) leaves m_isLoading set, and that is how
        // askQuestionAgain() knows that a load was cut short and must start again.
        if (questionRead.isCancelled())
            co_return;
        // This runs after a failure too, when the question is empty, so one from an earlier load
        // is cleared.
        m_triviaQuestion = std::move(question);
        Q_EMIT triviaQuestionChanged();
        break;
    }
    case Claim:
    case ReviewTransactions:
    case NotTappable:
        break;
    }
    setLoading(false);
    // Each content tells an answer with nothing in it its own way.
    if (answered)
        m_state.setAnswered(false);
    else
        m_state.setFailed(LocalizedText(&loadFailedText));
}

void DailyChallengeViewModel::askQuestionAgain()
{
    // A question answered, or being answered, stands with its answer.
    if (m_triviaResult || m_isSubmitting)
        return;
    // The load the switch cancelled starts again. With no question shown (none today, or a failed
    // read, told in the application's words) there is nothing of the service's to word anew.
    if (m_isLoading) {
        // m_isLoading is still true, so the new load sends no isLoadingChanged and the sheet sees
        // one unbroken load.
        auto loading = load();
        return;
    }
    if (!m_triviaQuestion)
        return;
    auto rereading = rereadQuestion();
}

QCoro::Task<> DailyChallengeViewModel::rereadQuestion()
{
    // Neither the loading flag nor m_state is touched, so the question stays on show while its new
    // wording is read.
    const Async::CancellationToken token = m_questionReads.token();
    auto fetching = Async::outcomeOf(m_dependencies.gamification->fetchTriviaToday(token));
    auto question = co_await fetching;
    // A failure keeps the question shown, which can be answered all the same; so does an answer
    // sent meanwhile, whose result goes with the question it answered.
    if (token.isCancelled() || !question || m_triviaResult || m_isSubmitting)
        co_return;
    m_triviaQuestion = std::move(*question);
    Q_EMIT triviaQuestionChanged();
}

QCoro::Task<> DailyChallengeViewModel::rereadTexts()
{
    const Async::CancellationToken token = m_textReads.token();
    auto fetching = Async::outcomeOf(m_dependencies.gamification->fetchActiveChallenges(token));
    auto joined = co_await fetching;
    if (token.isCancelled() || !joined)
        co_return;
    // The mission is found by id among the active challenges. If it is no longer there, the texts
    // shown are kept.
    const auto challenge = std::ranges::find(*joined, m_challenge.id, &UserChallenge::id);
    if (challenge == joined->end())
        co_return;
    // Only the shown texts change. m_challenge keeps the slug that finishing() completes.
    m_name = challenge->challengeName;
    m_description = challenge->challengeDescription;
    Q_EMIT textsChanged();
}

// The slug is taken by value because a reference could dangle once the coroutine has suspended. A
// failure is passed on to the caller, after the buttons have been freed.
QCoro::Task<UserChallenge> DailyChallengeViewModel::complete(QString slug)
{
    setSubmitting(true);
    const Async::CancellationToken token = m_work.token();
    std::optional<UserChallenge> completed;
    std::exception_ptr failure;
    try {
        completed = co_await m_dependencies.gamification->completeChallenge(slug, token);
    } catch (...) {
        // The failure is kept so that success and failure both pass through the cleanup below
        // before it is thrown again.
        failure = std::current_exception();
    }
    // Once cancelled, the model may be gone, so from here on only locals are used.
    if (!token.isCancelled())
        setSubmitting(false);
    if (failure)
        std::rethrow_exception(failure);
    // With no failure held, the call above has returned and completed has a value.
    co_return std::move(*completed);
}

QCoro::Task<std::optional<TriviaResult>> DailyChallengeViewModel::answerTrivia(QString questionId,
                                                                               int answerIndex)
{
    // Set before the first wait, so that chooseOption() turns away a second tap while the answer
    // is under way.
    setSubmitting(true);
    const Async::CancellationToken token = m_work.token();
    auto answering = Async::outcomeOf(
            m_dependencies.gamification->answerTrivia(questionId, answerIndex, token));
    auto result = (co_await answering).valueOrNone();
    if (token.isCancelled())
        co_return result;
    // A failed request stores none, which lets the user choose an option again.
    m_triviaResult = result;
    Q_EMIT triviaResultChanged();
    // Cleared only after the result is stored. The other order would leave a moment in which
    // neither value blocks chooseOption(), and a listener could send a second answer.
    setSubmitting(false);
    co_return result;
}

void DailyChallengeViewModel::appear()
{
    auto loading = load();
}

void DailyChallengeViewModel::showIn(QObject *sheet)
{
    m_lifetime.showIn(sheet);
}

void DailyChallengeViewModel::release()
{
    m_lifetime.release(this);
}

void DailyChallengeViewModel::finish()
{
    auto running = finishing();
}

void DailyChallengeViewModel::chooseOption(int index)
{
    // Checked here, before any request starts, so that a second tap cannot send a second answer.
    if (m_triviaResult || m_isSubmitting)
        return;
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        Q_EMIT selectedIndexChanged();
    }
    // Without a question the choice is marked but nothing is sent.
    if (!m_triviaQuestion)
        return;
    // The id is handed over as it is now, so the answer belongs to the question that was on show
    // when the user tapped.
    auto running = answering(m_triviaQuestion->id, index);
}

QCoro::Task<> DailyChallengeViewModel::finishing()
{
    // The token is taken before the wait, since afterwards m_work may no longer exist to ask.
    const Async::CancellationToken token = m_work.token();
    std::optional<UserChallenge> completed;
    try {
        completed = co_await complete(m_challenge.challengeSlug);
    } catch (...) {
        // The sheet stays open with its buttons enabled again: the user may try once more.
    }
    // After a failure there is no challenge to hand over, so neither signal is sent.
    if (completed && !token.isCancelled())
        handOver(*completed);
}

QCoro::Task<> DailyChallengeViewModel::answering(QString questionId, int answerIndex)
{
    const Async::CancellationToken token = m_work.token();
    co_await answerTrivia(std::move(questionId), answerIndex);
    // A wrong answer ends here: the sheet stays open with the result, which also blocks another
    // choice. A failed request ends here too, but leaves the options free.
    if (token.isCancelled() || !resultCorrect())
        co_return;
    // When the service sends the completed challenge along with a correct answer, that one is
    // handed over as it is. Otherwise finish() sends a completion of its own, whose failure leaves
    // the sheet open.
    if (m_triviaResult->challenge)
        handOver(*m_triviaResult->challenge);
    else
        finish();
}

void DailyChallengeViewModel::handOver(const UserChallenge &challenge)
{
    // The completion is told before the close, as closing leads the owner to let go of this model.
    Q_EMIT completed(challenge);
    Q_EMIT closeRequested();
}

void DailyChallengeViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void DailyChallengeViewModel::setSubmitting(bool submitting)
{
    if (submitting == m_isSubmitting)
        return;
    m_isSubmitting = submitting;
    Q_EMIT isSubmittingChanged();
}

void DailyChallengeViewModel::setTransactions(QList<Transaction> transactions)
{
    // Showing the sheet again with the same transactions rebuilds nothing and sends no signal.
    if (transactions == m_transactions)
        return;
    m_transactions = std::move(transactions);
    // The sums are replaced before the signal, so a listener that reads both finds them in step.
    m_topCategories.replace(DailyChallengeContent::topCategories(
            m_transactions, CurrencyStore::shared()->displayCurrency()));
    Q_EMIT transactionsChanged();
}
