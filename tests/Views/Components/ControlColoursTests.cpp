#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using FrameColours::near;

using ControlColoursTest = ViewTest;

// The style keeps palettes of its own for these controls: without the kit's own colours a checked
// box drew the style's blue on white and a switch's "on" a grey barely unlike "off".
TEST_F(ControlColoursTest, switchesAndCheckBoxesDrawTheAccentForOnInEitherScheme)
{
    for (const QStringView scheme : {u"light", u"dark"}) {
        SCOPED_TRACE(scheme.toString().toStdString());
        useScheme(scheme);
        ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import PelfinControls
            Column {
                PlainSwitch { objectName: "on"; checked: true }
                PlainSwitch { objectName: "off" }
                PlainCheckBox { objectName: "ticked"; checked: true; text: "Ticked" }
                PlainCheckBox { objectName: "clear"; text: "Clear" }
            })",
                                      {}, {200, 200}));
        const QImage frame = m_view.screenshot(u"ControlColours-"_s + scheme.toString());
        const auto colourIn = [&](const QString &control, const QString &part, QPointF at) {
            const QQuickItem *item = TestSupport::ViewHarness::findIn(m_view.find(control), part);
            return item ? frame.pixelColor(item->mapToScene(at).toPoint()) : QColor();
        };
        const QColor accent = Theme::shared()->palette().brand;
        // The track beside the knob: at the left of an "on" switch, at the right of an "off" one.
        const QColor on = colourIn(u"on"_s, u"switch-track"_s, {6, 11});
        const QColor off = colourIn(u"off"_s, u"switch-track"_s, {32, 11});
        EXPECT_TRUE(near(on, accent)) << on.name().toStdString();
        EXPECT_FALSE(near(off, accent)) << off.name().toStdString();

        const QColor ticked = colourIn(u"ticked"_s, u"check-box-box"_s, {3, 13});
        const QColor clear = colourIn(u"clear"_s, u"check-box-box"_s, {8, 8});
        EXPECT_TRUE(near(ticked, accent)) << ticked.name().toStdString();
        EXPECT_FALSE(near(clear, accent)) << clear.name().toStdString();
        EXPECT_FALSE(near(clear, Qt::white) && scheme == u"dark")
                << "a clear box in the dark scheme is no white square";
    }
}

} // namespace
