#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <cmath>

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

// The style's spinner drew in its own dark shade, nearly lost on the dark scheme's surface. The
// kit's turns three quarters of a ring in the secondary text colour, the last quarter faint; it
// may stand at any angle when the frame is taken, so eight points around the ring are read.
TEST_F(ControlColoursTest, theSpinnerDrawsInTheSecondaryTextColourAndIsHeardAsLoading)
{
    for (const QStringView scheme : {u"light", u"dark"}) {
        SCOPED_TRACE(scheme.toString().toStdString());
        useScheme(scheme);
        QQuickItem *spinner = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item { BusySpinner { objectName: "spinner"; width: 45; height: 45 } })",
                                                {}, {100, 100});
        ASSERT_NE(spinner, nullptr);
        const Palette palette = Theme::shared()->palette();
        const QColor ink = FrameColours::over(palette.secondaryText, palette.surface);
        const QImage frame = m_view.screenshot(u"ControlColours-spinner-"_s + scheme.toString());
        const QQuickItem *ring = m_view.find(u"spinner"_s);
        int inked = 0;
        int faint = 0;
        QStringList seenColours;
        for (int step = 0; step < 8; ++step) {
            const double angle = step * M_PI / 4;
            // The middle of the 5-pixel stroke.
            const QPointF at(22.5 + 20 * std::cos(angle), 22.5 + 20 * std::sin(angle));
            const QColor seen = frame.pixelColor(ring->mapToScene(at).toPoint());
            seenColours.append(seen.name());
            if (near(seen, ink))
                ++inked;
            else if (!near(seen, palette.surface))
                ++faint;
        }
        const std::string seen = seenColours.join(u' ').toStdString();
        EXPECT_GE(inked, 4) << seen << " for " << ink.name().toStdString();
        EXPECT_GE(faint, 1) << "the rest of the ring shows faintly: " << seen;
        EXPECT_EQ(m_view.heardName(u"spinner"_s), u"Loading"_s);
        m_view.clear();
    }
    useLanguage(u"es"_s);
    ASSERT_TRUE(m_view.loadSource("import Pelfin\nBusySpinner { objectName: \"spinner\" }"));
    EXPECT_EQ(m_view.heardName(u"spinner"_s), u"Cargando"_s);
}

} // namespace
