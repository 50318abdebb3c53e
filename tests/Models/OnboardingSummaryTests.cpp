/*
 * Checks the onboarding checklist: how its steps and summary decode, how unfinished steps are
 * sorted into ready and waiting, and what text a waiting step shows. The decoding rows vary small
 * JSON documents. The sorting and text tests build steps through a helper that derives the wording
 * from the id. The outstanding count is taken from the service throughout, and the last test
 * checks that the fake service's count agrees with its own steps.
 */
#include "Models/OnboardingSummary.h"

#include "FakeService.h"
#include "Models/DecodeCase.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// Makes a step whose title, subtitle and route all follow from its id, so tests need to state just
// the two flags. Steps with different ids are never equal.
OnboardingStep step(const QString &id, bool done, bool ready)
{
    return {id, u"Title of "_s + id, u"Subtitle of "_s + id, done, ready, id};
}

TEST(OnboardingStep, DecodeCases)
{
    const auto setBudget = R"({"id": "set_budget", "title": "Set a budget",
        "subtitle": "Pick a limit for the categories you spend most on.", "done": false,
        "ready": true, "route": "budgets"})"_json;
    const OnboardingStep expected {u"set_budget"_s,
                                   u"Set a budget"_s,
                                   u"Pick a limit for the categories you spend most on."_s,
                                   false,
                                   true,
                                   u"budgets"_s};
    // The unknown icon is passed over. The flags must be JSON booleans, so a 0 for done is a
    // typeMismatch and is not read as false.
    const DecodeCase::Row<OnboardingStep> rows[] {
            {"every member, and one it does not know", with(setBudget, "icon", "chart"), expected},
            {"without its readiness", without(setBudget, {"ready"}),
             Failure {Kind::keyNotFound, u"ready"_s}},
            {"without its route", without(setBudget, {"route"}),
             Failure {Kind::keyNotFound, u"route"_s}},
            {"done as a number", with(setBudget, "done", 0),
             Failure {Kind::typeMismatch, u"done"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(OnboardingStep, AWaitingStepSaysWhatItWaitsFor)
{
    // The reason depends on the id, matched exactly. An id without a text of its own gets the
    // general one, and so does Set_Goal, because its case differs from set_goal.
    const struct
    {
        const char *id;
        QString reason;
    } cases[] {
            {"set_budget", u"Available once we've seen a few more transactions."_s},
            {"set_goal", u"Connect a bank first."_s},
            {"connect_bank", u"Not available yet."_s},
            {"Set_Goal", u"Not available yet."_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.id);
        // Both flags are false, which is the state of a waiting step.
        EXPECT_EQ(step(QString::fromLatin1(row.id), false, false).waitingReason(), row.reason);
    }
}

TEST(OnboardingSummary, DecodeCases)
{
    const auto summary = R"({"steps": [{"id": "connect_bank", "title": "Connect your bank",
        "subtitle": "See every account in one place.", "done": true, "ready": true,
        "route": "connect_bank"}], "outstandingCount": 2, "complete": false})"_json;
    // The first row sends a count of 2 beside a single step that is already done. Counting the
    // unfinished steps would give 0, so the row fails if the sent number is not kept. An empty
    // list of steps is valid as well.
    const DecodeCase::Row<OnboardingSummary> rows[] {
            {"the service's count, not the steps'", DecodeCase::text(summary),
             OnboardingSummary {{OnboardingStep {u"connect_bank"_s, u"Connect your bank"_s,
                                                 u"See every account in one place."_s, true, true,
                                                 u"connect_bank"_s}},
                                2,
                                false}},
            {"complete with no steps", R"({"steps": [], "outstandingCount": 0, "complete": true})",
             OnboardingSummary {{}, 0, true}},
            {"without its count", without(summary, {"outstandingCount"}),
             Failure {Kind::keyNotFound, u"outstandingCount"_s}},
            {"a step without its title",
             R"({"steps": [{"id": "set_goal", "subtitle": "", "done": false, "ready": false,
                 "route": "goals"}], "outstandingCount": 1, "complete": false})",
             Failure {Kind::keyNotFound, u"steps.[0].title"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(OnboardingSummary, UnfinishedStepsAreReadyOrWaitingInTheirOrder)
{
    // The six steps cover the four mixes of the flags. A done step belongs to neither list,
    // whether ready (connect_bank) or not (review). That leaves two ready and two waiting, four in
    // all, while the count is set to 9 so that it cannot be mistaken for a computed one.
    const OnboardingSummary summary {
            {step(u"connect_bank"_s, true, true), step(u"set_goal"_s, false, false),
             step(u"set_budget"_s, false, true), step(u"review"_s, true, false),
             step(u"invite"_s, false, false), step(u"first_check_in"_s, false, true)},
            9,
            false};
    // The expected lists keep the order of the summary's steps. The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(summary.readySteps(),
              (QList {step(u"set_budget"_s, false, true), step(u"first_check_in"_s, false, true)}));
    EXPECT_EQ(summary.waitingSteps(),
              (QList {step(u"set_goal"_s, false, false), step(u"invite"_s, false, false)}));
    EXPECT_EQ(summary.outstandingCount, 9) << "never worked out again from the steps";
}

TEST(OnboardingSummary, TheFakeServiceChecklistDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto summary = Decoder::parse(DecodeCase::text(fake.demo("user-onboarding.json")))
                                 .value<OnboardingSummary>();
    EXPECT_FALSE(summary.complete);
    // An unfinished step is either ready or waiting, so the two lists together hold the unfinished
    // steps. The demo checklist must keep its count in line with that sum, although the type
    // itself does not require it.
    EXPECT_EQ(summary.outstandingCount,
              summary.readySteps().size() + summary.waitingSteps().size());
}

} // namespace
