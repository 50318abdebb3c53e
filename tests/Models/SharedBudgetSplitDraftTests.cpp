#include "Networking/Requests/SharedBudgetSplitDraft.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;

namespace {

using Share = SharedBudgetSplitDraft::Share;

nlohmann::json json(const JsonBody &body)
{
    return nlohmann::json::parse(body.toJson().toStdString());
}

TEST(SharedBudgetSplitDraft, SendsTheModeAndOnlyACustomSplitsSharesInDraftOrder)
{
    const QList<Share> remembered {{u"m1"_s, 60}, {u"m2"_s, 40}};
    const struct
    {
        const char *name;
        SharedBudgetSplitDraft draft;
        nlohmann::json expected;
    } cases[] = {
            {"equal, with its percents and remembered custom shares",
             {SharedBudgetSplitMode::equal, {{u"m1"_s, 50}, {u"m2"_s, 50}}, remembered},
             R"({"mode": "equal"})"_json},
            {"custom in the draft's order, not the remembered one",
             {SharedBudgetSplitMode::custom, {{u"m2"_s, 25}, {u"m1"_s, 75}}, remembered},
             R"({"mode": "custom", "shares": [{"memberId": "m2", "percent": 25},
                                              {"memberId": "m1", "percent": 75}]})"_json},
            // An invalid draft is sent as it stands: the form refuses to save it, not the body.
            {"custom with percents out of range",
             {SharedBudgetSplitMode::custom, {{u"m1"_s, 0}, {u"m2"_s, 150}}, std::nullopt},
             R"({"mode": "custom", "shares": [{"memberId": "m1", "percent": 0},
                                              {"memberId": "m2", "percent": 150}]})"_json},
            {"custom without shares",
             {SharedBudgetSplitMode::custom, {}, std::nullopt},
             R"({"mode": "custom", "shares": []})"_json},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(json(testCase.draft.parameters()), testCase.expected);
    }
}

TEST(SharedBudgetSplitDraft, EqualDraftsAgreeOnModeSharesInOrderAndRememberedShares)
{
    const SharedBudgetSplitDraft draft {SharedBudgetSplitMode::custom,
                                        {{u"m1"_s, 60}, {u"m2"_s, 40}},
                                        QList<Share> {{u"m1"_s, 60}, {u"m2"_s, 40}}};
    EXPECT_EQ(draft, draft);

    auto otherMode = draft;
    otherMode.mode = SharedBudgetSplitMode::equal;
    auto reordered = draft;
    reordered.shares = {{u"m2"_s, 40}, {u"m1"_s, 60}};
    auto otherPercent = draft;
    otherPercent.shares[1].percent = 41;
    auto nothingRemembered = draft;
    nothingRemembered.lastCustom.reset();
    auto otherRemembered = draft;
    otherRemembered.lastCustom = QList<Share> {{u"m1"_s, 50}, {u"m2"_s, 50}};
    for (const auto &different :
         {otherMode, reordered, otherPercent, nothingRemembered, otherRemembered}) {
        EXPECT_NE(different, draft);
    }
}

TEST(SharedBudgetSplitMode, IsReadBackOnlyFromItsExactText)
{
    EXPECT_EQ(SharedBudgetSplitMode::fromRawValue(u"equal"), SharedBudgetSplitMode::equal);
    EXPECT_EQ(SharedBudgetSplitMode::fromRawValue(u"custom"), SharedBudgetSplitMode::custom);
    EXPECT_FALSE(SharedBudgetSplitMode::fromRawValue(u"Equal"));
    EXPECT_FALSE(SharedBudgetSplitMode::fromRawValue(u""));
}

} // namespace
