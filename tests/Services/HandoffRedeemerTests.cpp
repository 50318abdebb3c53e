/*
 * Follows a pending handoff code through its redemption: the code is kept in the store,
 * redeemPending sends it, and the answer decides whether it is settled, kept or counted as a
 * failure, and which notice is shown. Most tests use a fake that either answers at once or holds
 * the call open, so that another code or a sign-out can arrive in between. The last test puts the
 * real handoff service over the fake server instead. The redeemer and the test share one set of
 * scoped preferences, so the store shows what a redemption left behind.
 */
#include "Services/HandoffRedeemer.h"

#include "DemoHandoff.h"
#include "Networking/APIError.h"
#include "Platform/UserDefaults.h"
#include "ServiceOverFake.h"
#include "Services/BankingService.h"
#include "Services/HandoffService.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

// Lets a failed comparison show the notice by its message text.
static void PrintTo(const HandoffNotice &notice, std::ostream *out)
{
    *out << notice.message().toStdString();
}

namespace {

const QString code = u"ABCD23"_s;
const QString newerCode = u"WXYZ89"_s;

// The body defaults to empty for the cases where the status alone is meant to decide.
StatusAndBody handoffRedeemerAnswer(int status, const char *body = "")
{
    return {status, QByteArray(body)};
}

// Answers at once when an answer is set, else waits until the test answers.
class FakeRedeeming : public HandoffRedeeming
{
public:
    QCoro::Task<StatusAndBody> redeem(QString sentCode, Async::CancellationToken token) override
    {
        // Noted before any answer, so the list also counts calls that end in an exception or are
        // still waiting.
        codes.append(sentCode);
        // An outcome that throws does so inside the coroutine, so the redeemer meets the error
        // when it awaits the task, as it would with a failed request.
        if (answerAtOnce)
            co_return answerAtOnce();
        // Suspends here until the test answers. Calls are answered by their position, 0 for the
        // first one that waited and 1 for the next.
        auto waiting = pending.next(std::move(token));
        co_return co_await waiting;
    }

    std::function<StatusAndBody()> answerAtOnce;
    TestSupport::PendingAnswers<StatusAndBody> pending;
    QStringList codes;
};

class HandoffRedeemerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    std::optional<qint64> attempts() const
    {
        return UserDefaults::standard()->integer(u"pendingHandoffAttempts"_s);
    }

    TestSupport::ScopedPreferences m_preferences;
    HandoffCodeStore kept {UserDefaults::standard()};
    // Shared with the redeemer, so a test can change the answers and read the sent codes while a
    // redemption is under way.
    std::shared_ptr<FakeRedeeming> api = std::make_shared<FakeRedeeming>();
    std::shared_ptr<HandoffRedeemer> redeemer = std::make_shared<HandoffRedeemer>(kept, api);
};

TEST_F(HandoffRedeemerTest, TheAnswerSettlesTheCodeAndPicksTheNotice)
{
    using Outcome = std::function<StatusAndBody()>;
    const struct
    {
        const char *name;
        Outcome outcome;
        bool codeStays;
        // Each case starts with two counted failures. Afterwards 2 means the code stayed without a
        // new failure, 3 that this one was counted, and an empty value that the count went away
        // with the code.
        std::optional<qint64> attemptsAfter;
        std::optional<HandoffNotice> notice;
    } cases[] = {
            {"charges added",
             [] { return handoffRedeemerAnswer(200, R"({"imported": 3, "alreadyTracked": 1})"); },
             false, std::nullopt, HandoffNotice::added},
            {"all there already",
             [] {
                 return handoffRedeemerAnswer(
                         200, R"({"imported": 0, "alreadyTracked": 2, "source": "web"})");
             },
             false, std::nullopt, HandoffNotice::alreadyThere},
            {"nothing handed over",
             [] { return handoffRedeemerAnswer(200, R"({"imported": 0, "alreadyTracked": 0})"); },
             false, std::nullopt, std::nullopt},
            {"a body that is not the result", [] { return handoffRedeemerAnswer(200, "<html>"); },
             false, std::nullopt, std::nullopt},
            {"malformed", [] { return handoffRedeemerAnswer(400); }, false, std::nullopt,
             std::nullopt},
            {"unknown", [] { return handoffRedeemerAnswer(404, R"({"detail": "Not found."})"); },
             false, std::nullopt, std::nullopt},
            {"another currency", [] { return handoffRedeemerAnswer(409); }, false, std::nullopt,
             HandoffNotice::differentCurrency},
            {"update required", [] { return handoffRedeemerAnswer(426); }, true, 2, std::nullopt},
            {"a server failure counts", [] { return handoffRedeemerAnswer(503); }, true, 3,
             std::nullopt},
            {"refused credentials count", []() -> StatusAndBody { throw APIError::unauthorized(); },
             true, 3, std::nullopt},
            {"no answer", []() -> StatusAndBody { throw APIError::noResponse(); }, true, 2,
             std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // One redeemer serves all cases, so a notice from the case before would otherwise pass for
        // this one's.
        redeemer->setNotice(std::nullopt);
        // Keeping the code again restarts its count at nothing, and the two failures after it give
        // the starting value. A 503 then leads to 3, while a 426 or no answer at all leaves 2:
        // those say nothing against the code.
        kept.keep(code);
        kept.countFailedAttempt(code);
        kept.countFailedAttempt(code);
        api->answerAtOnce = testCase.outcome;

        runTask(redeemer->redeemPending());

        EXPECT_EQ(api->codes.last(), code);
        // A 200 settles the code even if its body cannot be read as a result; such an answer just
        // brings no notice. So do 400, 404 and 409, as trying again would not help.
        EXPECT_EQ(kept.pendingCode(), testCase.codeStays ? std::optional(code) : std::nullopt);
        EXPECT_EQ(attempts(), testCase.attemptsAfter);
        EXPECT_EQ(redeemer->notice(), testCase.notice);
        // Checked after failures too, since a redeemer left marked as busy would turn away the
        // next call.
        EXPECT_FALSE(redeemer->isRedeeming());
    }
}

TEST_F(HandoffRedeemerTest, AFailingCodeIsTriedOncePerCallAndGivenUpOnTheFifth)
{
    kept.keep(code);
    api->answerAtOnce = [] {
        return handoffRedeemerAnswer(500);
    };
    // Each call sends the code once and does not retry by itself, so the number of codes sent
    // equals the number of calls made, one below the limit.
    for (int call = 1; call < HandoffCodeStore::maximumFailedAttempts; ++call)
        runTask(redeemer->redeemPending());
    EXPECT_EQ(api->codes.size(), HandoffCodeStore::maximumFailedAttempts - 1);
    EXPECT_EQ(kept.pendingCode(), code);

    // This failure reaches the limit, and the code is dropped although the server never refused it
    // as such.
    runTask(redeemer->redeemPending());
    EXPECT_EQ(kept.pendingCode(), std::nullopt);
}

TEST_F(HandoffRedeemerTest, ACodeKeptDuringARedemptionIsRedeemedInTheSameCall)
{
    kept.keep(code);
    // The task starts running at once and stops at the fake's open answer, so the redeemer is
    // already busy on the next line. The task is held in a variable because it is finished further
    // down.
    auto running = redeemer->redeemPending();
    EXPECT_TRUE(redeemer->isRedeeming());
    // Returns without waiting for the first call and sends nothing; were it to wait, this line
    // would not come back, as the answer is given later.
    runTask(redeemer->redeemPending());
    EXPECT_EQ(api->codes, QStringList {code}) << "a second call returns at once";

    kept.keep(newerCode);
    // Answering resumes the first call within this statement. It finds the older code replaced,
    // leaves the newer one pending and sends it straight away, which is why the second request can
    // be checked on the very next line.
    api->pending.answer(0, handoffRedeemerAnswer(409));
    EXPECT_EQ(api->codes, (QStringList {code, newerCode}));
    EXPECT_EQ(kept.pendingCode(), newerCode) << "the older code's answer leaves the newer one";

    // Position 1 is the request for the newer code, made by the same running call. Its result
    // gives the final notice, not the currency mismatch of the older code.
    api->pending.answer(1, handoffRedeemerAnswer(200, R"({"imported": 1, "alreadyTracked": 0})"));
    runTask(std::move(running));
    EXPECT_EQ(kept.pendingCode(), std::nullopt);
    EXPECT_EQ(redeemer->notice(), HandoffNotice::added);
    EXPECT_FALSE(redeemer->isRedeeming());
}

TEST_F(HandoffRedeemerTest, AnAnswerAfterASignOutSettlesItsCodeButShowsNothing)
{
    // Signing out is a static call that works on the shared redeemer, so this one has to be
    // registered first.
    HandoffRedeemer::setShared(redeemer);
    // A notice already on display, so that its removal by the sign-out can be seen.
    redeemer->setNotice(HandoffNotice::alreadyThere);
    kept.keep(code);
    auto running = redeemer->redeemPending();

    // Attached after the redemption began, so the one signal counted below comes from the
    // sign-out.
    QSignalSpy sessions(redeemer.get(), &HandoffRedeemer::sessionChanged);
    HandoffRedeemer::clearForSignOut();
    EXPECT_EQ(sessions.size(), 1);
    EXPECT_EQ(redeemer->notice(), std::nullopt);
    EXPECT_EQ(kept.pendingCode(), code) << "signing out keeps the pending code";

    kept.keep(newerCode);
    // Two imported charges would normally bring the notice for added ones. The session has changed
    // since the request was sent, so the answer is taken without showing anything.
    api->pending.answer(0, handoffRedeemerAnswer(200, R"({"imported": 2, "alreadyTracked": 0})"));
    // The call ends here instead of going on to the newer code, unlike in the test above where no
    // sign-out came between.
    runTask(std::move(running));
    EXPECT_EQ(redeemer->notice(), std::nullopt);
    EXPECT_EQ(api->codes, QStringList {code}) << "the signed-out session redeems no more";
    EXPECT_EQ(kept.pendingCode(), newerCode) << "left for the next user";
    EXPECT_FALSE(redeemer->isRedeeming());
}

// The redeemer over the service's handoff route and the demo user's handoffs.
TEST_F(HandoffRedeemerTest, TheDemoUsersCodeAddsItsChargesOnce)
{
    ServiceOverFake<BankingService> over;
    // The handoff service uses the banking service's client, so both talk to the same fake, and
    // charges added by a redemption show up in the expenses read back through it.
    const auto served = std::make_shared<HandoffRedeemer>(
            kept, std::make_shared<HandoffService>(over.service().client()));
    // Fetches anew on each use, so the lists before and after the redemptions are two separate
    // answers.
    const auto recurringMerchants = [&] {
        QStringList merchants;
        for (const auto &expense : runTask(over.service().fetchRecurringExpenses({})).results)
            merchants.append(expense.merchantName);
        return merchants;
    };
    // Without this check, a merchant that was there from the start would make the test pass with
    // no charge added.
    EXPECT_FALSE(recurringMerchants().contains(u"Coastline Insurance"_s));

    // The order counts: the same code comes twice, first adding its charges and then finding them
    // present. An unknown code and one in another currency follow, and neither may undo that.
    const struct
    {
        QString code;
        std::optional<HandoffNotice> notice;
    } redemptions[] = {
            {QString::fromLatin1(Fake::DemoHandoff::chargesCode), HandoffNotice::added},
            {QString::fromLatin1(Fake::DemoHandoff::chargesCode), HandoffNotice::alreadyThere},
            {u"ZZZZ99"_s, std::nullopt},
            {QString::fromLatin1(Fake::DemoHandoff::foreignCurrencyCode),
             HandoffNotice::differentCurrency},
    };
    for (const auto &redemption : redemptions) {
        SCOPED_TRACE(redemption.code.toStdString());
        served->setNotice(std::nullopt);
        kept.keep(redemption.code);
        runTask(served->redeemPending());
        EXPECT_EQ(served->notice(), redemption.notice);
        // All four outcomes settle the code, including the unknown one that shows no notice.
        EXPECT_EQ(kept.pendingCode(), std::nullopt);
        const auto sent = over.lastRequest("POST", "connectors/handoff/redeem/");
        EXPECT_EQ(sent.jsonBody(), nlohmann::json({{"code", redemption.code.toStdString()}}));
    }
    const auto merchants = recurringMerchants();
    // Counted rather than looked up, because a second redemption that added the charges again
    // would still contain the name.
    EXPECT_EQ(merchants.count(u"Coastline Insurance"_s), 1);
    EXPECT_EQ(merchants.count(u"Little Dolphins Swim School"_s), 1);
}

} // namespace
