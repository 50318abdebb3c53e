/*
 * Checks the question about a new user's goals: how the options and the earlier selection decode,
 * and how a set of chosen ids is put into order. The decoding rows vary one small document, while
 * the ordering test works on option constants. The last test joins the two by passing the fake
 * service's decoded selection through chosenIDs() and expecting it back unchanged.
 */
#include "Models/OnboardingGoals.h"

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

// Also the expected value of the option in the decoding rows, so its texts must match the JSON
// there.
const OnboardingGoalOption saveMore {u"save_more"_s, u"Save more"_s,
                                     u"Put something aside every pay."_s};
const OnboardingGoalOption payOffDebt {u"pay_off_debt"_s, u"Pay off debt"_s,
                                       u"Clear cards and loans sooner."_s};
const OnboardingGoalOption trackSpending {u"track_spending"_s, u"Track spending"_s,
                                          u"Know where the money goes."_s};

TEST(OnboardingGoals, DecodeCases)
{
    const auto goals = R"({"options": [{"id": "save_more", "title": "Save more",
        "subtitle": "Put something aside every pay."}], "selected": ["save_more"]})"_json;
    // An empty selection means the question is not answered yet and is valid. A missing or null
    // one is a failure, so the two cases cannot be confused.
    const DecodeCase::Row<OnboardingGoals> rows[] {
            {"every member", DecodeCase::text(goals),
             OnboardingGoals {{saveMore}, {u"save_more"_s}}},
            {"not answered yet", with(goals, "selected", nlohmann::json::array()),
             OnboardingGoals {{saveMore}, {}}},
            {"without its selection", without(goals, {"selected"}),
             Failure {Kind::keyNotFound, u"selected"_s}},
            {"a null selection", with(goals, "selected", nullptr),
             Failure {Kind::valueNotFound, u"selected"_s}},
            {"an option without its subtitle",
             R"({"options": [{"id": "save_more", "title": "Save more"}], "selected": []})",
             Failure {Kind::keyNotFound, u"options.[0].subtitle"_s}},
    };
    DecodeCase::expectRows(rows);

    // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas would otherwise split the value into several macro arguments.
    EXPECT_NE(saveMore, (OnboardingGoalOption {u"save_more"_s, u"Save more"_s, u""_s}))
            << "options are equal only when all three fields are";
}

TEST(OnboardingGoalOption, TheChosenIdsFollowTheOptionsOrder)
{
    // A QSet has no order of its own, so the result must take its order from this list. Choosing
    // track_spending and save_more gives save_more first. Ids that match no option exactly, such
    // as retire_early or Save_More, are left out.
    const QList options {saveMore, payOffDebt, trackSpending};
    const struct
    {
        const char *name;
        QSet<QString> chosen;
        QStringList expected;
    } cases[] {
            {"one option and an id of none",
             {u"pay_off_debt"_s, u"retire_early"_s},
             {u"pay_off_debt"_s}},
            {"chosen last to first",
             {u"track_spending"_s, u"save_more"_s},
             {u"save_more"_s, u"track_spending"_s}},
            {"nothing chosen", {}, {}},
            {"an id in another case", {u"Save_More"_s}, {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OnboardingGoalOption::chosenIDs(row.chosen, options), row.expected);
    }
}

TEST(OnboardingGoals, TheFakeServiceQuestionDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto goals = Decoder::parse(DecodeCase::text(fake.demo("user-onboarding-goals.json")))
                               .value<OnboardingGoals>();
    // With no options and no selection, the comparison below would hold without testing anything.
    ASSERT_FALSE(goals.options.isEmpty());
    // The inner braces turn the selected list into a set, which loses order and repeats. Getting
    // the same list back therefore shows that it names offered options, once each and in the
    // options' order.
    EXPECT_EQ(OnboardingGoalOption::chosenIDs({goals.selected.cbegin(), goals.selected.cend()},
                                              goals.options),
              goals.selected)
            << "the earlier answer names offered options, in their order";
}

} // namespace
