// One daily challenge as its sheet runs it: what the sheet shows for the challenge's kind, the
// transactions or the trivia question that content needs, the completion at the service and the
// answer to the question.
//
// The sheet ends the challenge only through finish() or a right answer: a completion that
// succeeds hands the challenge the service returned to `completed` first and then asks the sheet
// to close; a failed one keeps the sheet open and enables its buttons again. A right answer that
// carries the updated challenge hands that over without a completion request.
//
// Main thread only; bound to its sheet: destroying the model stops its requests, which then
// change nothing. Whoever made the model lets go of it with release(), never by deleting it
// (SheetLifetime.h): it goes once the sheet that shows it has gone. The requests
// themselves neither refuse nor cancel one another; the trivia choice is refused while an answer
// is on its way or after one came.
//
// The service words today's question in the language asked for: a switch of language asks for
// it again, in place of a read still on its way, while a question shows and no answer is on its
// way or has come; the question shown stays until the new one comes, and stays when that read
// fails. The challenge's own name and description, handed over by the screen that opened the
// sheet, are the service's words too: a switch asks for the joined challenges again and takes this
// one's texts from the answer, keeping those shown until it comes, and when it fails or no longer
// lists the challenge.
//
// Notifications: isLoading, isSubmitting, the transactions and the chosen option only on a real
// change; the trivia question and result on every assignment.
#pragma once

#include "Models/TriviaQuestion.h"
#include "Models/TriviaResult.h"
#include "Models/UserChallenge.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Challenges/DailyChallengeContent.h"
#include "ViewModels/Components/LanguageReask.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/SheetLifetime.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class GamificationService;
class FilteredTransactionsServicing;

class DailyChallengeViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Content content READ content CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY textsChanged)
    Q_PROPERTY(QString challengeDescription READ challengeDescription NOTIFY textsChanged)
    Q_PROPERTY(QString cardIcon READ cardIcon CONSTANT)
    Q_PROPERTY(double coinReward READ coinReward CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // What the content needs: Failed with "Try again" when the transactions or today's question
    // could not be read, so a failure never reads as no spending, no purchase or no question.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isSubmittingChanged)
    Q_PROPERTY(KeyedListModelBase *topCategories READ topCategories CONSTANT)
    Q_PROPERTY(bool hasPurchase READ hasPurchase NOTIFY transactionsChanged)
    Q_PROPERTY(QString purchaseTitle READ purchaseTitle NOTIFY transactionsChanged)
    Q_PROPERTY(QString purchaseAmount READ purchaseAmount NOTIFY transactionsChanged)
    // The day and month in the chosen language (formatServerDate()): "Dec 24".
    Q_PROPERTY(QString purchaseDate READ purchaseDate NOTIFY transactionsChanged)
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY triviaQuestionChanged)
    Q_PROPERTY(QString question READ question NOTIFY triviaQuestionChanged)
    Q_PROPERTY(QString questionCategory READ questionCategory NOTIFY triviaQuestionChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY triviaQuestionChanged)
    // -1 until an option is chosen.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY triviaResultChanged)
    Q_PROPERTY(bool resultCorrect READ resultCorrect NOTIFY triviaResultChanged)
    // -1 when a right answer earned no stated coins, and for a wrong one.
    Q_PROPERTY(double coinsEarned READ coinsEarned NOTIFY triviaResultChanged)

public:
    enum Content { Claim, SpendingCheck, RatePurchase, ReviewTransactions, Trivia, NotTappable };
    Q_ENUM(Content)

    // The first page of transactions the spending check reads, and of purchases the rating does.
    static constexpr int transactionLimit = 10;

    struct Dependencies
    {
        std::shared_ptr<GamificationService> gamification;
        std::shared_ptr<FilteredTransactionsServicing> banking;
    };

    // Over its installed wiring.
    explicit DailyChallengeViewModel(UserChallenge challenge, QObject *parent = nullptr);
    DailyChallengeViewModel(UserChallenge challenge, Dependencies dependencies,
                            QObject *parent = nullptr);
    ~DailyChallengeViewModel() override;

    const UserChallenge &challenge() const { return m_challenge; }
    Content content() const { return m_content; }
    QString name() const { return m_name; }
    QString challengeDescription() const { return m_description; }
    QString cardIcon() const { return m_cardIcon; }
    double coinReward() const { return double(m_challenge.coinReward); }
    bool isLoading() const { return m_isLoading; }
    ScreenState *state() { return &m_state; }
    bool isSubmitting() const { return m_isSubmitting; }
    KeyedListModelBase *topCategories() { return &m_topCategories; }
    const QList<Transaction> &transactions() const { return m_transactions; }
    bool hasPurchase() const;
    QString purchaseTitle() const;
    QString purchaseAmount() const;
    QString purchaseDate() const;
    const std::optional<TriviaQuestion> &triviaQuestion() const { return m_triviaQuestion; }
    bool hasQuestion() const { return m_triviaQuestion.has_value(); }
    QString question() const;
    QString questionCategory() const;
    QStringList options() const;
    int selectedIndex() const { return m_selectedIndex; }
    const std::optional<TriviaResult> &triviaResult() const { return m_triviaResult; }
    bool hasResult() const { return m_triviaResult.has_value(); }
    bool resultCorrect() const { return m_triviaResult && m_triviaResult->correct; }
    double coinsEarned() const;

    // What the content needs: the first page of transactions for a spending check or a rating,
    // today's question for trivia, nothing for the rest. Never throws; a failure is told by the
    // state, keeps the transactions and leaves no question.
    QCoro::Task<> load();
    // Throws the request's error unchanged.
    QCoro::Task<UserChallenge> complete(QString slug);
    // None when the request failed; a failure also clears an earlier result.
    QCoro::Task<std::optional<TriviaResult>> answerTrivia(QString questionId, int answerIndex);

    // Each time the sheet is shown.
    Q_INVOKABLE void appear();
    // The sheet that shows the model, from when it is presented: its content is made later, in
    // the background, and stands until the sheet has gone.
    Q_INVOKABLE void showIn(QObject *sheet);
    // Lets go of the model, which no longer goes with its parent: it goes at once when no sheet
    // shows it, else once that sheet has gone.
    void release();
    // The sheet's completion; every press sends its own request.
    Q_INVOKABLE void finish();
    // A tap on the option at `index` of today's question.
    Q_INVOKABLE void chooseOption(int index);

Q_SIGNALS:
    void isLoadingChanged();
    void textsChanged();
    void isSubmittingChanged();
    void transactionsChanged();
    void triviaQuestionChanged();
    void triviaResultChanged();
    void selectedIndexChanged();
    // The challenge as the service left it; the sheet closes after it.
    void completed(const UserChallenge &challenge);
    void closeRequested();

private:
    void askQuestionAgain();
    QCoro::Task<> rereadQuestion();
    QCoro::Task<> rereadTexts();
    QCoro::Task<> finishing();
    QCoro::Task<> answering(QString questionId, int answerIndex);
    void handOver(const UserChallenge &challenge);
    void setLoading(bool loading);
    void setSubmitting(bool submitting);
    void setTransactions(QList<Transaction> transactions);

    const UserChallenge m_challenge;
    const Dependencies m_dependencies;
    QString m_name;
    QString m_description;
    Content m_content = NotTappable;
    QString m_cardIcon;
    bool m_isLoading = false;
    bool m_isSubmitting = false;
    QList<Transaction> m_transactions;
    KeyedListModel<DailyChallengeContent::CategorySpend,
                   &DailyChallengeContent::CategorySpend::name>
            m_topCategories;
    std::optional<TriviaQuestion> m_triviaQuestion;
    std::optional<TriviaResult> m_triviaResult;
    int m_selectedIndex = -1;
    ScreenState m_state;
    SheetLifetime m_lifetime;

    // The question's reads; the completion and the answer run on through a switch of language.
    LanguageReask m_questionReads {[this] {
        askQuestionAgain();
    }};
    // The reads of the challenge's own texts.
    LanguageReask m_textReads {[this] {
        auto rereading = rereadTexts();
    }};
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
