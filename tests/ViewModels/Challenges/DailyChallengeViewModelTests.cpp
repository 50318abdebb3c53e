/*
 * Checks the sheet for a daily challenge and the pieces around it: which content a challenge gets,
 * how purchases are summed, titled and worded, and the list of purchases to review. The fixture's
 * sheets reach one fake server through the game and banking services. A typical round scripts an
 * answer, calls load(), chooseOption() or finish(), runs the event loop until the model's state
 * changes, and then compares signals, state and the requests sent.
 */
#include "ViewModels/Challenges/DailyChallengeViewModel.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Challenges/DailyReviewList.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Transactions/TransactionPages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QSignalSpy>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace DailyChallengeViewModelTests {
namespace {

constexpr auto triviaTodayPath = "user/challenges/trivia/today/";
constexpr auto triviaAnswerPath = "user/challenges/trivia/answer/";
// The slug stays a placeholder in the key used for scripting and counting; the last test reads the
// target with "daily_checkin" filled in.
constexpr auto completePath = "user/challenges/{slug}/complete/";
constexpr auto transactionsPath = "bank/transactions/";
constexpr auto activePath = "user/challenges/active/";

// Each challenge made here has the id "daily" unless a test replaces it, so another id seen later
// has come from the service. A null interaction leaves that field unset.
UserChallenge daily(const char *slug, const char *type, const char *interaction = nullptr)
{
    UserChallenge made;
    made.id = u"daily"_s;
    made.challengeName = u"Daily"_s;
    made.challengeSlug = QString::fromLatin1(slug);
    made.challengeType = QString::fromLatin1(type);
    if (interaction)
        made.interaction = QString::fromLatin1(interaction);
    return made;
}

Transaction spent(const char *amount, const char *category, const char *label = nullptr,
                  bool isIncome = false)
{
    Transaction made;
    // The id joins amount and category, so rows alike in both, such as the two too large ones
    // below, share an id. Both still count towards the sum.
    made.id = QString::fromLatin1(amount) + QString::fromLatin1(category ? category : "none");
    made.amount = QString::fromLatin1(amount);
    if (category)
        made.category = QString::fromLatin1(category);
    if (label)
        made.categoryLabel = QString::fromLatin1(label);
    made.isIncome = isIncome;
    return made;
}

class DailyChallengeViewModelTest : public LanguageTest
{
protected:
    // The caller owns the sheet, so a test can end it with reset() and watch what becomes of a
    // read still on its way.
    std::unique_ptr<DailyChallengeViewModel> sheet(const UserChallenge &challenge)
    {
        return std::make_unique<DailyChallengeViewModel>(
                challenge, DailyChallengeViewModel::Dependencies {m_game.service, m_banking});
    }
    // Without "challenge" the answer tells whether the option was right but hands over no
    // completed challenge, which is the case where the sheet has to complete it by a request of
    // its own.
    nlohmann::json triviaResult(bool correct, bool withChallenge)
    {
        nlohmann::json result = m_game.demo("user-trivia-answer.json");
        result["correct"] = correct;
        if (!withChallenge)
            result.erase("challenge");
        return result;
    }

    // The display currency's store reaches no host.
    TestSupport::OfflineClient m_offline;
    GameServiceOverFake m_game;
    // Built on the client that m_game uses, so game and bank requests land in the same fake and in
    // one list of requests. That also requires m_game to be declared first.
    std::shared_ptr<BankingService> m_banking
            = std::make_shared<BankingService>(m_game.over.client());
};

TEST(DailyChallengeContentTest, TheContentFollowsTheInteractionElseTheSlugElseTheType)
{
    using Content = DailyChallengeViewModel::Content;
    // A known interaction wins over the slug: "spending_check" with "view_goals" is a Claim and no
    // SpendingCheck. An unknown one, such as "a_newer_interaction", is passed over and the slug
    // decides; with the slug unlisted too, the type does.
    const struct
    {
        UserChallenge challenge;
        Content expected;
    } cases[] = {
            {daily("spending_check", "custom"), Content::SpendingCheck},
            {daily("daily_checkin", "custom"), Content::Claim},
            {daily("unlisted", "action"), Content::Claim},
            {daily("unlisted", "trivia"), Content::Trivia},
            {daily("unlisted", "spending"), Content::NotTappable},
            {daily("spending_check", "custom", "view_goals"), Content::Claim},
            {daily("daily_checkin", "custom", "view_insight"), Content::NotTappable},
            {daily("daily_checkin", "action", "a_newer_interaction"), Content::Claim},
            {daily("daily_checkin", "custom", "rate_purchase"), Content::RatePurchase},
            {daily("x", "custom", "review_transactions"), Content::ReviewTransactions},
            {daily("x", "custom", "automatic"), Content::NotTappable},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(QString(item.challenge.challengeSlug + u' '
                             + item.challenge.interaction.value_or(u"-"_s))
                             .toStdString());
        // The dependencies are left empty: the content follows from the challenge alone, without a
        // service or a load.
        const DailyChallengeViewModel model(item.challenge,
                                            DailyChallengeViewModel::Dependencies {});
        EXPECT_EQ(model.content(), item.expected);
    }
}

TEST(DailyChallengeContentTest, TopCategoriesSumMoneyOutPerNameLargestFirst)
{
    // Writes each category as "name=total" in the order returned, so that one list comparison
    // checks names, sums, order and the limit of three. An unset total becomes "none".
    const auto names = [](const QList<Transaction> &transactions) {
        QStringList made;
        for (const auto &spend : DailyChallengeContent::topCategories(transactions, u"AUD"_s))
            made << spend.name + u'=' + (spend.total ? spend.total->toString() : u"none"_s);
        return made;
    };
    // Fits as a single amount, but two of them added together have no total any more.
    const char *tooLarge = "99999999999999999999999999999999999999";
    // In the top three row "c" comes twice, 20 and 45, and leads with 65, while "e" with 5 and "a"
    // with 1 drop out. A text like "12.5x" counts as 0 as a whole, not as 12.5. The sum 0.1 + 0.2
    // has to print as 0.3, which binary floating point would not give exactly.
    const struct
    {
        const char *what;
        QList<Transaction> transactions;
        QStringList expected;
    } cases[] = {
            {"income only", {spent("900", "salary", nullptr, true)}, {}},
            {"income left out, no category is Other",
             {spent("900", "salary", nullptr, true), spent("12", nullptr), spent("8", nullptr)},
             {u"Other=20"_s}},
            {"label as sent, a blank one gives the bare key",
             {spent("5", "coffee", " Coffee shop "), spent("7", "unlisted_key", " \t")},
             {u"unlisted_key=7"_s, u" Coffee shop =5"_s}},
            {"a text that is not a number adds 0 and still lists",
             {spent("abc", "fees"), spent("12.5x", "fees")},
             {u"fees=0"_s}},
            {"top three of five",
             {spent("1", "a"), spent("50", "b"), spent("20", "c"), spent("30", "d"),
              spent("5", "e"), spent("45", "c")},
             {u"c=65"_s, u"b=50"_s, u"d=30"_s}},
            {"signs are summed as sent",
             {spent("-10", "refund"), spent("4", "refund")},
             {u"refund=-6"_s}},
            {"cents are summed exactly",
             {spent("0.1", "fees"), spent("0.2", "fees")},
             {u"fees=0.3"_s}},
            {"a sum past any figure is no figure and comes first",
             {spent("5", "small"), spent(tooLarge, "large"), spent(tooLarge, "large")},
             {u"large=none"_s, u"small=5"_s}},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.what);
        EXPECT_EQ(names(item.transactions), item.expected);
    }
}

TEST(DailyChallengeContentTest, APurchaseIsTitledByMerchantThenDescriptionThenAWord)
{
    Transaction purchase = spent("4", "coffee");
    EXPECT_EQ(DailyChallengeContent::purchaseTitle(purchase), u"Purchase"_s);
    purchase.description = u"CARD 1234"_s;
    EXPECT_EQ(DailyChallengeContent::purchaseTitle(purchase), u"CARD 1234"_s);
    // An empty merchant name is set and therefore wins over the description, so the title is
    // empty; the fallbacks are for fields that are unset.
    purchase.merchantName = u""_s;
    EXPECT_EQ(DailyChallengeContent::purchaseTitle(purchase), u""_s);
}

// Adds nothing to the base; it gives these tests a suite name of their own while keeping the base
// fixture's handling of the language.
class TriviaCategoryTest : public LanguageTest
{
};

// The service's category key is worded in the chosen language, whatever its letter case; one it
// does not know takes a neutral word, never the key, which is English in every language.
TEST_F(TriviaCategoryTest, AKnownCategoryIsWordedInTheChosenLanguageAndAnUnknownOneNeutrally)
{
    // " INVESTING " shows that surrounding blanks are dropped as well as letter case. An empty key
    // is treated like an unknown one and takes the neutral label.
    const struct
    {
        const char *language;
        QString category;
        QString label;
    } cases[] = {
            {"en", u"saving"_s, u"Saving"_s},
            {"en", u" INVESTING "_s, u"Investing"_s},
            {"en", u"crypto_memes"_s, u"Personal Finance"_s},
            {"en", u""_s, u"Personal Finance"_s},
            {"es", u"saving"_s, u"Ahorro"_s},
            {"es", u"Budgeting"_s, u"Presupuestos"_s},
            {"es", u"debt"_s, u"Deudas"_s},
            {"es", u"crypto_memes"_s, u"Finanzas personales"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.category.toStdString());
        storeChoice(QString::fromLatin1(c.language));
        AppTranslator::shared()->refresh();
        EXPECT_EQ(DailyChallengeContent::triviaCategoryLabel(c.category), c.label);
    }
    // The loop ends in Spanish. The choice goes back to "system" and the shared translator
    // follows, so that it does not carry Spanish out of this test.
    storeChoice(u"system"_s);
    AppTranslator::shared()->refresh();
}

TEST(DailyReviewRowTest, ARowNamesItsTransactionAndCategoryAsSent)
{
    Transaction bare;
    bare.id = u"bare"_s;
    bare.amount = u"not a number"_s;
    bare.categoryLabel = u"Label without a category"_s;
    // Each part has its own fallback: no merchant or description gives "Transaction", a label
    // without a category gives "Uncategorised", and an amount that is not a number is shown as
    // zero.
    const DailyReviewRow unnamed = DailyReviewRow::of(bare, u"AUD"_s);
    EXPECT_EQ(unnamed.title, u"Transaction"_s);
    EXPECT_EQ(unnamed.detailLine, u"Uncategorised · $0.00"_s);
    EXPECT_EQ(unnamed.changeLabel, u"Change category for this transaction"_s);

    // An empty merchant name is kept as the title but is of no use in the change label, which
    // takes the description instead.
    bare.merchantName = u""_s;
    bare.description = u"  CARD PURCHASE AT THE CORNER SHOP ON THE HIGH STREET 1234  "_s;
    bare.category = u"unlisted_key"_s;
    bare.categoryLabel = u" \t"_s;
    bare.amount = u"-12.5"_s;
    const DailyReviewRow described = DailyReviewRow::of(bare, u"AUD"_s);
    EXPECT_EQ(described.title, u""_s);
    EXPECT_EQ(described.detailLine, u"unlisted_key · -$12.50"_s);
    // The description is trimmed first and then cut to 50 characters, which ends it in the middle
    // of "STREET". Cutting before trimming would lose two more letters to the leading blanks.
    EXPECT_EQ(described.changeLabel,
              u"Change category for CARD PURCHASE AT THE CORNER SHOP ON THE HIGH STREE"_s);
}

// The list is emptied by a failed load, so the failure is told with "Try again" even after rows
// were shown, never as nothing to review; a reload that answers keeps the rows up.
TEST(DailyReviewListTest, AFailureIsToldAfterRowsTooNeverAsNothingToReview)
{
    ClientOverFake server;
    // The shared store is set up on a fake profile service before the list is made, so the display
    // currency comes from there.
    CurrencyStore::setShared(CurrencyStore::create(std::make_shared<FakeProfileService>()));
    // Noon on 15 March in UTC makes 14 March yesterday, the day on which the rows scripted below
    // are dated.
    const QDateTime now(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc());
    DailyReviewList list({std::make_shared<BankingService>(server.client()), [now] { return now; },
                          QTimeZone::utc()});
    const auto phase = [&] {
        return list.state()->phase();
    };
    const auto answering = [&](std::vector<nlohmann::json> rows) {
        server.fake.script("GET", transactionsPath,
                           Fake::Answer::json(TransactionPages::page(rows, std::nullopt)));
    };
    EXPECT_EQ(phase(), ScreenState::Phase::Loading) << "nothing is stated before an answer";

    answering({TransactionPages::transaction("a", "2025-03-14T09:00:00Z")});
    list.load();
    ASSERT_TRUE(TestSupport::runUntil([&] { return phase() != ScreenState::Phase::Loading; }));
    EXPECT_EQ(phase(), ScreenState::Phase::Ready);

    answering({TransactionPages::transaction("a", "2025-03-14T09:00:00Z")});
    list.load();
    // Checked straight after load(), before the event loop has run: the second answer cannot have
    // come yet, and the phase has not gone back to Loading.
    EXPECT_EQ(phase(), ScreenState::Phase::Ready) << "a reload keeps the rows up";
    // The failure is scripted once the second request has arrived, so that it meets the third load
    // and not this one.
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return server.fake.requestCount("GET", transactionsPath) == 2; }));

    server.fake.script("GET", transactionsPath, Fake::Answer::json({{"detail", "down"}}, 503));
    list.load();
    // The wait is for Failed itself. Waiting for the phase to leave Loading would end at once,
    // because a reload over existing rows stays Ready.
    ASSERT_TRUE(TestSupport::runUntil([&] { return phase() == ScreenState::Phase::Failed; }));
    EXPECT_EQ(list.rows()->rowCount(), 0);
    EXPECT_EQ(list.state()->message(), u"Couldn't load yesterday's purchases. Please try again."_s);

    answering({});
    list.state()->retry();
    // The failure left no rows to keep up, so a retry goes back to Loading at once, unlike the
    // reload above.
    EXPECT_EQ(phase(), ScreenState::Phase::Loading);
    // Empty is reached through an answer without rows; the failure before it did not lead here.
    ASSERT_TRUE(TestSupport::runUntil([&] { return phase() == ScreenState::Phase::Empty; }));
}

TEST_F(DailyChallengeViewModelTest, EachKindLoadsOnlyWhatItShows)
{
    auto claim = sheet(daily("daily_checkin", "action"));
    QSignalSpy loading(claim.get(), &DailyChallengeViewModel::isLoadingChanged);
    runTask(claim->load());
    // One change when loading starts and one when it ends, even though a claim has nothing to read
    // and sends no request.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_FALSE(claim->isLoading());
    EXPECT_TRUE(m_game.over.fake.requests().empty());

    auto check = sheet(daily("spending_check", "spending"));
    m_game.over.fake.script(
            "GET", transactionsPath,
            Fake::Answer::json(TransactionPages::page(
                    {TransactionPages::transaction("coffee", "2025-06-02")}, std::nullopt)));
    runTask(check->load());
    // Money the user moves between her own accounts is spent on nothing: a card payment's debit
    // leg is no spending.
    EXPECT_EQ(m_game.over.fake.requests().back().target,
              "/bank/transactions/?exclude_internal_transfers=true&limit=10&offset=0");
    EXPECT_EQ(check->transactions().size(), 1);
    // The single transaction gives a single category, so the list was filled by the load as well.
    EXPECT_EQ(check->topCategories()->rowCount(), 1);
    EXPECT_TRUE(check->hasPurchase());
    EXPECT_EQ(check->purchaseDate(), u"Jun 2"_s) << "through the dates' formatter, not as sent";

    m_game.fail("GET", transactionsPath);
    // A failed reload keeps the transactions of the load before, unlike the question of a trivia
    // sheet, which a failed load() removes.
    runTask(check->load());
    EXPECT_EQ(check->transactions().size(), 1);
    EXPECT_FALSE(check->isLoading());

    // The rating judges a purchase, which the debit leg of the user's own transfer is not.
    auto rating = sheet(daily("rate_a_purchase", "action", "rate_purchase"));
    m_game.over.fake.script(
            "GET", transactionsPath,
            Fake::Answer::json(TransactionPages::page(
                    {TransactionPages::transaction("coffee", "2025-06-02")}, std::nullopt)));
    runTask(rating->load());
    // The rating adds transaction_type=debit to what the spending check asks; both leave internal
    // transfers out and read ten rows.
    EXPECT_EQ(m_game.over.fake.requests().back().target,
              "/bank/transactions/?transaction_type=debit&exclude_internal_transfers=true"
              "&limit=10&offset=0");
    EXPECT_TRUE(rating->hasPurchase());
}

TEST_F(DailyChallengeViewModelTest, AFailedQuestionLoadLeavesNoQuestion)
{
    auto trivia = sheet(daily("daily_trivia", "trivia"));
    runTask(trivia->load());
    ASSERT_TRUE(trivia->hasQuestion());
    EXPECT_EQ(trivia->questionCategory(), u"Saving"_s);
    EXPECT_EQ(trivia->options().size(), 4);

    // The first load succeeded, so this shows that a failed one takes the earlier question away
    // and does not leave it standing.
    m_game.fail("GET", triviaTodayPath);
    runTask(trivia->load());
    EXPECT_FALSE(trivia->hasQuestion());
    EXPECT_FALSE(trivia->isLoading());
}

// The service words today's question in the language asked for: a switch asks for it again, in
// place of a read still on its way, and the question shown stays until the new one comes; once
// answered, the question stays with its answer.
TEST_F(DailyChallengeViewModelTest, ASwitchOfLanguageAsksForTheQuestionAgainUntilItIsAnswered)
{
    const auto switchTo = [](const QString &choice) {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    };
    // Reads the header of the latest question request, which shows the language asked for without
    // depending on the answer's words.
    const auto lastLanguage = [this] {
        return m_game.over.fake.requestsTo("GET", triviaTodayPath).back().header("Accept-Language");
    };
    // Brings the shared translator in line with the fixture's language before the first read, so
    // that the later switches are real changes.
    AppTranslator::shared()->refresh();
    auto trivia = sheet(daily("daily_trivia", "trivia"));
    runTask(trivia->load());
    const QString english = trivia->question();
    ASSERT_FALSE(english.isEmpty());

    m_game.over.holdNext("GET", triviaTodayPath);
    switchTo(u"es"_s);
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(lastLanguage(), "es");
    EXPECT_EQ(trivia->question(), english);
    // The read caused by a switch runs behind the question shown, and the sheet does not report it
    // as loading.
    EXPECT_FALSE(trivia->isLoading());

    // A further switch replaces the read still held: the client closes the Spanish request and
    // asks again in English.
    switchTo(u"en"_s);
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_game.over.fake.wasClosedByClient(*held); }));
    // The English read is let reach the service first, so that the count below does not hang on
    // whether the next switch stops it before or after it was written to the wire.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_game.sent("GET", triviaTodayPath) == 3u; }));
    switchTo(u"es"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return trivia->question() != english; }));
    // The four are the first load, the held Spanish read, the English read that replaced it and
    // the last Spanish one.
    EXPECT_EQ(m_game.sent("GET", triviaTodayPath), 4u);
    EXPECT_EQ(lastLanguage(), "es");
    const QString spanish = trivia->question();

    // A wrong answer leaves the sheet open with its result, the state in which a switch must not
    // fetch another question.
    m_game.answer("POST", triviaAnswerPath, triviaResult(false, false));
    trivia->chooseOption(1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return trivia->hasResult(); }));
    switchTo(u"en"_s);
    // Gives a request set off by the switch the chance to go out; without this the unchanged count
    // below would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_game.sent("GET", triviaTodayPath), 4u);
    EXPECT_EQ(trivia->question(), spanish);
    EXPECT_EQ(trivia->state()->phase(), ScreenState::Phase::Ready);
}

// The sheet's own name and description are the service's words as well: a switch asks for the
// joined challenges again and takes this one's texts from the answer, keeping those shown until it
// comes and when it fails; a completion runs on meanwhile, and the sheet's end cancels the read at
// the wire.
TEST_F(DailyChallengeViewModelTest, ASwitchOfLanguageWordsTheSheetsOwnTextsAnew)
{
    const auto switchTo = [](const QString &choice) {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    };
    AppTranslator::shared()->refresh();
    nlohmann::json spanish = m_game.demo("user-challenges-active.json");
    UserChallenge checkIn = daily("daily_checkin", "custom");
    // The sheet's challenge takes the id of entry 1, the entry that gets the Spanish texts, so
    // that the answer contains this very challenge.
    checkIn.id = QString::fromStdString(spanish[1]["id"].get<std::string>());
    checkIn.challengeDescription = u"Open the app today."_s;
    spanish[1]["challengeName"] = "Registro diario";
    spanish[1]["challengeDescription"] = "Abre la app hoy.";
    auto claim = sheet(checkIn);

    m_game.hold("GET", activePath, spanish);
    switchTo(u"es"_s);
    auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(m_game.over.fake.requestsTo("GET", activePath).back().header("Accept-Language"),
              "es");
    // The read is held, so the name is still the one the sheet was made with.
    EXPECT_EQ(claim->name(), u"Daily"_s);
    m_game.over.fake.release(*held);
    ASSERT_TRUE(TestSupport::runUntil([&] { return claim->name() == u"Registro diario"_s; }));
    EXPECT_EQ(claim->challengeDescription(), u"Abre la app hoy."_s);

    m_game.fail("GET", activePath);
    switchTo(u"en"_s);
    // The failed read has to have gone out before the next one is held, or the hold could catch
    // the wrong request.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_game.sent("GET", activePath) == 2u; }));
    m_game.over.holdNext("GET", activePath);
    switchTo(u"es"_s);
    held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    // The read in English failed and the second Spanish one is held, so the texts of the first
    // Spanish answer have to be standing still.
    EXPECT_EQ(claim->name(), u"Registro diario"_s);
    EXPECT_EQ(claim->challengeDescription(), u"Abre la app hoy."_s);

    // A completion pressed while the read waits runs on; the sheet's end cancels the read.
    QSignalSpy completed(claim.get(), &DailyChallengeViewModel::completed);
    // The completion is held too, so that both requests are open at the same time.
    m_game.over.fake.script("POST", completePath,
                            Fake::Answer {.body = spanish[1].dump(), .held = true});
    claim->finish();
    // Two held requests show that finish() neither waited for the list read nor cancelled it.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_game.over.fake.heldCount() == 2; }));
    // Lets the completion go and keeps the list read held, so that the end of the sheet has a read
    // to cancel.
    for (const Fake::RequestId request : m_game.over.fake.heldRequests())
        if (request != *held)
            m_game.over.fake.release(request);
    ASSERT_TRUE(TestSupport::runUntil([&] { return completed.count() == 1; }));
    claim.reset();
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_game.over.fake.wasClosedByClient(*held); }));
    // One read for each of the three switches; the completion caused no further one.
    EXPECT_EQ(m_game.sent("GET", activePath), 3u);
}

TEST_F(DailyChallengeViewModelTest, ARightAnswerHandsOverItsChallengeOrCompletes)
{
    for (const bool withChallenge : {true, false}) {
        SCOPED_TRACE(withChallenge);
        auto trivia = sheet(daily("daily_trivia", "trivia"));
        runTask(trivia->load());
        QSignalSpy completed(trivia.get(), &DailyChallengeViewModel::completed);
        QSignalSpy closing(trivia.get(), &DailyChallengeViewModel::closeRequested);
        // Both rounds use the same fake, so completions are counted as a difference: none when the
        // answer brings the challenge, one when it does not.
        const std::size_t completionsBefore = m_game.sent("POST", completePath);
        m_game.answer("POST", triviaAnswerPath, triviaResult(true, withChallenge));

        trivia->chooseOption(0);
        // The wait is for the closing signal, which comes after completed, so the count below can
        // be checked without another wait.
        ASSERT_TRUE(TestSupport::runUntil([&] { return closing.count() == 1; }));
        ASSERT_EQ(completed.count(), 1);
        EXPECT_EQ(m_game.sent("POST", completePath) - completionsBefore, withChallenge ? 0u : 1u);
        EXPECT_EQ(m_game.lastBody("POST", triviaAnswerPath),
                  (nlohmann::json {{"questionId", "trivia-sinking-fund"}, {"answerIndex", 0}}));
        // Handed over with the answer, or completed apart: the trivia challenge either way.
        EXPECT_EQ(completed.first().first().value<UserChallenge>().id, u"user-challenge-trivia"_s);
    }
}

TEST_F(DailyChallengeViewModelTest, TapsAreRefusedWhileAnAnswerTravelsAndAfterAResult)
{
    auto trivia = sheet(daily("daily_trivia", "trivia"));
    runTask(trivia->load());
    // Holds the answer back so that the second tap falls while the first is still being sent.
    m_game.over.holdNext("POST", triviaAnswerPath);
    trivia->chooseOption(1);
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    trivia->chooseOption(2);
    EXPECT_EQ(trivia->selectedIndex(), 1);
    EXPECT_TRUE(trivia->isSubmitting());

    // A failed answer leaves no result: the options answer again.
    m_game.over.fake.release(*held);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !trivia->isSubmitting(); }));
    EXPECT_FALSE(trivia->hasResult());
    // One request in all: the tap on option 2 was dropped, not queued until the first had ended.
    EXPECT_EQ(m_game.sent("POST", triviaAnswerPath), 1u);

    m_game.answer("POST", triviaAnswerPath, triviaResult(false, false));
    trivia->chooseOption(3);
    ASSERT_TRUE(TestSupport::runUntil([&] { return trivia->hasResult(); }));
    EXPECT_FALSE(trivia->resultCorrect());
    // The wrong answer came without a challenge, and the coins then read -1, which keeps "no
    // figure" apart from 0.
    EXPECT_EQ(trivia->coinsEarned(), -1);
    trivia->chooseOption(0);
    // Once there is a result the choice is fixed: the tap on 0 changes nothing, and the two
    // requests counted below are those for options 1 and 3.
    EXPECT_EQ(trivia->selectedIndex(), 3);
    EXPECT_EQ(m_game.sent("POST", triviaAnswerPath), 2u);
    EXPECT_EQ(m_game.sent("POST", completePath), 0u);
}

TEST_F(DailyChallengeViewModelTest, OnlyASuccessfulCompletionHandsOverAndCloses)
{
    auto claim = sheet(daily("daily_checkin", "action"));
    QSignalSpy completed(claim.get(), &DailyChallengeViewModel::completed);
    QSignalSpy closing(claim.get(), &DailyChallengeViewModel::closeRequested);
    // The first completion fails, so the sheet has to stay open, free for another try and without
    // a signal.
    m_game.fail("POST", completePath, 400);
    claim->finish();
    // True as soon as finish() returns, before the event loop has run, so there is no gap in which
    // the sheet looks idle.
    EXPECT_TRUE(claim->isSubmitting());
    ASSERT_TRUE(TestSupport::runUntil([&] { return !claim->isSubmitting(); }));
    EXPECT_EQ(completed.count(), 0);
    EXPECT_EQ(closing.count(), 0);

    // The spies count each signal but do not show their order relative to each other, so both
    // signals are written into one list. It is connected after the failed try and records the
    // second one alone.
    QStringList order;
    QObject::connect(claim.get(), &DailyChallengeViewModel::completed, claim.get(),
                     [&] { order << u"completed"_s; });
    QObject::connect(claim.get(), &DailyChallengeViewModel::closeRequested, claim.get(),
                     [&] { order << u"closed"_s; });
    claim->finish();
    ASSERT_TRUE(TestSupport::runUntil([&] { return closing.count() == 1; }));
    // The completed challenge is handed over before the sheet asks to close, so a listener gets it
    // while the sheet still stands.
    EXPECT_EQ(order, (QStringList {u"completed"_s, u"closed"_s}));
    EXPECT_EQ(m_game.over.fake.requests().back().target,
              "/user/challenges/daily_checkin/complete/");
}

} // namespace
} // namespace DailyChallengeViewModelTests
