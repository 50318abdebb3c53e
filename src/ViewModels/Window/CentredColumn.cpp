/*
 * Turns a window's measurements into a column count, a width limit and a side inset, without
 * keeping any state. layout() drives the rest: the column count sets the maximum card width, and
 * whatever room then remains is split into equal insets. Forms, side panels and sheets leave that
 * path early.
 */
#include "ViewModels/Window/CentredColumn.h"

#include <algorithm>
#include <cmath>

namespace {

bool isNested(const CentredColumn::Context &context)
{
    return context.isSidePanel || context.sheetDepth > 0;
}

// The window's width less what stands beside the content.
double roomBesideContent(const CentredColumn::Context &context)
{
    return context.windowWidth - (context.sidebarCollapsed ? 0 : CentredColumn::sidebarWidth)
            - (context.inspectorOpen ? CentredColumn::inspectorWidth : 0)
            - context.listBesideDetail;
}

} // namespace

int CentredColumn::columnCount(const Context &context)
{
    // Before the window is measured its width is just a default, so a count taken from it could be
    // wrong.
    if (!context.isMeasured || isNested(context))
        return 1;
    // With a 1200 window and the sidebar shown, 990 / 400 truncates to 2; an open inspector leaves
    // 630, which gives 1.
    const double fitting = std::trunc(roomBesideContent(context) / widthPerCardColumn);
    switch (context.columns) {
    case ScreenColumns::Cards:
        // Clamping before the cast keeps a negative or very large quotient from reaching the int
        // conversion.
        return static_cast<int>(std::clamp(fitting, 1.0, 3.0));
    case ScreenColumns::Split:
        return fitting >= 2 ? 2 : 1;
    case ScreenColumns::Readable:
    case ScreenColumns::Fill:
        return 1;
    }
    Q_UNREACHABLE();
}

double CentredColumn::availableWidth(const Context &context)
{
    const double width = context.formWidth ? context.windowWidth : roomBesideContent(context);
    return width - 2 * context.outerInset;
}

double CentredColumn::maximumCardWidth(int columnCount)
{
    if (columnCount < 2)
        return readableWidth;
    // Two columns give 2 * 560 - 24 = 1096, three give 1632.
    return columnCount * cardColumnWidth - (columnCount - 1) * cardColumnOverlap;
}

CentredColumn::Layout CentredColumn::layout(const Context &context)
{
    Layout result;
    if (context.formWidth) {
        result.maximumWidth = context.formWidth;
    } else {
        result.columnCount = columnCount(context);
        if (context.columns != ScreenColumns::Fill)
            result.maximumWidth = maximumCardWidth(result.columnCount);
    }
    if (isNested(context)) {
        result.centresWithoutInset = true;
        return result;
    }
    // A readable column in a 1400 window with the sidebar shown gets (1190 - 760) / 2 = 215 on
    // each side; content wider than the room gets 0.
    if (context.isMeasured && result.maximumWidth)
        result.inset = std::max(0.0, (availableWidth(context) - *result.maximumWidth) * 0.5);
    return result;
}
