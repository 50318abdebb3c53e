/*
 * Checks how text on screen becomes words for a screen reader: one function removes markup as the
 * text's format demands, the other joins several parts into one phrase. Both are called directly
 * with values from tables, so no window or scene is set up.
 */
#include "Views/Components/SpokenText.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The values of Text.TextFormat.
enum SpokenTextFormat {
    // The format goes to SpokenText::of() as a plain int, so a wrong number here would quietly
    // test another format.
    spokenPlain = 0,
    spokenRich = 1,
    spokenAuto = 2,
    spokenMarkdown = 3,
    spokenStyled = 4
};

TEST(SpokenTextTest, AScreenReaderHearsATextWithoutItsMarkup)
{
    // The format decides what happens to the same kind of characters: tags are spoken as written
    // in plain text and dropped in styled text. In automatic text the content decides, so the tags
    // around Rent go, while the lone less-than sign before $900 stays.
    const struct
    {
        const char *name;
        QString text;
        int format;
        QString spoken;
    } cases[] = {
            {"plain text keeps what looks like markup", u"<b>5</b> & more"_s, spokenPlain,
             u"<b>5</b> & more"_s},
            {"rich text", u"Sent to <b>a@b.example</b>&nbsp;now"_s, spokenRich,
             u"Sent to a@b.example now"_s},
            {"styled text with a link", u"Accept our <a href=\"terms\">Terms of Use</a>."_s,
             spokenStyled, u"Accept our Terms of Use."_s},
            {"automatic text that reads as markup", u"<i>Rent</i> due"_s, spokenAuto,
             u"Rent due"_s},
            {"automatic text that does not", u"Rent < $900 & due"_s, spokenAuto,
             u"Rent < $900 & due"_s},
            {"markdown", u"**Rent** due"_s, spokenMarkdown, u"Rent due"_s},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(SpokenText::of(testCase.text, testCase.format), testCase.spoken) << testCase.name;
}

TEST(SpokenTextTest, AListReadsItsPartsInOrderAndLeavesTheBlankOnesOut)
{
    // A part made of spaces counts as blank, just like an empty one, and leaves no stray comma:
    // four parts with two blanks give "Rent, -$900.00". A comma inside a part is kept as it is.
    const struct
    {
        const char *name;
        QStringList parts;
        QString spoken;
    } cases[] = {
            {"label and figure", {u"Assets"_s, u"$1,200.00"_s}, u"Assets, $1,200.00"_s},
            {"blank parts", {u""_s, u"Rent"_s, u"  "_s, u"-$900.00"_s}, u"Rent, -$900.00"_s},
            {"a part with its own comma", {u"Smith, J."_s, u"$5.00"_s}, u"Smith, J., $5.00"_s},
            {"nothing to say", {u""_s}, QString()},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(SpokenText::list(testCase.parts), testCase.spoken) << testCase.name;
}

} // namespace
