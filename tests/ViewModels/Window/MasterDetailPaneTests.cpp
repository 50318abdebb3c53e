#include "ViewModels/Window/MasterDetailPane.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(MasterDetailPane, theStoredSelectionElseTheFirstItemIsSelected)
{
    struct Case
    {
        const char *what;
        QVariantList ids;
        QVariant selected;
        std::optional<qsizetype> index;
    };
    const QVariantList three {u"a"_s, u"b"_s, u"c"_s};
    const Case cases[] = {
            {"the stored item", three, u"c"_s, 2},
            {"none stored", three, QVariant(), 0},
            {"null stored", three, QVariant::fromValue(nullptr), 0},
            {"a removed item", {u"a"_s, u"c"_s}, u"b"_s, 0},
            {"the removed item back", three, u"b"_s, 1},
            {"numeric identifiers", {7, 9}, 9, 1},
            {"no items", {}, u"a"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MasterDetailPane::selectedIndex(c.ids, c.selected), c.index);
    }
}

TEST(MasterDetailPane, theInspectorNarrowsTheList)
{
    EXPECT_EQ(MasterDetailPane::listWidth(false), 380);
    EXPECT_EQ(MasterDetailPane::listBesideDetail(false), 381);
    EXPECT_EQ(MasterDetailPane::listWidth(true), 300);
    EXPECT_EQ(MasterDetailPane::listBesideDetail(true), 301);
}

} // namespace
