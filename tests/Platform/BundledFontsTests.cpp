#include "Platform/BundledFonts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture folder holds one font file three times: nested/Symbols.ttf, Symbols.otf and
// Capitals.TTF, so that only the name can decide which are taken.
TEST(BundledFontsTest, registersOnlyFilesEndingInLowerCaseTtfSubfoldersIncluded)
{
    const QStringList registered = registerBundledFonts(u":/bundled-fonts"_s);
    EXPECT_EQ(registered, QStringList {u":/bundled-fonts/nested/Symbols.ttf"_s});
}

TEST(BundledFontsTest, aMissingFolderRegistersNothing)
{
    EXPECT_TRUE(registerBundledFonts(u":/no-such-folder"_s).isEmpty());
}

} // namespace
