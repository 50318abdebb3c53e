/*
 * Pins down the text rules behind friend groups, as plain functions with no service or event loop
 * involved. Tables of inputs and expected results cover the normalising of join codes, the cutting
 * of group names and the wording of rank changes, and a last test takes an invite mail apart
 * again. Lengths count characters as the reader sees them, not the UTF-16 units of a QString,
 * which decides where a text is cut.
 */
#include "ViewModels/Gamification/FriendGroupRules.h"

#include "TestSupport/QtPrinters.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(FriendGroupRulesTest, aJoinCodeIsUpperCasedTrimmedAndCutUntilNothingChanges)
{
    // Spaces and tabs are trimmed at the ends but a newline is not, and it shields the space
    // behind it. Punctuation and accented letters are kept.
    const struct
    {
        QString typed;
        QString kept;
    } cases[] = {
            {u"abc 1234"_s, u"ABC 1234"_s},
            {u"  abc12345\t"_s, u"ABC12345"_s},
            {u"ABCDEFGHIJ"_s, u"ABCDEFGH"_s},
            // Cutting leaves a space at the end, which the next round trims.
            {u"ABCDEFG HIJ"_s, u"ABCDEFG"_s},
            // Upper-casing lengthens the text past the code length.
            {u"straße12"_s, u"STRASSE1"_s},
            {u"ab-c.1é"_s, u"AB-C.1É"_s},
            {u"\n abc"_s, u"\n ABC"_s},
            {QString(), QString()},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.typed.toStdString());
        EXPECT_EQ(FriendGroupRules::joinCode(testCase.typed), testCase.kept);
    }
    EXPECT_TRUE(FriendGroupRules::isFullCode(u"ABC 1234"_s));
    EXPECT_FALSE(FriendGroupRules::isFullCode(u"ABC123"_s));
    // Thumb and skin tone form one visible character, so this is 7 + 1 = 8 although the QString
    // holds 11 units.
    EXPECT_TRUE(FriendGroupRules::isFullCode(u"ABCDEFG👍🏽"_s));
}

TEST(FriendGroupRulesTest, aGroupNameIsCutToFortyCharactersAndOtherwiseKeptAsTyped)
{
    // The family is one visible character made of 8 UTF-16 units: 39 + 1 = 40 characters in a
    // QString of 47, so a limit on size() would cut a name that still fits.
    const QString forty = QString(39, u'a') + u"👩‍👩‍👧"_s;
    const struct
    {
        QString typed;
        QString kept;
        bool usable;
    } cases[] = {
            {u"  Uni crew "_s, u"  Uni crew "_s, true},
            {u" \t "_s, u" \t "_s, false},
            {u"\n"_s, u"\n"_s, true},
            {forty, forty, true},
            {forty + u'b', forty, true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.typed.toStdString());
        EXPECT_EQ(FriendGroupRules::groupName(testCase.typed), testCase.kept);
        EXPECT_EQ(FriendGroupRules::isNameUsable(testCase.typed), testCase.usable);
    }
    EXPECT_EQ(FriendGroupRules::characterCount(forty), 40);
}

TEST(FriendGroupRulesTest, aRankChangeShowsItsMagnitudeAndSaysItsDirection)
{
    // Its magnitude is one more than qint64 can hold, so it cannot be had by negating the value in
    // that type.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    const struct
    {
        std::optional<qint64> delta;
        QString number;
        QString accessibleName;
    } cases[] = {
            {std::nullopt, QString(), u"new to this group"_s},
            {0, u"0"_s, u"no change"_s},
            {2, u"2"_s, u"up 2 places"_s},
            {1, u"1"_s, u"up 1 place"_s},
            {-1, u"1"_s, u"down 1 place"_s},
            {-3, u"3"_s, u"down 3 places"_s},
            {lowest, u"9223372036854775808"_s, u"down 9223372036854775808 places"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.accessibleName.toStdString());
        // A missing delta is passed on as 0 as well, so the flag alone keeps "new to this group"
        // apart from "no change".
        const bool known = testCase.delta.has_value();
        const qint64 delta = testCase.delta.value_or(0);
        EXPECT_EQ(FriendGroupRules::rankDeltaNumber(known, delta), testCase.number);
        EXPECT_EQ(FriendGroupRules::rankDeltaAccessibleName(known, delta), testCase.accessibleName);
    }
}

TEST(FriendGroupRulesTest, anInviteIsSharedAsAMailWithEveryPartEncoded)
{
    const QUrl mail(FriendGroupRules::inviteMail(u"Join my Orvanta group"_s, u"Join & win?"_s,
                                                 u"AB#1 2=3"_s,
                                                 u"https://orvanta.example/join/AB1?x=1&y=2"_s),
                    QUrl::StrictMode);
    ASSERT_TRUE(mail.isValid());
    EXPECT_EQ(mail.scheme(), u"mailto"_s);
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Join my Orvanta group"_s);
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded),
              u"Join & win? Code: AB#1 2=3\nhttps://orvanta.example/join/AB1?x=1&y=2"_s);
    // A raw & in the message or link would split the body into further items, and a raw # would
    // start a fragment and cut it short.
    EXPECT_EQ(query.queryItems().size(), 2);

    // A null link, a text that is no URL and a path without scheme and host give no mail at all.
    for (const QString &link : {QString(), u"not a link"_s, u"/join/AB1"_s}) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_TRUE(FriendGroupRules::inviteMail(u"s"_s, u"m"_s, u"c"_s, link).isEmpty());
    }
}

} // namespace
