/*
 * Renders AppBackground in a test window and checks what it paints and where it places its
 * children. The first test gives the window a known colour, loads the component at a given sheet
 * depth and compares sampled pixels, so an unpainted background shows as the window's own colour.
 * The second loads one sheet screen at two widths and compares the scene rectangle of its content.
 */
#include "Shared/AppColorScheme.h"
#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using FrameColours::near;
using FrameColours::over;

using AppBackgroundTest = ViewTest;

// A screen presented in a sheet, where a readable column is capped and centred.
const QByteArray screenInASheet = R"(
    import QtQuick
    import Pelfin
    Item {
        anchors.fill: parent
        WindowLayout.sheetDepth: 1
        AppBackground {
            anchors.fill: parent
            columns: ScreenColumns.Readable
            Rectangle { objectName: "content"; width: parent.width; height: 40; color: "#3B82F6" }
        }
    })";

TEST_F(AppBackgroundTest, fillsTheWholeWindowInTheMainWindowAndNothingInASheet)
{
    const QColor sheetBackground(0x80, 0x40, 0x20);
    const struct
    {
        AppColorScheme scheme;
        int sheetDepth;
        bool filled;
    } cases[] = {
            {AppColorScheme::light, 0, true},
            {AppColorScheme::dark, 0, true},
            {AppColorScheme::dark, 1, false},
            {AppColorScheme::dark, 2, false},
    };
    for (const auto &[scheme, sheetDepth, filled] : cases) {
        const QString name = u"AppBackground-%1-depth-%2"_s.arg(scheme.rawValue()).arg(sheetDepth);
        SCOPED_TRACE(name.toStdString());
        useScheme(scheme.rawValue());
        // The colour underneath has to differ from the surface, or a sheet that painted nothing
        // would look the same as one that was filled.
        m_view.window().setColor(sheetBackground);
        ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                property int depth
                anchors.fill: parent
                WindowLayout.sheetDepth: depth
                AppBackground { anchors.fill: parent }
            }
        )",
                                      {{u"depth"_s, sheetDepth}}, {400, 200}));
        const QImage frame = m_view.screenshot(name);
        const QColor expected = filled ? Theme::shared()->palette().surface : sheetBackground;
        // (399, 199) is the last pixel of a 400 by 200 window; with the origin and the middle it
        // catches a fill that stops short.
        for (const QPoint corner : {QPoint(0, 0), QPoint(399, 199), QPoint(200, 100)})
            EXPECT_TRUE(near(frame.pixelColor(corner), expected))
                    << corner.x() << "," << corner.y();
    }
}

TEST_F(AppBackgroundTest, placesTheContentByTheScreensColumnRule)
{
    // At 1000 wide the column is capped at 760 and centred, so it starts at (1000 - 760) / 2 =
    // 120; 500 is under the cap and keeps its full width.
    const struct
    {
        int windowWidth;
        QRectF content;
    } cases[] = {
            {1000, QRectF(120, 0, 760, 40)},
            {500, QRectF(0, 0, 500, 40)},
    };
    for (const auto &[windowWidth, content] : cases) {
        SCOPED_TRACE(windowWidth);
        ASSERT_TRUE(m_view.loadSource(screenInASheet, {}, {windowWidth, 200}));
        const QQuickItem *item = m_view.find(u"content"_s);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->mapRectToScene(item->boundingRect()), content);
    }
    m_view.screenshot(u"AppBackground-readable-column"_s);
}

} // namespace
