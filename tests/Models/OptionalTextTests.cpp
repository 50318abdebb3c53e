#include "Models/OptionalText.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// An absent text, the empty text (given as empty and as a null QString, which std::optional also
// holds as present) and a text, each held and compared: what std::optional<QString> holds and
// how it compares must not change for being held in the room of a QString.
TEST(OptionalText, HoldsAndComparesWhatStdOptionalHolds)
{
    const std::optional<QString> values[] {std::nullopt, u""_s, QString(), u"Harbour Bank"_s,
                                           u"Harbour bank"_s};
    for (std::size_t left = 0; left < std::size(values); ++left) {
        SCOPED_TRACE(left);
        const OptionalText held(values[left]);
        EXPECT_EQ(held.has_value(), values[left].has_value());
        EXPECT_EQ(bool(held), values[left].has_value());
        EXPECT_EQ(std::optional<QString>(held), values[left]);
        EXPECT_EQ(held.value_or(u"none"_s), values[left].value_or(u"none"_s));
        for (std::size_t right = 0; right < std::size(values); ++right) {
            SCOPED_TRACE(right);
            EXPECT_EQ(held == OptionalText(values[right]), values[left] == values[right]);
        }
    }
}

TEST(OptionalText, AnAbsentTextHasNoValueToRead)
{
    OptionalText text = u"Blue Coffee Co"_s;
    EXPECT_EQ(text.value(), u"Blue Coffee Co"_s);
    EXPECT_EQ(text->size(), 14);
    text.reset();
    EXPECT_FALSE(text.has_value());
    EXPECT_THROW(text.value(), std::bad_optional_access);
    EXPECT_EQ(text, OptionalText(std::nullopt));
}

// An empty text copied, assigned and moved stays present: the presence is the text's own, not a
// flag beside it that one of those could leave behind.
TEST(OptionalText, AnEmptyTextStaysPresentThroughCopiesAndMoves)
{
    const OptionalText empty = QString();
    OptionalText copied = empty;
    OptionalText assigned;
    assigned = copied;
    const OptionalText moved = std::move(copied);
    for (const OptionalText &text : {empty, assigned, moved}) {
        EXPECT_TRUE(text.has_value());
        EXPECT_TRUE(text->isEmpty());
        EXPECT_FALSE(text->isNull());
    }
}

} // namespace
