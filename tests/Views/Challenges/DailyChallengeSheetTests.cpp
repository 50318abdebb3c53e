/*
 * Loads the daily challenge sheet, and the review and rate sheets, over services that talk to a
 * fake server, then checks which named items are shown and which requests went out. A test scripts
 * the fake's answers before the load or click that asks for them, and where it scripts nothing the
 * fake's own answers are used. `show` builds the model from a challenge, hands it to the sheet and
 * waits until it has loaded. The sheet holds a plain pointer to the model, so the view must be
 * cleared before a model is replaced or destroyed.
 */
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Transactions/TransactionPages.h"
#include "Views/ViewHarness.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace DailyChallengeSheetTests {

constexpr QSize dailySheetSize {460, 600};
constexpr auto dailySheetAnswerPath = "user/challenges/trivia/answer/";
// `{slug}` stays in the path as written: the claim test completes `daily_checkin` and finds its
// request counted under this text.
constexpr auto dailySheetCompletePath = "user/challenges/{slug}/complete/";

// Only the slug, type and interaction differ between the tests' challenges, so a difference in
// what the sheet shows comes from those three. The remaining fields set here are fixed.
UserChallenge dailySheetChallenge(const char *slug, const char *type, const char *interaction)
{
    UserChallenge made;
    made.id = u"daily"_s;
    made.challengeName = u"Today's challenge"_s;
    made.challengeDescription = u"Something small for today."_s;
    made.challengeSlug = QString::fromLatin1(slug);
    made.challengeType = QString::fromLatin1(type);
    made.interaction = QString::fromLatin1(interaction);
    made.coinReward = 5;
    return made;
}

// The amount is a string, so a test can also give text that is no number, as `fees` does below.
// Each row made here has the same date, which leaves amount, category and income to tell the rows
// apart.
nlohmann::json dailySheetSpent(const std::string &id, const char *amount, const char *category,
                               bool isIncome = false)
{
    auto made = TransactionPages::transaction(id, "2025-06-02");
    made["amount"] = amount;
    // A null category must become a JSON null of its own: building a JSON string from a null
    // `const char *` would read through the null pointer.
    made["category"] = category ? nlohmann::json(category) : nlohmann::json();
    made["categoryLabel"] = nullptr;
    made["isIncome"] = isIncome;
    return made;
}

class DailyChallengeSheetTest : public ViewTest
{
protected:
    // The review of yesterday reads through the shared client.
    void SetUp() override
    {
        ViewTest::SetUp();
        // The shared client is pointed at the same fake that `m_game` and `m_banking` use, so one
        // script serves reads from either side.
        TestSupport::shareSignedInClient(m_fake.fake.baseUrl());
    }

    void TearDown() override
    {
        // The view goes first because its sheet still points at the model; the other order would
        // leave live bindings on a destroyed object.
        m_view.clear();
        m_model.reset();
        ViewTest::TearDown();
    }

    // Gives back the loaded sheet, or null when the load fails or the model is still loading after
    // the wait. Callers wrap it in `ASSERT_TRUE`, so a test stops there instead of checking a
    // half-loaded sheet.
    QQuickItem *show(const UserChallenge &challenge)
    {
        // A second `show` in one test replaces `m_model`, which destroys the old one, so the sheet
        // that uses it has to go before that.
        m_view.clear();
        m_model = std::make_unique<DailyChallengeViewModel>(
                challenge, DailyChallengeViewModel::Dependencies {m_game, m_banking});
        QQuickItem *sheet = m_view.load(u"DailyChallengeSheet"_s,
                                        {{u"model"_s, QVariant::fromValue(m_model.get())},
                                         {u"width"_s, dailySheetSize.width()},
                                         {u"height"_s, dailySheetSize.height()}},
                                        dailySheetSize);
        if (sheet && !settledUntil([this] { return !m_model->isLoading(); }))
            return nullptr;
        return sheet;
    }

    // Settles the view before each look at the condition, so `done` judges items that have caught
    // up with the model. The result must be checked by the caller, since a wait can end without
    // the condition being met.
    bool settledUntil(const std::function<bool()> &done)
    {
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // The order of these members matters: the services take their client from `m_fake`, and the
    // model takes the services. Destruction runs the other way, so the fake outlives its users.
    ClientOverFake m_fake;
    std::shared_ptr<GamificationService> m_game
            = std::make_shared<GamificationService>(m_fake.client());
    std::shared_ptr<BankingService> m_banking = std::make_shared<BankingService>(m_fake.client());
    std::unique_ptr<DailyChallengeViewModel> m_model;
};

TEST_F(DailyChallengeSheetTest, TheSpendingCheckListsTheTopThreeWithOtherInEnglish)
{
    // Scripted before `show`, because the model reads the transactions while the sheet loads. The
    // amounts 40, 12 and 8 are the three largest spends and 3 is left over. The 900 is income, and
    // the amount that is no number cannot be ranked.
    m_fake.fake.script(
            "GET", "bank/transactions/",
            Fake::Answer::json(TransactionPages::page(
                    {dailySheetSpent("pay", "900", "salary", true),
                     dailySheetSpent("a", "12", nullptr), dailySheetSpent("b", "40", "groceries"),
                     dailySheetSpent("c", "not a number", "fees"),
                     dailySheetSpent("d", "8", "transport"), dailySheetSpent("e", "3", "coffee")},
                    std::nullopt)));
    ASSERT_TRUE(show(dailySheetChallenge("spending_check", "spending", "view_spending")));
    EXPECT_EQ(m_model->topCategories()->rowCount(), 3);
    // The language changes while the sheet is open. The row without a category must still be found
    // under `Other`, so its object name may not follow the translated label.
    useLanguage(u"es"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"daily-category-Other"_s));
    // The row count would also be 3 if the pay had pushed out a spend, so its absence is checked
    // by itself.
    EXPECT_FALSE(m_view.isShown(u"daily-category-salary"_s));
    screenshotAll(u"daily-spending-check"_s);
}

TEST_F(DailyChallengeSheetTest, EachContentShowsItsOwnWay)
{
    // Pairs a challenge with the object name its content must show and a suffix for the
    // screenshot. The slug `x` with the interaction `automatic` stands for a challenge the user
    // cannot tap to finish.
    const struct
    {
        UserChallenge challenge;
        const char *shown;
        const char *shot;
    } cases[] = {
            {dailySheetChallenge("daily_checkin", "action", "claim"), "daily-claim", "claim"},
            {dailySheetChallenge("x", "action", "automatic"), "daily-done", "not-tappable"},
            {dailySheetChallenge("rate_a_purchase", "action", "rate_purchase"), "daily-worth-it",
             "rate"},
            {dailySheetChallenge("daily_trivia", "trivia", "trivia"), "daily-trivia-question",
             "trivia"},
            {dailySheetChallenge("review_transactions", "action", "review_transactions"),
             "done-reviewing", "review"},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.shot);
        // Each pass replaces both the sheet and its model, so nothing shown for one challenge can
        // satisfy the check for the next.
        ASSERT_TRUE(show(item.challenge));
        EXPECT_TRUE(m_view.isShown(QString::fromLatin1(item.shown)));
        screenshotAll(u"daily-"_s + QString::fromLatin1(item.shot));
    }

    // Every later page holds the pay alone: the review's list, which reads through the shared
    // client, may still be asking for its page when the next sheet opens.
    m_fake.fake.script("GET", "bank/transactions/",
                       Fake::Answer::json(TransactionPages::page(
                               {dailySheetSpent("pay", "900", "salary", true)}, std::nullopt)),
                       FakeService::Repeat::Always);
    // With only income on the page there is no purchase to rate, and the sheet must still offer a
    // way to finish.
    ASSERT_TRUE(show(dailySheetChallenge("rate_a_purchase", "action", "rate_purchase")));
    EXPECT_TRUE(m_view.isShown(u"daily-done-anyway"_s));
    // No question today is an answer; a failed read is told with "Try again", never as none.
    const struct
    {
        const char *name;
        int status;
        const char *shown;
    } trivia[] = {{"none today", 404, "daily-trivia-skip"},
                  {"failed", 500, "daily-challenge-failure-retry"}};
    for (const auto &answer : trivia) {
        SCOPED_TRACE(answer.name);
        // The script is renewed in each pass and set before `show`, since the question is read as
        // the sheet loads.
        m_fake.fake.script("GET", "user/challenges/trivia/today/",
                           Fake::Answer::json({{"detail", "down"}}, answer.status));
        ASSERT_TRUE(show(dailySheetChallenge("daily_trivia", "trivia", "trivia")));
        EXPECT_TRUE(m_view.isShown(QString::fromLatin1(answer.shown)));
    }
    // The loop leaves its last case on screen, the one with status 500. The screenshot and the
    // retry below depend on that order.
    screenshotAll(u"daily-trivia-failed"_s);

    // The failure was scripted without `Repeat::Always`, so the retry gets the fake's usual
    // answer, which holds a question.
    m_view.click(u"daily-challenge-failure-retry"_s);
    EXPECT_TRUE(settledUntil([this] { return m_view.isShown(u"daily-trivia-question"_s); }));
}

TEST_F(DailyChallengeSheetTest, AWrongAnswerShowsItsCardAndTheOptionsStopAnswering)
{
    ASSERT_TRUE(show(dailySheetChallenge("daily_trivia", "trivia", "trivia")));
    // Starts from the demo answer and turns only `correct` to false, so the rest of the body keeps
    // the shape the client reads.
    auto wrong = m_fake.fake.demo("user-trivia-answer.json");
    wrong["correct"] = false;
    m_fake.fake.script("POST", dailySheetAnswerPath, Fake::Answer::json(wrong));
    m_view.click(u"daily-trivia-option-1"_s);
    // The second click follows without waiting for the result, and the one on option 2 comes after
    // the result is shown. Of these three clicks only the first may send an answer.
    m_view.click(u"daily-trivia-option-1"_s);
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"daily-trivia-result"_s); }));
    m_view.click(u"daily-trivia-option-2"_s);
    m_view.settle();
    EXPECT_EQ(m_fake.fake.requestCount("POST", dailySheetAnswerPath), 1U);
    // A wrong answer earns nothing: no completion is sent, and neither the coins nor the button
    // for a right answer appear.
    EXPECT_EQ(m_fake.fake.requestCount("POST", dailySheetCompletePath), 0U);
    EXPECT_FALSE(m_view.isShown(u"daily-trivia-coins"_s));
    EXPECT_FALSE(m_view.isShown(u"daily-trivia-awesome"_s));
    screenshotAll(u"daily-trivia-wrong"_s);
}

// A trivia result is told to a reader by the window's sheets: a wrong one at once, as its sheet
// stays, in its words as the card shows them.
TEST_F(DailyChallengeSheetTest, AWrongAnswerIsToldToAReader)
{
    // `show` loads the sheet alone, but here it needs a `SheetHost` beside it. The model is
    // therefore made by hand, still in `m_model` so that `TearDown` releases it after the view.
    m_model = std::make_unique<DailyChallengeViewModel>(
            dailySheetChallenge("daily_trivia", "trivia", "trivia"),
            DailyChallengeViewModel::Dependencies {m_game, m_banking});
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            property DailyChallengeViewModel challenge
            SheetHost { id: host }
            DailyChallengeSheet { anchors.fill: parent; model: challenge; sheetHost: host }
        })",
                                  {{u"challenge"_s, QVariant::fromValue(m_model.get())},
                                   {u"width"_s, dailySheetSize.width()},
                                   {u"height"_s, dailySheetSize.height()}},
                                  dailySheetSize));
    // Stands in for the loading wait in `show`: the option can be clicked only once the question
    // has arrived.
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"daily-trivia-option-1"_s); }));
    auto wrong = m_fake.fake.demo("user-trivia-answer.json");
    wrong["correct"] = false;
    m_fake.fake.script("POST", dailySheetAnswerPath, Fake::Answer::json(wrong));
    // Drops what was said while the sheet opened, so the check below hears only what follows the
    // clicks.
    m_view.screenReader().forget();
    m_view.click(u"daily-trivia-option-1"_s);
    m_view.click(u"daily-trivia-option-1"_s);
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"daily-trivia-result"_s); }));
    m_view.settle();
    // Comparing the whole filtered list also proves that the result is told once, although the
    // option was clicked twice.
    EXPECT_EQ(m_view.screenReader().said().filter(u"notification: "_s),
              QStringList {u"notification: Not quite. Try again tomorrow"_s});
}

TEST_F(DailyChallengeSheetTest, AClaimSendsOneCompletionAndClosesAfterHandingItOver)
{
    QQuickItem *sheet = show(dailySheetChallenge("daily_checkin", "action", "claim"));
    ASSERT_TRUE(sheet);
    // The string form of the signal is needed because `closeRequested` is not a member of
    // `QQuickItem`, which is all the C++ side knows of this sheet.
    QSignalSpy closes(sheet, SIGNAL(closeRequested()));
    // Starts at -1 so that a `completed` that never comes fails the check below. A value of 0
    // means the completion was handed over before the sheet asked to close, and 1 would mean it
    // came after.
    qsizetype closesBeforeHandOver = -1;
    QObject::connect(m_model.get(), &DailyChallengeViewModel::completed, m_model.get(),
                     [&] { closesBeforeHandOver = closes.count(); });
    // The second click comes while the first completion is still on its way.
    m_fake.fake.script(
            "POST", dailySheetCompletePath,
            Fake::Answer {.body = m_fake.fake.demo("user-challenge-completed.json").dump(),
                          .held = true});
    m_view.click(u"daily-claim"_s);
    // Waits until the completion has reached the fake, which keeps its answer back until
    // `release`. The next click therefore falls inside the time the request is open.
    const auto held = m_fake.heldRequest();
    ASSERT_TRUE(held);
    m_view.click(u"daily-claim"_s);
    m_fake.fake.release(*held);
    ASSERT_TRUE(settledUntil([&] { return closes.count() == 1; }));
    EXPECT_EQ(closesBeforeHandOver, 0);
    EXPECT_EQ(m_fake.fake.requestCount("POST", dailySheetCompletePath), 1U);
}

TEST_F(DailyChallengeSheetTest, TheReviewAndRateSheetsShowTheirTransactions)
{
    // Both sheets below read this page through their own model, so the script has to answer more
    // than once.
    m_fake.fake.script(
            "GET", "bank/transactions/",
            Fake::Answer::json(TransactionPages::page(
                    {dailySheetSpent("pay", "900", "salary", true),
                     dailySheetSpent("lunch", "-12.50", "dining"),
                     dailySheetSpent("bus", "3", nullptr), dailySheetSpent("film", "20", "fun")},
                    std::nullopt)),
            FakeService::Repeat::Always);
    const struct
    {
        ChallengeTransactionsSheet::Kind kind;
        const char *view;
        const char *shown;
        const char *shot;
    } cases[] = {
            {ChallengeTransactionsSheet::Review, "ReviewTransactionsSheet", "review-row-bus",
             "review-sheet"},
            {ChallengeTransactionsSheet::Rate, "RatePurchaseSheet", "rate-worth-it", "rate-sheet"}};
    for (const auto &item : cases) {
        SCOPED_TRACE(item.view);
        m_view.clear();
        // The model lives on the stack for one pass, so the view is cleared at the end of the
        // pass, before the model goes out of scope.
        ChallengeTransactionsSheet model(item.kind, m_banking);
        ASSERT_TRUE(m_view.load(QString::fromLatin1(item.view),
                                {{u"model"_s, QVariant::fromValue(&model)},
                                 {u"width"_s, dailySheetSize.width()},
                                 {u"height"_s, dailySheetSize.height()}},
                                dailySheetSize));
        // Leaving `Loading` ends the wait even when the read failed. The item looked for next is
        // what tells a loaded list from a failure.
        ASSERT_TRUE(settledUntil(
                [&] { return model.state()->phase() != ScreenState::Phase::Loading; }));
        EXPECT_TRUE(m_view.isShown(QString::fromLatin1(item.shown)));
        screenshotAll(QString::fromLatin1(item.shot));
        m_view.clear();
    }
}

} // namespace DailyChallengeSheetTests
