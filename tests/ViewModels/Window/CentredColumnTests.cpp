#include "ViewModels/Window/CentredColumn.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Columns = CentredColumn::ScreenColumns;

// A main-window screen at `width` with the sidebar shown, measured, nothing else around it.
CentredColumn::Context window(Columns columns, double width)
{
    CentredColumn::Context context;
    context.columns = columns;
    context.windowWidth = width;
    context.isMeasured = true;
    return context;
}

TEST(CentredColumn, countsColumnsFromTheRoomBesideSidebarInspectorAndList)
{
    struct Case
    {
        const char *what;
        CentredColumn::Context context;
        int count;
        std::optional<double> maximumWidth;
        double inset;
    };
    auto inspectorOpen = window(Columns::Cards, 1200);
    inspectorOpen.inspectorOpen = true;
    auto narrow = window(Columns::Cards, 800);
    narrow.sidebarCollapsed = true;
    auto besideList = window(Columns::Cards, 1600);
    besideList.listBesideDetail = 381;
    auto readableInside = window(Columns::Readable, 1200);
    readableInside.outerInset = 20;
    auto unmeasured = window(Columns::Cards, 2100);
    unmeasured.isMeasured = false;
    auto form = window(Columns::Readable, 1200);
    form.formWidth = 520;

    const Case cases[] = {
            {"cards at 1200: room 990", window(Columns::Cards, 1200), 2, 1096, 0},
            {"cards at 1600: room 1390", window(Columns::Cards, 1600), 3, 1632, 0},
            {"cards at 2100 are inset", window(Columns::Cards, 2100), 3, 1632, 129},
            {"cards beside the inspector", inspectorOpen, 1, 760, 0},
            {"cards in a narrow window count no sidebar", narrow, 2, 1096, 0},
            {"cards beside a list", besideList, 2, 1096, 0},
            {"readable at 1200", window(Columns::Readable, 1200), 1, 760, 115},
            {"readable inside an inset column", readableInside, 1, 760, 95},
            {"split at 1000: room 790", window(Columns::Split, 1000), 1, 760, 15},
            {"split at 1300: room 1090", window(Columns::Split, 1300), 2, 1096, 0},
            {"split at 4000 stays at two", window(Columns::Split, 4000), 2, 1096, 1347},
            {"fill is never capped", window(Columns::Fill, 4000), 1, std::nullopt, 0},
            {"unmeasured: one column, no inset", unmeasured, 1, 760, 0},
            {"a form counts the whole window", form, 1, 520, 340},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CentredColumn::Layout layout = CentredColumn::layout(c.context);
        EXPECT_EQ(layout.columnCount, c.count);
        EXPECT_EQ(layout.maximumWidth, c.maximumWidth);
        EXPECT_EQ(layout.inset, c.inset);
        EXPECT_FALSE(layout.centresWithoutInset);
    }
}

TEST(CentredColumn, sidePanelsAndSheetsCentreOneCappedColumnWithoutInset)
{
    struct Case
    {
        const char *what;
        Columns columns;
        bool isSidePanel;
        int sheetDepth;
        std::optional<double> maximumWidth;
    };
    const Case cases[] = {
            {"cards in the side panel", Columns::Cards, true, 0, 760},
            {"cards in a sheet", Columns::Cards, false, 1, 760},
            {"fill in a sheet", Columns::Fill, false, 2, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto context = window(c.columns, 2400);
        context.isSidePanel = c.isSidePanel;
        context.sheetDepth = c.sheetDepth;
        const CentredColumn::Layout layout = CentredColumn::layout(context);
        EXPECT_EQ(layout.columnCount, 1);
        EXPECT_EQ(layout.maximumWidth, c.maximumWidth);
        EXPECT_EQ(layout.inset, 0);
        EXPECT_TRUE(layout.centresWithoutInset);
    }
}

TEST(CentredColumn, availableWidthTakesOffWhatStandsBesideAndTheOuterInset)
{
    auto context = window(Columns::Cards, 1600);
    context.inspectorOpen = true;
    context.listBesideDetail = 301;
    context.outerInset = 10;
    EXPECT_EQ(CentredColumn::availableWidth(context), 1600 - 210 - 360 - 301 - 20);
    context.formWidth = 520;
    EXPECT_EQ(CentredColumn::availableWidth(context), 1600 - 20);
}

} // namespace
