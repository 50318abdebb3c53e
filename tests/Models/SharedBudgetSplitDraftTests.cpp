/*
 * Exercises the editable draft of how a shared budget is split, from its creation out of stored
 * data to the body that is sent. A draft holds a mode, the shares in order, and optionally the
 * last custom shares, so that switching to equal and back can restore them. The tests cover that
 * switching, the typing of percents, validation with its messages in two languages, and the even
 * division of a hundred. The final ones build a draft from a stored split and its members, and
 * decide whether a draft differs from what is stored.
 */
#include "Networking/Requests/SharedBudgetSplitDraft.h"

#include "Models/SharedBudgetSplitDrafts.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;

// Lets GoogleTest print a share as "m1 60" when a comparison fails. It stands outside the unnamed
// namespace because GoogleTest finds PrintTo through the namespace of the printed type.
static void PrintTo(const SharedBudgetSplitDraft::Share &share, std::ostream *out)
{
    *out << share.memberID.toStdString() << ' ' << share.percent;
}

// Prints every part that equality looks at, for example "custom [m1 60;m2 40;] remembering
// nothing", so a failed comparison shows which part differs.
static void PrintTo(const SharedBudgetSplitDraft &draft, std::ostream *out)
{
    *out << draft.mode.rawValue().toStdString() << " [";
    for (const auto &share : draft.shares) {
        PrintTo(share, out);
        *out << ';';
    }
    *out << "] remembering ";
    // No remembered shares and an empty remembered list are different drafts; without the word
    // "nothing" both would print alike.
    if (!draft.lastCustom) {
        *out << "nothing";
        return;
    }
    for (const auto &share : *draft.lastCustom) {
        PrintTo(share, out);
        *out << ';';
    }
}

namespace {

using Share = SharedBudgetSplitDraft::Share;

// Parses the body again so that comparisons ignore spacing and the order of keys. The order of a
// JSON array still counts, which the shares need.
nlohmann::json json(const JsonBody &body)
{
    return nlohmann::json::parse(body.toJson().toStdString());
}

// An equal split sends its mode alone, even though the draft holds percents. A custom split always
// sends a shares list, empty if need be, in the order of the draft. The remembered shares are
// never part of the expected body, as they only serve the editing.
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

// Each variant changes exactly one thing, so a part left out of the comparison would make one of
// them equal to the draft. That includes the remembered shares, which means two drafts that send
// the same body can still be unequal.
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

// Unknown, differently capitalised and empty text gives no mode. The fallback to custom seen when
// a SharedBudgetDetail is decoded is therefore not part of fromRawValue.
TEST(SharedBudgetSplitMode, IsReadBackOnlyFromItsExactText)
{
    EXPECT_EQ(SharedBudgetSplitMode::fromRawValue(u"equal"), SharedBudgetSplitMode::equal);
    EXPECT_EQ(SharedBudgetSplitMode::fromRawValue(u"custom"), SharedBudgetSplitMode::custom);
    EXPECT_FALSE(SharedBudgetSplitMode::fromRawValue(u"Equal"));
    EXPECT_FALSE(SharedBudgetSplitMode::fromRawValue(u""));
}

// Everyone gets the whole part of 100 divided by the count, and the first members get one more
// until the rest is used up. For 7 that is 14 with 2 left over, so two receive 15 and five receive
// 14. For 101 the whole part is 0 and the rest 100, which leaves the last member with 0. A count
// of zero or less gives an empty list.
TEST(SharedBudgetSplitDraft, EqualPercentsAddUpToAHundredWithTheRestGoingToTheFirstMembers)
{
    // The round brackets matter: they make a hundred ones, while braces would make a list of the
    // two numbers 100 and 1.
    QList<qint64> hundredOnesThenZero(100, 1);
    hundredOnesThenZero.append(0);
    const struct
    {
        qsizetype count;
        QList<qint64> percents;
    } cases[] = {
            {-1, {}},
            {0, {}},
            {1, {100}},
            {2, {50, 50}},
            {3, {34, 33, 33}},
            {7, {15, 15, 14, 14, 14, 14, 14}},
            {100, QList<qint64>(100, 1)},
            {101, hundredOnesThenZero},
    };
    for (const auto &[count, percents] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(SharedBudgetSplitDraft::equalPercents(count), percents);
    }
}

// Follows one draft from custom to equal and back. Leaving custom stores the shares in lastCustom
// and spreads the percents evenly; returning puts the stored shares back if they fit the current
// members.
TEST(SharedBudgetSplitDraft, SwitchingToEqualRemembersTheCustomPercentsForTheSameMembersOnly)
{
    // The percents add up to 90 on purpose: an unfinished split is remembered as typed and comes
    // back without being corrected.
    SharedBudgetSplitDraft draft {
            SharedBudgetSplitMode::custom, {{u"m1"_s, 60}, {u"m2"_s, 30}}, std::nullopt};

    draft.setMode(SharedBudgetSplitMode::equal);
    EXPECT_EQ(draft,
              (SharedBudgetSplitDraft {SharedBudgetSplitMode::equal,
                                       {{u"m1"_s, 50}, {u"m2"_s, 50}},
                                       QList<Share> {{u"m1"_s, 60}, {u"m2"_s, 30}}}));
    // Choosing equal twice must not store the even 50 and 50 as the custom shares. The return to
    // custom below would otherwise bring back 50 and 50 instead of 60 and 30.
    draft.setMode(SharedBudgetSplitMode::equal);
    EXPECT_EQ(draft.shares, (QList<Share> {{u"m1"_s, 50}, {u"m2"_s, 50}}))
            << "the mode it has already changes nothing";

    draft.setMode(SharedBudgetSplitMode::custom);
    EXPECT_EQ(draft,
              (SharedBudgetSplitDraft {SharedBudgetSplitMode::custom,
                                       {{u"m1"_s, 60}, {u"m2"_s, 30}},
                                       QList<Share> {{u"m1"_s, 60}, {u"m2"_s, 30}}}));

    // Both lists fail to match the draft's members m1, m2: one has them in another order, the
    // other has m3 in place of m2. In either case the current 50 and 50 stay when the mode becomes
    // custom, and the remembered list is left as it was.
    const QList<Share> otherOrder {{u"m2"_s, 30}, {u"m1"_s, 60}};
    const QList<Share> otherMember {{u"m1"_s, 60}, {u"m3"_s, 30}};
    for (const QList<Share> &remembered : {otherOrder, otherMember}) {
        SharedBudgetSplitDraft equal {
                SharedBudgetSplitMode::equal, {{u"m1"_s, 50}, {u"m2"_s, 50}}, remembered};
        equal.setMode(SharedBudgetSplitMode::custom);
        EXPECT_EQ(equal,
                  (SharedBudgetSplitDraft {SharedBudgetSplitMode::custom,
                                           {{u"m1"_s, 50}, {u"m2"_s, 50}},
                                           remembered}));
    }
}

// setPercent neither limits the number nor adjusts the other members, so 150 and 0 are kept and
// the draft is merely invalid. An id it does not have changes nothing and adds no share.
TEST(SharedBudgetSplitDraft, APercentIsSetAsTypedOnlyForAMemberItHas)
{
    SharedBudgetSplitDraft draft {SharedBudgetSplitMode::custom,
                                  {{u"m1"_s, 50}, {u"m2"_s, 50}},
                                  QList<Share> {{u"m1"_s, 50}, {u"m2"_s, 50}}};
    const SharedBudgetSplitDraft before = draft;
    draft.setPercent(10, u"m9"_s);
    EXPECT_EQ(draft, before);

    draft.setPercent(150, u"m2"_s);
    draft.setPercent(0, u"m1"_s);
    EXPECT_EQ(draft.shares, (QList<Share> {{u"m1"_s, 0}, {u"m2"_s, 150}}));
    // Typing alone does not touch the remembered shares; in these tests they change when the mode
    // leaves custom.
    EXPECT_EQ(draft.lastCustom, before.lastCustom);
    EXPECT_FALSE(draft.isValid());
}

class SharedBudgetSplitDraftMessageTest : public LanguageTest
{
};

// Each percent must lie between 1 and 100, and the sum must be 100. The range takes precedence:
// {150, 10} is told about the range and not that 60 percent are too many, and {-20, 120} is
// refused although it adds up to 100. Within the range the message names the gap, with separate
// wording for a gap of 1.
TEST_F(SharedBudgetSplitDraftMessageTest,
       ACustomSplitIsValidOnlyWithEveryoneFromOneToAHundredAddingUp)
{
    // Used for sums beyond 64 bits. Twice the largest value plus 102 would wrap round to exactly
    // 100, as the first two come to -2, so a plain sum could take that split for a valid one.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    const QString outOfRange = u"Give everyone between 1 and 100 percent."_s;
    const QString outOfRangeEs = u"Asigna a cada persona entre 1 y 100 por ciento."_s;
    const struct
    {
        const char *name;
        QList<qint64> percents;
        std::optional<QString> english;
        std::optional<QString> spanish;
    } cases[] = {
            {"adds up", {60, 40}, std::nullopt, std::nullopt},
            {"one member with everything", {100}, std::nullopt, std::nullopt},
            {"a zero, though the total is right", {0, 100}, outOfRange, outOfRangeEs},
            {"over a hundred", {150, 10}, outOfRange, outOfRangeEs},
            {"negative", {-20, 120}, outOfRange, outOfRangeEs},
            {"short of a hundred",
             {40, 40},
             u"20 percent left to give. The shares must add up to 100."_s,
             u"Quedan 20 por ciento por repartir. Las partes deben sumar 100."_s},
            {"one short",
             {50, 49},
             u"1 percent left to give. The shares must add up to 100."_s,
             u"Queda 1 por ciento por repartir. Las partes deben sumar 100."_s},
            {"over",
             {70, 50},
             u"20 percent too many. The shares must add up to 100."_s,
             u"Sobran 20 por ciento. Las partes deben sumar 100."_s},
            {"one over",
             {51, 50},
             u"1 percent too many. The shares must add up to 100."_s,
             u"Sobra 1 por ciento. Las partes deben sumar 100."_s},
            {"nobody",
             {},
             u"100 percent left to give. The shares must add up to 100."_s,
             u"Quedan 100 por ciento por repartir. Las partes deben sumar 100."_s},
            // Totals that do not fit 64 bits must neither wrap into a hundred nor crash.
            {"two of the largest", {largest, largest}, outOfRange, outOfRangeEs},
            {"wrapping round to a hundred", {largest, largest, 102}, outOfRange, outOfRangeEs},
            {"the smallest and the largest", {smallest, largest, 100}, outOfRange, outOfRangeEs},
    };
    for (const auto &[name, percents, english, spanish] : cases) {
        SCOPED_TRACE(name);
        SharedBudgetSplitDraft draft {SharedBudgetSplitMode::custom, {}, std::nullopt};
        // Creates the members m0, m1 and so on, since only the percents matter here. With no
        // percents the draft stays empty, and the message says that all 100 are left to give.
        for (qsizetype index = 0; index < percents.size(); ++index)
            draft.shares.append({u"m%1"_s.arg(index), percents[index]});

        // For a custom split validity and message go together: a draft is valid exactly when there
        // is no message.
        EXPECT_EQ(draft.isValid(), !english);
        storeChoice(u"en"_s);
        EXPECT_EQ(draft.validationMessage(), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(draft.validationMessage(), spanish) << "the language at the moment of the call";
    }
}

// Here the two part ways. An equal split without members is invalid, yet validationMessage() stays
// empty, so a caller cannot take a missing message as proof that the draft may be saved.
TEST(SharedBudgetSplitDraft, AnEqualSplitNeedsSomeoneAndHasNothingToSay)
{
    const SharedBudgetSplitDraft empty {SharedBudgetSplitMode::equal, {}, std::nullopt};
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.validationMessage(), std::nullopt);

    // An equal split of more than a hundred gives some nobody; the service decides on those.
    SharedBudgetSplitDraft crowd {SharedBudgetSplitMode::custom, {}, std::nullopt};
    for (int index = 0; index < 101; ++index)
        crowd.shares.append({u"m%1"_s.arg(index), 1});
    // Going through setMode makes the draft work out the percents itself. The 101st member ends up
    // with 0, which would be out of range in a custom split but does not count against an equal
    // one.
    crowd.setMode(SharedBudgetSplitMode::equal);
    EXPECT_TRUE(crowd.isValid());
    EXPECT_EQ(crowd.validationMessage(), std::nullopt);
}

// Fills in the id, the name, the active flag and the percent, and leaves the other fields at their
// defaults. The id doubles as the name to keep the tables short.
SharedBudgetMember splitDraftMember(const QString &id, int splitPercent)
{
    SharedBudgetMember member;
    member.id = id;
    member.displayName = id;
    member.isActive = true;
    member.splitPercent = splitPercent;
    return member;
}

// The members decide who is in the draft and in what order; the split only supplies percents. A
// member without a stored share falls back to their own splitPercent, and a share for an unknown
// id is dropped. Nothing is rescaled: the second case gives 70, 30 and 10, which is 110 in all and
// is left for validation to judge.
TEST(SharedBudgetSplitDraft, IsMadeForTheMembersInTheirOrderFromTheStoredPercentsOrTheirOwn)
{
    const QList<SharedBudgetMember> members {splitDraftMember(u"m1"_s, 50),
                                             splitDraftMember(u"m2"_s, 30),
                                             splitDraftMember(u"m3"_s, 20)};
    // A custom draft starts with its own shares as lastCustom, in their cleaned-up form. An equal
    // one starts with none, because its percents were not chosen by hand.
    const struct
    {
        const char *name;
        SharedBudgetSplit split;
        SharedBudgetSplitDraft draft;
    } cases[] = {
            {"a split without shares takes each member's own percent",
             {SharedBudgetSplitMode::custom, {}},
             {SharedBudgetSplitMode::custom,
              {{u"m1"_s, 50}, {u"m2"_s, 30}, {u"m3"_s, 20}},
              QList<Share> {{u"m1"_s, 50}, {u"m2"_s, 30}, {u"m3"_s, 20}}}},
            {"stored percents in member order; a missing member keeps theirs, a stranger goes",
             {SharedBudgetSplitMode::custom, {{u"m9"_s, 5}, {u"m3"_s, 10}, {u"m1"_s, 70}}},
             {SharedBudgetSplitMode::custom,
              {{u"m1"_s, 70}, {u"m2"_s, 30}, {u"m3"_s, 10}},
              QList<Share> {{u"m1"_s, 70}, {u"m2"_s, 30}, {u"m3"_s, 10}}}},
            {"an equal split remembers no custom percents",
             {SharedBudgetSplitMode::equal, {{u"m1"_s, 34}, {u"m2"_s, 33}, {u"m3"_s, 33}}},
             {SharedBudgetSplitMode::equal,
              {{u"m1"_s, 34}, {u"m2"_s, 33}, {u"m3"_s, 33}},
              std::nullopt}},
            {"a member named twice keeps the first percent",
             {SharedBudgetSplitMode::custom,
              {{u"m1"_s, 60}, {u"m1"_s, 10}, {u"m2"_s, 20}, {u"m3"_s, 20}}},
             {SharedBudgetSplitMode::custom,
              {{u"m1"_s, 60}, {u"m2"_s, 20}, {u"m3"_s, 20}},
              QList<Share> {{u"m1"_s, 60}, {u"m2"_s, 20}, {u"m3"_s, 20}}}},
    };
    for (const auto &[name, split, draft] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(makeSharedBudgetSplitDraft(split, members), draft);
    }
}

// The draft is held against each member's own splitPercent, looked up by id, so the order of the
// shares is irrelevant. A different mode is a difference even with identical percents, and for
// equal against equal the percents are not compared at all.
TEST(SharedBudgetSplitDraft, DiffersFromTheStoredSplitByModeOrByAnyMembersPercent)
{
    const QList<SharedBudgetMember> members {splitDraftMember(u"m1"_s, 60),
                                             splitDraftMember(u"m2"_s, 40)};
    // Leaves lastCustom empty, as the remembered shares have no bearing on whether there is
    // something to save.
    const auto custom = [](QList<Share> shares) {
        return SharedBudgetSplitDraft {SharedBudgetSplitMode::custom, shares, std::nullopt};
    };
    const auto equal = SharedBudgetSplitDraft {
            SharedBudgetSplitMode::equal, {{u"m1"_s, 50}, {u"m2"_s, 50}}, std::nullopt};
    // In the case of a member left out, m2 counts as 0 against a stored 40 and so differs. The
    // share of m9 goes unnoticed, because only the given members are looked up.
    const struct
    {
        const char *name;
        SharedBudgetSplitDraft draft;
        SharedBudgetSplitMode storedMode;
        bool differs;
    } cases[] = {
            {"the members' own percents", custom({{u"m1"_s, 60}, {u"m2"_s, 40}}),
             SharedBudgetSplitMode::custom, false},
            {"in another order", custom({{u"m2"_s, 40}, {u"m1"_s, 60}}),
             SharedBudgetSplitMode::custom, false},
            {"a stranger's share is not looked at",
             custom({{u"m1"_s, 60}, {u"m2"_s, 40}, {u"m9"_s, 5}}), SharedBudgetSplitMode::custom,
             false},
            {"one percent moved", custom({{u"m1"_s, 59}, {u"m2"_s, 41}}),
             SharedBudgetSplitMode::custom, true},
            {"a member left out", custom({{u"m1"_s, 60}}), SharedBudgetSplitMode::custom, true},
            {"custom to equal", equal, SharedBudgetSplitMode::custom, true},
            {"equal to custom with the same percents", custom({{u"m1"_s, 60}, {u"m2"_s, 40}}),
             SharedBudgetSplitMode::equal, true},
            {"equal to equal, whatever the percents", equal, SharedBudgetSplitMode::equal, false},
    };
    for (const auto &[name, draft, storedMode, differs] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sharedBudgetSplitDiffers(draft, storedMode, members), differs);
    }

    // The counterpart to the member left out above: m2 is stored with 0, so a draft that does not
    // mention them matches and shows no difference.
    const QList<SharedBudgetMember> withANewcomer {splitDraftMember(u"m1"_s, 100),
                                                   splitDraftMember(u"m2"_s, 0)};
    EXPECT_FALSE(sharedBudgetSplitDiffers(custom({{u"m1"_s, 100}}), SharedBudgetSplitMode::custom,
                                          withANewcomer))
            << "a member the draft leaves out counts as 0";
}

} // namespace
