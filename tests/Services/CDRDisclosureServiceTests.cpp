/*
 * Checks CDRDisclosureService over a fake service: reading the disclosure state, storing a choice,
 * and the errors that come out when the service refuses or answers incompletely. Each test makes
 * its own fake, scripts an answer where the demo one will not do, and runs the call to its end.
 */
#include "Services/CDRDisclosureService.h"

#include "Networking/APIError.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto disclosurePath = "notifications/cdr-email-disclosure/";

TEST(CDRDisclosureService, ReadsTheStateTheServiceSends)
{
    ServiceOverFake<CDRDisclosureService> over;
    const CDRDisclosureState state = runTask(over.service().fetchState({}));
    EXPECT_TRUE(state.applies);
    EXPECT_FALSE(state.answered);
    EXPECT_FALSE(state.granted);
    EXPECT_EQ(state.disclosure.decline, u"Not now"_s);
    EXPECT_EQ(state.disclosure.points.size(), 3);
    EXPECT_EQ(over.lastRequest("GET", disclosurePath).header("Authorization"), "Bearer access");
}

TEST(CDRDisclosureService, AChoiceSendsOnlyGrantedAsABooleanAndGivesWhatWasStored)
{
    ServiceOverFake<CDRDisclosureService> over;
    // Runs both values, because a refusal has to travel as an explicit false. Comparing the whole
    // body also rules out extra fields.
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        over.fake.script("POST", disclosurePath, Fake::Answer::json({{"granted", granted}}));
        EXPECT_EQ(runTask(over.service().setGranted(granted, {})), granted);
        EXPECT_EQ(over.lastRequest("POST", disclosurePath).jsonBody(),
                  (nlohmann::json {{"granted", granted}}));
    }
}

TEST(CDRDisclosureService, FailuresAreTheClientsErrors)
{
    struct Case
    {
        const char *name;
        const char *method;
        Fake::Answer answer;
        APIError::Kind kind;
    };
    // The last two rows carry no error status, but a required field is absent. Such an answer
    // counts as noResponse, the kind that also stands for no usable answer, while the 503 stays a
    // serverError.
    const Case cases[] {
            {"a refusal", "GET", Fake::Answer::json({{"detail", "Try later."}}, 503),
             APIError::Kind::serverError},
            {"a state without its disclosure", "GET",
             Fake::Answer::json({{"applies", false}, {"granted", false}, {"answered", false}}),
             APIError::Kind::noResponse},
            {"a choice answer without granted", "POST",
             Fake::Answer::json(nlohmann::json::object()), APIError::Kind::noResponse},
    };
    ServiceOverFake<CDRDisclosureService> over;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        over.fake.script(row.method, disclosurePath, row.answer);
        try {
            // The method decides which call is made, so that it meets the answer scripted for that
            // same route.
            if (std::string_view(row.method) == "GET")
                runTask(over.service().fetchState({}));
            else
                runTask(over.service().setGranted(true, {}));
            ADD_FAILURE() << "the request did not fail";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), row.kind) << error.what();
        }
    }
}

} // namespace
