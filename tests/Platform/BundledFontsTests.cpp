#include "Platform/BundledFonts.h"

#include <QResource>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each fixture folder holds one font file three times: nested/Symbols.ttf, Symbols.otf and
// Capitals.TTF, so that only the name can decide which are taken. One folder is stored
// compressed, as resources are by default, the other uncompressed, so that the font is read in
// place.
struct FontFolder
{
    QString root;
    QResource::Compression storage;
};

class BundledFontsTest : public testing::TestWithParam<FontFolder>
{
};

TEST_P(BundledFontsTest, registersOnlyFilesEndingInLowerCaseTtfSubfoldersIncluded)
{
    const FontFolder folder = GetParam();
    const QString font = folder.root + u"/nested/Symbols.ttf"_s;
    ASSERT_EQ(QResource(font).compressionAlgorithm(), folder.storage) << "the fixture's storage";

    const QStringList registered = registerBundledFonts(folder.root);

    EXPECT_EQ(registered, QStringList {font});
}

INSTANTIATE_TEST_SUITE_P(
        Storage, BundledFontsTest,
        testing::Values(FontFolder {u":/bundled-fonts"_s, QResource::ZstdCompression},
                        FontFolder {u":/bundled-fonts-stored"_s, QResource::NoCompression}),
        [](const testing::TestParamInfo<FontFolder> &folder) {
            return folder.param.storage == QResource::NoCompression ? std::string("Uncompressed")
                                                                    : std::string("Compressed");
        });

TEST(BundledFontsMissingTest, aMissingFolderRegistersNothing)
{
    EXPECT_TRUE(registerBundledFonts(u":/no-such-folder"_s).isEmpty());
}

} // namespace
