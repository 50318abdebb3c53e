/*
 * Checks which tints a primary action button accepts and how being busy combines with a disabled
 * container. The tint rule is tested twice: on PrimaryActionStyle::fill() with single colours,
 * then on real buttons by reading a pixel of the grabbed window. Both tests load the same QML,
 * whose root passes tint to both buttons, passes busy to the text button and counts that button's
 * clicks.
 */
#include "Views/ViewTest.h"

#include "Shared/Palette.h"
#include "TestSupport/QtPrinters.h"
#include "Views/Components/PrimaryActionStyle.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The expected fills are written out and not read from Palette, so a fill that changes along with
// the palette still fails the comparison.
const QColor dangerRed = QColor(0xFF, 0x4D, 0x4F);
const QColor brandGreen = QColor(0x2E, 0xCC, 0x8F);

// A text button and a symbol-and-text button side by side in a container the test can disable.
constexpr auto buttons = R"(
    import QtQuick
    import QtQuick.Layouts
    import Pelfin
    ColumnLayout {
        property alias containerEnabled: container.enabled
        property color tint: Theme.palette.brand
        property bool busy: false
        property int clicks: 0
        width: 320
        spacing: 12
        Item {
            id: container
            Layout.fillWidth: true
            implicitHeight: textButton.implicitHeight
            PrimaryActionButton {
                id: textButton
                objectName: "text-button"
                width: parent.width
                text: "Continue"
                tint: parent.parent.tint
                busy: parent.parent.busy
                onClicked: parent.parent.clicks++
            }
        }
        PrimaryActionButton {
            objectName: "symbol-button"
            Layout.fillWidth: true
            symbol: "plus"
            text: "Add budget"
            tint: parent.tint
        }
    })";

class PrimaryActionButtonTest : public ViewTest
{
protected:
    // The colour just inside the button's left edge, clear of the rounded corners and the label.
    QColor fillOf(const QString &name)
    {
        QQuickItem *button = m_view.find(name);
        // The scene position is used directly as a pixel of the grabbed window, which holds while
        // one scene unit is one pixel.
        const QPointF inside = button->mapToScene(QPointF(6, button->height() / 2));
        return m_view.window().grabWindow().pixelColor(inside.toPoint());
    }
};

TEST_F(PrimaryActionButtonTest, OnlyTheDangerRedIsHonouredAsATint)
{
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    // The red built from HSV parts looks the same, but QColor's equality also compares the colour
    // model, so fill() has to recognise it in some other way than ==. The other colours, a
    // different red and an invalid colour among them, must all give the brand green.
    const struct
    {
        const char *name;
        QColor requested;
        QColor fill;
    } cases[] = {
            {"danger red", palette.danger, dangerRed},
            {"danger red given another way",
             QColor::fromHsvF(dangerRed.hsvHueF(), dangerRed.hsvSaturationF(), dangerRed.valueF()),
             dangerRed},
            {"brand green", palette.brand, brandGreen},
            {"the palette's indigo", QColor(0x63, 0x66, 0xF1), brandGreen},
            {"the desktop's red", palette.systemRed, brandGreen},
            {"no colour", QColor(), brandGreen},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(PrimaryActionStyle::fill(testCase.requested), testCase.fill);
    }

    QQuickItem *view = m_view.loadSource(buttons);
    ASSERT_TRUE(view);
    // No tint has been set yet, so the button still has the root's default, the theme's brand
    // colour.
    EXPECT_EQ(fillOf(u"text-button"_s), brandGreen);
    view->setProperty("tint", palette.danger);
    // The window is grabbed only after the new tint has settled; an earlier grab could still show
    // the green.
    m_view.settle();
    EXPECT_EQ(fillOf(u"text-button"_s), dangerRed);
    EXPECT_EQ(fillOf(u"symbol-button"_s), dangerRed);
    EXPECT_EQ(m_view.find(u"symbol-button"_s)->height(), m_view.find(u"text-button"_s)->height())
            << "both variants have the same size";
    screenshotAll(u"PrimaryActionButton-danger"_s);
}

TEST_F(PrimaryActionButtonTest, BusyAddsToADisabledContainerAndShowsTheSpinner)
{
    const struct
    {
        const char *name;
        bool containerEnabled;
        bool busy;
        // The count expected after one click: 1 only when the container is enabled and the button
        // is not busy. The same value decides whether the button must report itself interactive.
        int clicks;
        // Follows busy alone, so the spinner also shows inside a disabled container.
        bool spinner;
    } cases[] = {
            {"ready", true, false, 1, false},
            {"busy", true, true, 0, true},
            {"inside a disabled container", false, false, 0, false},
            {"busy inside a disabled container", false, true, 0, true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Loading afresh for each case starts clicks at 0 again, so no count carries over from the
        // case before.
        QQuickItem *view = m_view.loadSource(
                buttons,
                {{u"containerEnabled"_s, testCase.containerEnabled}, {u"busy"_s, testCase.busy}});
        ASSERT_TRUE(view);
        QQuickItem *button = m_view.find(u"text-button"_s);
        m_view.click(button);

        EXPECT_EQ(view->property("clicks").toInt(), testCase.clicks);
        EXPECT_EQ(button->property("interactive").toBool(), testCase.clicks > 0);
        QQuickItem *spinner = button->findChild<QQuickItem *>(u"primary-action-spinner"_s);
        // The spinner must exist in each case, even when not busy; only its visibility changes.
        ASSERT_TRUE(spinner);
        EXPECT_EQ(spinner->isVisible(), testCase.spinner);
        if (testCase.spinner) {
            // The spinner's centre is mapped into the button's coordinates, since the two can only
            // be compared in the same system.
            const QPointF centre = spinner->mapToItem(button, spinner->boundingRect().center());
            EXPECT_EQ(centre, button->boundingRect().center()) << "over the label's centre";
        }
    }
    // Pictures the state the last case left loaded: busy inside a disabled container.
    screenshotAll(u"PrimaryActionButton-busy"_s);
}

} // namespace
