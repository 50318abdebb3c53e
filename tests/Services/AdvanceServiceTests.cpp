/*
 * Runs the advance service's offer request against a fake HTTP service and checks the request's
 * path, the decoded offer, and the kind of APIError in which a refused or undecodable answer ends.
 */
#include "Services/AdvanceService.h"

#include "Networking/APIError.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto advanceOfferPath = "advance/offer/";

TEST(AdvanceServiceTest, TheOfferIsAskedForAndAnyFailureIsTheClientsError)
{
    ServiceOverFake<AdvanceService> over;
    // Nothing is scripted yet, so this offer is the fake's own answer.
    const AdvanceOffer offer = runTask(over.service().fetchOffer({}));
    EXPECT_EQ(offer.id, u"adv-5d21"_s);
    EXPECT_EQ(over.lastRequest("GET", advanceOfferPath).target, "/advance/offer/");

    const struct
    {
        const char *name;
        Fake::Answer answer;
        APIError::Kind kind;
    } cases[] = {
            {"no offer", Fake::Answer::json({{"detail", "Not found."}}, 404),
             APIError::Kind::notFound},
            {"an offer without its status",
             Fake::Answer::json({{"id", "adv-1"},
                                 {"eligibilityScore", 0.5},
                                 {"maxAmount", 100},
                                 {"feePercentage", "4.5"},
                                 {"expiresAt", "2025-03-18T23:59:59Z"}}),
             // The client tells a 2xx body that does not decode as no usable answer.
             APIError::Kind::noResponse},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Scripted before the fetch, so that this row's answer is the one the request meets.
        over.fake.script("GET", advanceOfferPath, test.answer);
        try {
            runTask(over.service().fetchOffer({}));
            // Reached when the fetch returns instead of throwing; without it such a row would pass
            // with nothing checked.
            ADD_FAILURE() << "the fetch did not fail";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), test.kind);
        }
    }
}

} // namespace
