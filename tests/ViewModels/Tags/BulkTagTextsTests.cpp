/*
 * Checks the sentences made from the counts of a bulk tagging: the preview, the title of the apply
 * button and the result. The functions take just a BulkTagResult, whose values are the dry run
 * flag and then the matched, added, already tagged and full counts. The fixture's useSession()
 * changes the language they answer in.
 */
#include "ViewModels/Tags/BulkTagTexts.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BulkTagTextsTests {

using BulkTagTextsTest = LanguageTest;

// A clause appears only when its count is above zero, and the closing one when nothing would be
// added. So {1, 0, 0, 1} gives the singular match, skips the already tagged clause, then gives the
// singular limit and "Nothing to add."
TEST_F(BulkTagTextsTest, ThePreviewNamesTheMatchesThenWhatIsLeftAlone)
{
    const struct
    {
        BulkTagResult preview;
        QString sentence;
    } cases[] = {
            {{true, 40, 31, 7, 2},
             u"40 transactions match. 7 already have this tag. 2 already have the most tags they "
             u"can."_s},
            {{true, 12, 12, 0, 0}, u"12 transactions match."_s},
            {{true, 5, 0, 5, 0},
             u"5 transactions match. 5 already have this tag. Nothing to add."_s},
            {{true, 0, 0, 0, 0}, u"0 transactions match. Nothing to add."_s},
            {{true, 1, 0, 0, 1},
             u"1 transaction matches. 1 already has the most tags it can. Nothing to add."_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BulkTagTexts::previewText(c.preview), c.sentence) << c.preview.matched;
}

// No preview and a preview that adds nothing share the title without a number: 5 matches with 0 to
// add must not read "Tag 5 transactions".
TEST_F(BulkTagTextsTest, TheApplyTitleNamesThePreviewedCountOnlyWhenItAddsAny)
{
    const struct
    {
        std::optional<BulkTagResult> preview;
        QString title;
    } cases[] = {
            {std::nullopt, u"Tag transactions"_s},
            {BulkTagResult {true, 5, 0, 5, 0}, u"Tag transactions"_s},
            {BulkTagResult {true, 1, 1, 0, 0}, u"Tag 1 transaction"_s},
            {BulkTagResult {true, 40, 31, 7, 2}, u"Tag 31 transactions"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BulkTagTexts::applyTitle(c.preview), c.title) << c.title.toStdString();
}

TEST_F(BulkTagTextsTest, TheResultAndThePreviewFollowTheLanguage)
{
    EXPECT_EQ(BulkTagTexts::resultText({false, 40, 31, 7, 2}), u"Tagged 31 transactions."_s);
    EXPECT_EQ(BulkTagTexts::resultText({false, 1, 1, 0, 0}), u"Tagged 1 transaction."_s);

    // The English checks come first because the switch affects each later call.
    useSession(u"es-ES"_s);
    EXPECT_EQ(BulkTagTexts::resultText({false, 40, 31, 7, 2}), u"Se etiquetaron 31 movimientos."_s);
    EXPECT_EQ(BulkTagTexts::previewText({true, 5, 0, 5, 0}),
              u"Coinciden 5 movimientos. 5 ya tienen esta etiqueta. No hay nada que agregar."_s);
}

} // namespace BulkTagTextsTests
