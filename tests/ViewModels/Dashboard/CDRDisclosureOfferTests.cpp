/*
 * Tests when home offers the CDR disclosure and when it asks the service about it at all. A check
 * sends a request if the router has a pending prompt, or if a bank is connected and this session
 * has not asked yet; its task then gives true only for a disclosure that applies and is
 * unanswered. The fake service holds each request open until the test answers it, fails it or
 * cancels the screen's scope, so the tests can look at the router and the offer in between.
 */
#include "ViewModels/Dashboard/CDRDisclosureOffer.h"

#include "Platform/CancellationToken.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/InterfaceTestSwitches.h"
#include "ViewModels/FakeCDRDisclosureService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

class CDRDisclosureOfferTest : public ::testing::Test
{
protected:
    // Runs one check; a request it sends is answered with the state, or fails without one.
    bool check(CDRDisclosureOffer &offer, const std::optional<CDRDisclosureState> &answer)
    {
        // The count before the check is also the index of the request it may send. The task runs
        // up to its first wait as soon as it is called, so a new request is already there to be
        // answered before runTask() waits for the result.
        const int requestsBefore = m_service->states.count();
        auto checking = offer.check(m_screen.token());
        if (m_service->states.count() > requestsBefore) {
            if (answer)
                m_service->states.answer(requestsBefore, *answer);
            else
                m_service->states.fail(requestsBefore);
        }
        return runTask(std::move(checking));
    }

    std::shared_ptr<FakeCDRDisclosureService> m_service
            = std::make_shared<FakeCDRDisclosureService>();
    TestSupport::RecordingAppRouting m_router;
    // Declared after the service and the router, as members are made in that order and the offer
    // is built from both.
    CDRDisclosureOffer m_offer {m_service, m_router, {}};
    // The home screen's, whose going cancels the check's read.
    Async::CancellationScope m_screen;
};

TEST_F(CDRDisclosureOfferTest, OfferedOnlyWhenItAppliesAndIsUnanswered)
{
    struct Case
    {
        bool applies;
        bool answered;
        bool granted;
        // True exactly when it applies and is unanswered; `granted` makes no difference, as the
        // first two rows show.
        bool offered;
    };
    const Case cases[] {
            {true, false, false, true}, {true, false, true, true},    {true, true, false, false},
            {true, true, true, false},  {false, false, false, false}, {false, true, true, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(testing::Message() << "applies " << row.applies << ", answered "
                                        << row.answered << ", granted " << row.granted);
        EXPECT_EQ(disclosureState(row.applies, row.answered, row.granted).isToBeOffered(),
                  row.offered);
        // Raised again for each row, because a check lowers it and the same offer serves all six.
        // Without it the offer would have no reason to ask.
        m_router.pendingDisclosure = true;
        EXPECT_EQ(check(m_offer, disclosureState(row.applies, row.answered, row.granted)),
                  row.offered);
    }
}

TEST_F(CDRDisclosureOfferTest, APendingPromptAsksEvenWithoutABankAndIsLoweredBeforeTheRequest)
{
    m_router.pendingDisclosure = true;
    auto checking = m_offer.check(m_screen.token());
    // Looked at while the request is still open: the prompt is lowered and the offer counts as
    // asked before any answer has come.
    EXPECT_FALSE(m_router.pendingDisclosure);
    EXPECT_TRUE(m_offer.hasAsked());
    ASSERT_EQ(m_service->states.count(), 1);
    m_service->states.answer(0, disclosureState(true, false, false));
    EXPECT_TRUE(runTask(std::move(checking)));
}

TEST_F(CDRDisclosureOfferTest, AConnectedUserIsAskedOnceInTheSession)
{
    m_router.connected = true;
    // The failed request still uses up the session's one question, so the next check sends nothing
    // although its answer would have led to an offer.
    EXPECT_FALSE(check(m_offer, std::nullopt)) << "a failure offers nothing";
    EXPECT_FALSE(check(m_offer, disclosureState(true, false, false)));
    EXPECT_EQ(m_service->states.count(), 1) << "a failed request is not repeated";

    m_router.pendingDisclosure = true;
    EXPECT_TRUE(check(m_offer, disclosureState(true, false, false)))
            << "a new bank connection asks again";
    EXPECT_EQ(m_service->states.count(), 2);

    // A new offer over the same router: that the session has asked is remembered there, not in the
    // offer, so the count stays at 2.
    CDRDisclosureOffer nextVisit {m_service, m_router, {}};
    EXPECT_FALSE(check(nextVisit, disclosureState(true, false, false)))
            << "a disclosure closed without an answer stays closed on the next visit";
    EXPECT_EQ(m_service->states.count(), 2);

    // What the router's sign-out forgets.
    m_router.askedDisclosure = false;
    CDRDisclosureOffer nextSession {m_service, m_router, {}};
    EXPECT_TRUE(check(nextSession, disclosureState(true, false, false)));
    EXPECT_EQ(m_service->states.count(), 3);
}

// Home going, or a sign-out taking it away, ends the read at once; the offer counts as asked, as a
// failed read does, and shows nothing.
TEST_F(CDRDisclosureOfferTest, AReadCancelledWithItsScreenEndsAtOnceAndOffersNothing)
{
    m_router.connected = true;
    auto checking = m_offer.check(m_screen.token());
    ASSERT_EQ(m_service->states.count(), 1);
    EXPECT_FALSE(m_service->states.hasEnded(0));
    // Cancelled while the read is waiting. The read must have ended by the next line, before
    // runTask() gives the check a chance to go on.
    m_screen.cancel();
    EXPECT_TRUE(m_service->states.hasEnded(0)) << "the read ends with its screen";
    EXPECT_FALSE(runTask(std::move(checking)));
    EXPECT_TRUE(m_offer.hasAsked());
}

TEST_F(CDRDisclosureOfferTest, NoBankAndNoPendingPromptAsksNothing)
{
    // The router is left as it starts, with neither a bank nor a prompt, so the answer passed here
    // is never used.
    EXPECT_FALSE(check(m_offer, disclosureState(true, false, false)));
    EXPECT_EQ(m_service->states.count(), 0);
    EXPECT_FALSE(m_offer.hasAsked());
}

TEST_F(CDRDisclosureOfferTest, TheInterfaceTestArgumentOffersAtOnceWithoutAsking)
{
    // Both reasons to ask are given, so the absence of a request is the switch's doing alone.
    m_router.pendingDisclosure = true;
    m_router.connected = true;
    CDRDisclosureOffer offer {m_service, m_router, {.showCDRDisclosure = true}};
    EXPECT_TRUE(runTask(offer.check(m_screen.token())));
    EXPECT_EQ(m_service->states.count(), 0);
    EXPECT_FALSE(offer.hasAsked());
    EXPECT_TRUE(m_router.pendingDisclosure) << "the prompt stays pending";
}

} // namespace
