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

TEST(MasterDetailPane, theInspectorAndANarrowPaneNarrowTheListBeforeTheDetail)
{
    struct Case
    {
        const char *what;
        bool inspectorOpen;
        double paneWidth;
        double listWidth;
        // The inspector's width over the pane's right part.
        double covered = 0;
    };
    const Case cases[] = {
            {"wide", false, 1200, 380},
            {"wide, beside the inspector", true, 1200, 300},
            {"not laid out yet", false, 0, 380},
            {"just room for both", false, 380 + 1 + 360, 380},
            {"the list gives way", false, 610, 249},
            {"the inspector's narrower list gives way later", true, 662, 300},
            {"at its least", false, 540, 240},
            {"never below its least", true, 400, 240},
            {"under the inspector, both in what it leaves", false, 1000, 279, 360},
            {"under the inspector, the detail alone", false, 760, 0, 360},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MasterDetailPane::listWidth(c.inspectorOpen, c.paneWidth, c.covered),
                  c.listWidth);
        EXPECT_EQ(MasterDetailPane::listBesideDetail(c.inspectorOpen, c.paneWidth, c.covered),
                  c.listWidth > 0 ? c.listWidth + 1 : 0);
    }
}

} // namespace
