/*
 * Checks when two sets of profile changes compare equal as far as their language member goes. Each
 * row's two optional language changes are put into otherwise default ProfileChanges, and the
 * outcome of == is held against the row's flag.
 */
#include "Networking/Requests/ProfileChanges.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using LanguageChange = ProfileChanges::LanguageChange;

// The other members keep their defaults, so two results can differ only in language.
ProfileChanges withLanguage(std::optional<LanguageChange> language)
{
    ProfileChanges changes;
    changes.language = std::move(language);
    return changes;
}

TEST(ProfileChanges, LanguageChangesAreEqualOnlyInKindAndCode)
{
    // Following the device and setting an empty code send the same text, yet mean different things.
    const struct
    {
        const char *name;
        std::optional<LanguageChange> left;
        std::optional<LanguageChange> right;
        bool equal;
    } cases[] = {
            {"follow device against absent", LanguageChange::followDevice(), std::nullopt, false},
            {"follow device against an empty code", LanguageChange::followDevice(),
             LanguageChange::set(u""_s), false},
            {"two codes that differ", LanguageChange::set(u"en"_s), LanguageChange::set(u"es"_s),
             false},
            {"the same code", LanguageChange::set(u"es"_s), LanguageChange::set(u"es"_s), true},
            {"follow device twice", LanguageChange::followDevice(), LanguageChange::followDevice(),
             true},
            {"both absent", std::nullopt, std::nullopt, true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Comparing the result of == with a flag lets one loop hold the equal and the unequal rows
        // alike.
        EXPECT_EQ(withLanguage(testCase.left) == withLanguage(testCase.right), testCase.equal);
    }
}

} // namespace
